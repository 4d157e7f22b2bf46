#include "engine/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/application.h"
#include "engine/physics/world_state.h"
#include "engine/physics/world_steps.h"

namespace engine {
namespace {

PhysicsWorld*& Instance() {
    static PhysicsWorld* world = nullptr;
    return world;
}

uint32_t& NextColliderId() {
    static uint32_t next = 1;
    return next;
}

} // namespace

PhysicsWorld::PhysicsWorld() : state_(std::make_unique<physics_detail::WorldState>()) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() {
    PhysicsWorld*& world = Instance();
    if (world == nullptr) {
        world = new PhysicsWorld();
        AddResetHook(&PhysicsWorld::Reset);
        Application::SetPhysicsStepper([](float dt) {
            if (PhysicsWorld* w = Instance()) w->Step(dt);
        });
        physics_detail::LoadDefaultSettings(*world->state_);
    }
    return *world;
}

PhysicsWorld* PhysicsWorld::Existing() { return Instance(); }

void PhysicsWorld::Reset() {
    PhysicsWorld*& world = Instance();
    if (world != nullptr) {
        // Components outlive the world here: they must not point into it.
        for (auto& slot : world->state_->colliders) physics_detail::Access::Slot(*slot->collider) = nullptr;
        for (auto& proxy : world->state_->bodies) physics_detail::Access::Of(*proxy->body).proxy = nullptr;
        for (auto& joint : world->state_->joints) physics_detail::Access::Slot(*joint->joint) = nullptr;
        delete world;
        world = nullptr;
    }
    NextColliderId() = 1;
}

uint32_t PhysicsWorld::IdOf(const Collider& collider) {
    uint32_t& id = physics_detail::Access::Id(const_cast<Collider&>(collider));
    if (id == 0) id = NextColliderId()++;
    return id;
}

void PhysicsWorld::Add(Collider& collider) {
    state_->structureChanged = true;
    if (physics_detail::Access::Slot(collider) != nullptr) return;
    auto slot = std::make_unique<physics_detail::ColliderSlot>();
    slot->collider = &collider;
    slot->id = IdOf(collider);
    physics_detail::Access::Slot(collider) = slot.get();
    state_->colliders.push_back(std::move(slot));
}

void PhysicsWorld::Remove(Collider& collider) {
    state_->structureChanged = true;
    physics_detail::ColliderSlot* slot = physics_detail::Access::Slot(collider);
    if (slot == nullptr) return;
    // Leaving drops its pairs without an exit report.
    state_->contacts.Drop(slot->id);
    physics_detail::DetachCollider(*state_, *slot);
    physics_detail::Access::Slot(collider) = nullptr;
    auto& list = state_->colliders;
    list.erase(std::find_if(list.begin(), list.end(), [&](const auto& s) { return s.get() == slot; }));
}

void PhysicsWorld::Add(Rigidbody& body) {
    state_->structureChanged = true;
    if (physics_detail::Access::Of(body).proxy != nullptr) return;
    auto proxy = std::make_unique<physics_detail::Proxy>();
    proxy->kind = physics_detail::ProxyKind::Body;
    proxy->body = &body;
    physics_detail::Access::Of(body).proxy = proxy.get();
    state_->bodies.push_back(std::move(proxy));
    // Colliders under it now belong to it; the rest keep what they built.
    for (auto& slot : state_->colliders)
        if (slot->collider->attachedRigidbody() == &body) slot->built = false;
}

void PhysicsWorld::Remove(Rigidbody& body) {
    state_->structureChanged = true;
    physics_detail::Proxy* proxy = physics_detail::Access::Of(body).proxy;
    if (proxy == nullptr) return;
    physics_detail::DetachBody(*state_, *proxy);
    physics_detail::Access::Of(body).proxy = nullptr;
    auto& list = state_->bodies;
    list.erase(std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == proxy; }));
}

void PhysicsWorld::Add(Joint& joint) {
    if (physics_detail::Access::Slot(joint) != nullptr) return;
    auto slot = std::make_unique<physics_detail::JointSlot>();
    slot->joint = &joint;
    physics_detail::Access::Slot(joint) = slot.get();
    state_->joints.push_back(std::move(slot));
}

void PhysicsWorld::Remove(Joint& joint) {
    physics_detail::JointSlot* slot = physics_detail::Access::Slot(joint);
    if (slot == nullptr) return;
    physics_detail::RemoveConstraint(*state_, *slot);
    physics_detail::Access::Slot(joint) = nullptr;
    auto& list = state_->joints;
    list.erase(std::find_if(list.begin(), list.end(), [&](const auto& j) { return j.get() == slot; }));
}

void PhysicsWorld::Rebuild(Joint& joint) {
    if (physics_detail::Access::Slot(joint) != nullptr) physics_detail::Access::Slot(joint)->dirty = true;
}

void PhysicsWorld::Step(float dt) {
    physics_detail::WorldState& w = *state_;
    physics_detail::SyncColliders(w);
    physics_detail::SyncBodies(w, dt);
    physics_detail::SyncJoints(w);
    w.world->stepSimulation(dt, 0, dt);
    physics_detail::PullBodies(w);
    physics_detail::CollectContacts(w);
    std::vector<Ref<Joint>> broken = physics_detail::FindBrokenJoints(w);

    // Hooks may add or remove hooks: run the ones present at the start and
    // still there, each called from a copy (the list may grow under it).
    w.hookIds.clear();
    for (const auto& entry : w.afterStepHooks) w.hookIds.push_back(entry.first);
    for (size_t k = 0; k < w.hookIds.size(); ++k) {
        auto it = std::find_if(w.afterStepHooks.begin(), w.afterStepHooks.end(),
                               [id = w.hookIds[k]](const auto& entry) { return entry.first == id; });
        if (it == w.afterStepHooks.end()) continue;
        std::function<void(float)> hook = it->second;
        hook(dt);
        if (Existing() != this) return; // a hook reset the engine
    }
    physics_detail::DeliverJointBreaks(broken);
    if (Existing() == this) physics_detail::DeliverContacts(*state_);
}

} // namespace engine
