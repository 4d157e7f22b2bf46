/*
 * Owns the single physics world and keeps its lists of colliders, bodies and joints in line with
 * the components that are added and removed. Each component points to its slot or proxy in the
 * world and that entry points back, so Add, Remove and Reset must keep both ends in agreement. Add
 * and Remove for colliders and bodies mark the structure as changed, and Step brings the Bullet
 * objects up to date before simulating. After the simulation, Step runs hooks and reports, which
 * may reset the engine and delete the world under it.
 */
#include "engine/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/loop/application.h"
#include "engine/core/objects/component_cast.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/physics/after_step_hooks.h"
#include "engine/physics/world_state.h"
#include "engine/physics/world_steps.h"

namespace engine {
namespace {

// Returned by reference so that Get and Reset can assign the pointer itself.
PhysicsWorld*& Instance() {
    static PhysicsWorld* world = nullptr;
    return world;
}

// Counting starts at 1 because IdOf reads 0 as "no id yet".
uint32_t& NextColliderId() {
    static uint32_t next = 1;
    return next;
}

// The colliders on t and below are described at the next sync (a body above
// them came); forgetting the chain they were described with is enough.
void DescribeAgain(const Transform& t) {
    for (Component* c : t.sceneObject()->components())
        if (Collider* collider = ComponentCast<Collider>(c))
            if (physics_detail::ColliderSlot* slot = physics_detail::Access::Slot(*collider)) slot->ForgetChain();
    for (const Transform* child : t.children()) DescribeAgain(*child);
}

// A spare slot or proxy when one was left, a new one otherwise.
template <class T>
std::unique_ptr<T> TakeSpare(std::vector<std::unique_ptr<T>>& spares) {
    if (spares.empty()) return std::make_unique<T>();
    std::unique_ptr<T> item = std::move(spares.back());
    spares.pop_back();
    return item;
}

// Takes item out of the enable-ordered list (the order stays) into the spares.
template <class T>
void Release(std::vector<std::unique_ptr<T>>& list, T* item, std::vector<std::unique_ptr<T>>& spares) {
    // item must be in the list, since the result is used unchecked. The pointer is moved out
    // before the erase, which would otherwise destroy the object.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == item; });
    spares.push_back(std::move(*it));
    list.erase(it);
}

} // namespace

PhysicsWorld::PhysicsWorld() : state_(std::make_unique<physics_detail::WorldState>()) {}
// Defined here, where WorldState is a complete type, as the unique_ptr needs that to delete it.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() {
    PhysicsWorld*& world = Instance();
    if (world == nullptr) {
        // The pointer is stored before the settings load, because that load comes back through
        // Get; with the pointer still null it would make world after world.
        world = new PhysicsWorld();
        AddResetHook(&PhysicsWorld::Reset);
        Application::SetPhysicsStepper([](float dt) {
            // The world is looked up at each step and not captured, so a step after a reset finds
            // null and does nothing.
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
    physics_detail::AfterStepHooks().Clear();
    NextColliderId() = 1;
}

uint32_t PhysicsWorld::IdOf(const Collider& collider) {
    // The id is given on first request, even through a const reference, hence the cast. Remove
    // leaves it alone, so ignored pairs still apply when a collider is enabled again.
    uint32_t& id = physics_detail::Access::Id(const_cast<Collider&>(collider));
    if (id == 0) id = NextColliderId()++;
    return id;
}

void PhysicsWorld::Add(Collider& collider) {
    state_->structureChanged = true;
    if (physics_detail::Access::Slot(collider) != nullptr) return;
    std::unique_ptr<physics_detail::ColliderSlot> slot = TakeSpare(state_->spareColliders);
    slot->collider = &collider;
    slot->id = IdOf(collider);
    physics_detail::Access::Slot(collider) = slot.get();
    // Moving the unique_ptr does not move the slot, so the raw pointer stored in the collider
    // stays valid, also when the list grows.
    state_->colliders.push_back(std::move(slot));
}

void PhysicsWorld::Remove(Collider& collider) {
    state_->structureChanged = true;
    physics_detail::ColliderSlot* slot = physics_detail::Access::Slot(collider);
    if (slot == nullptr) return;
    // Leaving drops its pairs without an exit report.
    state_->contacts.Drop(slot->id);
    // The slot is detached while it still holds its data, then recycled, and only then put among
    // the spares, where the next Add may take it.
    physics_detail::DetachCollider(*state_, *slot);
    physics_detail::Access::Slot(collider) = nullptr;
    slot->Recycle();
    Release(state_->colliders, slot, state_->spareColliders);
}

void PhysicsWorld::Add(Rigidbody& body) {
    state_->structureChanged = true;
    if (physics_detail::Access::Of(body).proxy != nullptr) return;
    std::unique_ptr<physics_detail::Proxy> proxy = TakeSpare(state_->spareBodies);
    proxy->kind = physics_detail::ProxyKind::Body;
    proxy->body = &body;
    physics_detail::Access::Of(body).proxy = proxy.get();
    state_->bodies.push_back(std::move(proxy));
    // Colliders under it may now belong to it; the rest keep what they built.
    DescribeAgain(*body.transform());
}

void PhysicsWorld::Remove(Rigidbody& body) {
    state_->structureChanged = true;
    physics_detail::Proxy* proxy = physics_detail::Access::Of(body).proxy;
    if (proxy == nullptr) return;
    physics_detail::DetachBody(*state_, *proxy);
    physics_detail::Access::Of(body).proxy = nullptr;
    proxy->Recycle();
    Release(state_->bodies, proxy, state_->spareBodies);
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
    // The constraint has to go before the erase below, which frees the slot; joint slots are not
    // kept as spares.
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
    // With zero as the maximum substep count, Bullet advances by dt in a single step instead of
    // splitting or saving up time: a dt of 0.02 is one step of 0.02.
    w.world->stepSimulation(dt, 0, dt);
    physics_detail::PullBodies(w);
    physics_detail::CollectContacts(w);
    // Collected before any hook runs, and held as Refs because hooks and break handlers can
    // destroy joints.
    std::vector<Ref<Joint>> broken = physics_detail::FindBrokenJoints(w);

    physics_detail::AfterStepHooks().Raise(dt);
    // After a reset this object is gone, so only the pointer value is compared and neither w nor
    // state_ may be touched.
    if (Existing() != this) return; // a hook reset the engine
    physics_detail::DeliverJointBreaks(broken);
    // Checked again because a break handler can reset the engine as well.
    if (Existing() == this) physics_detail::DeliverContacts(*state_);
}

} // namespace engine
