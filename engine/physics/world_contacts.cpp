// Contact and trigger reports: pairs touching after a step, compared with
// the step before, delivered to the components of both objects.

#include <btBulletDynamicsCommon.h>

#include <exception>

#include "engine/core/debug.h"
#include "engine/core/scene_object.h"
#include "engine/physics/world_state.h"
#include "engine/physics/world_steps.h"
#include "engine/physics/bullet_math.inl"

namespace engine::physics_detail {
namespace {

// Resting contacts hover about zero; this keeps them touching.
constexpr float kTouchDistance = 0.005f;

enum class Phase { Enter, Stay, Exit };

struct Report {
    Phase phase;
    Contact contact;
};

Vector3 VelocityOf(const Proxy& p) { return p.kind == ProxyKind::Body ? p.stepVelocity : Vector3::Zero(); }

void AddPoint(const WorldState& w, std::map<PairKey, Contact>& now, const Proxy& p0, const Proxy& p1,
              const btManifoldPoint& point) {
    ColliderSlot* s0 = SlotOf(p0, point.m_index0);
    ColliderSlot* s1 = SlotOf(p1, point.m_index1);
    if (s0 == nullptr || s1 == nullptr || s0 == s1 || !w.Interact(*s0, *s1)) return;
    bool trigger = s0->trigger || s1->trigger;
    if (point.getDistance() > (trigger ? 0.0f : kTouchDistance)) return;
    // The lower id is a; the library's normal points from body 1 toward body 0.
    bool flip = s0->id > s1->id;
    const ColliderSlot& a = flip ? *s1 : *s0;
    const ColliderSlot& b = flip ? *s0 : *s1;
    Contact& c = now[{a.id, b.id}];
    if (!c.a) {
        c.a = a.collider;
        c.b = b.collider;
        c.trigger = trigger;
        c.relativeVelocity = flip ? VelocityOf(p0) - VelocityOf(p1) : VelocityOf(p1) - VelocityOf(p0);
    }
    if (trigger) return;
    Vector3 normal = FromBt(point.m_normalWorldOnB) * (flip ? -1.0f : 1.0f);
    Vector3 at = (FromBt(point.getPositionWorldOnA()) + FromBt(point.getPositionWorldOnB())) * 0.5f;
    c.points.push_back({at, normal, point.getDistance(), c.a, c.b});
    c.impulseOnA += normal * point.getAppliedImpulse();
}

template <class Hook>
void Send(SceneObject* object, const Hook& hook) {
    if (object == nullptr) return;
    std::vector<Ref<Component>> components(object->components().begin(), object->components().end());
    for (const Ref<Component>& ref : components) {
        Component* c = ref.get();
        if (c == nullptr) continue;
        try {
            hook(*c);
        } catch (const std::exception& e) {
            Debug::LogException(e, c);
        }
    }
}

// The record one side gets: the other collider, contacts seen from this side.
Collision RecordFor(const Contact& c, bool forA) {
    Collision record;
    record.collider = forA ? c.b : c.a;
    record.rigidbody = record.collider ? record.collider->attachedRigidbody() : nullptr;
    record.relativeVelocity = forA ? c.relativeVelocity : -c.relativeVelocity;
    record.impulse = forA ? c.impulseOnA : -c.impulseOnA;
    for (const ContactPoint& p : c.points) {
        if (forA) record.contacts.push_back(p);
        else record.contacts.push_back({p.point, -p.normal, p.separation, p.otherCollider, p.thisCollider});
    }
    return record;
}

void SendTo(Collider& self, Phase phase, const Contact& c, bool forA) {
    Collider* other = forA ? c.b.get() : c.a.get();
    if (other == nullptr) return;
    auto deliver = [&](SceneObject* object) {
        if (c.trigger) {
            Send(object, [&](Component& k) {
                if (phase == Phase::Enter) k.OnTriggerEnter(*other);
                else if (phase == Phase::Stay) k.OnTriggerStay(*other);
                else k.OnTriggerExit(*other);
            });
            return;
        }
        Collision record = RecordFor(c, forA);
        Send(object, [&](Component& k) {
            if (phase == Phase::Enter) k.OnCollisionEnter(record);
            else if (phase == Phase::Stay) k.OnCollisionStay(record);
            else k.OnCollisionExit(record);
        });
    };
    SceneObject* own = self.sceneObject();
    deliver(own);
    // A part of a compound body also tells the body's object.
    Rigidbody* body = self.attachedRigidbody();
    if (body != nullptr && body->sceneObject() != own && self.sceneObject() != nullptr) deliver(body->sceneObject());
}

} // namespace

std::map<PairKey, Contact> CollectContacts(WorldState& w) {
    std::map<PairKey, Contact> now;
    btCollisionDispatcher& dispatcher = *w.dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const Proxy* p0 = ProxyOf(m->getBody0());
        const Proxy* p1 = ProxyOf(m->getBody1());
        if (p0 == nullptr || p1 == nullptr) continue;
        for (int j = 0; j < m->getNumContacts(); ++j) AddPoint(w, now, *p0, *p1, m->getContactPoint(j));
    }
    return now;
}

void DeliverContacts(WorldState& w, std::map<PairKey, Contact> now) {
    std::vector<Report> reports;
    for (auto& [key, c] : w.contacts)
        if (now.count(key) == 0 && c.a && c.b) reports.push_back({Phase::Exit, c});
    for (auto& [key, c] : now) reports.push_back({w.contacts.count(key) ? Phase::Stay : Phase::Enter, c});
    // Callbacks may disable colliders, which drops their pairs from here.
    w.contacts = std::move(now);
    for (const Report& r : reports) {
        if (Collider* a = r.contact.a.get()) SendTo(*a, r.phase, r.contact, true);
        if (Collider* b = r.contact.b.get()) SendTo(*b, r.phase, r.contact, false);
    }
}

} // namespace engine::physics_detail
