// Contact and trigger reports: pairs touching after a step, compared with
// the step before, delivered to the components of both objects. Records are
// built only for objects with a component that handles the report.

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <exception>
#include <memory>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/physics/world_state.h"
#include "engine/physics/world_steps.h"
#include "engine/physics/bullet_math.inl"

namespace engine::physics_detail {
namespace {

// Resting contacts hover about zero; this keeps them touching.
constexpr float kTouchDistance = 0.005f;


// One manifold point, named by its collider pair (a the lower id).
struct RawPoint {
    PairKey key;
    const ColliderSlot* a;
    const ColliderSlot* b;
    bool trigger;
    Vector3 relativeVelocity;
    Vector3 point;
    Vector3 normal; // toward a
    float separation;
    float impulse;
};

// A collider on a child of its body: reports go to the body's object too.
bool IsPart(const ColliderSlot& s) {
    return s.body != nullptr && s.body->sceneObject() != s.collider->sceneObject();
}

// Whether a component of object handles any of count hooks from first on.
bool Wants(const SceneObject* object, ContactHook first, int count = 1) {
    if (object == nullptr) return false;
    for (const Component* c : object->components())
        for (int hook = static_cast<int>(first); hook < static_cast<int>(first) + count; ++hook)
            if (c->WantsContactHook(static_cast<ContactHook>(hook))) return true;
    return false;
}

// Whether the collider's object, or its body's object for a part, handles
// reports of this kind: pairs nobody hears are not recorded.
bool Heard(const ColliderSlot& s, bool trigger) {
    const ContactHook enter = trigger ? ContactHook::TriggerEnter : ContactHook::CollisionEnter;
    return Wants(s.collider->sceneObject(), enter, 3) || (IsPart(s) && Wants(s.body->sceneObject(), enter, 3));
}

Vector3 VelocityOf(const Proxy& p) { return p.kind == ProxyKind::Body ? p.stepVelocity : Vector3::Zero(); }

// A heard point: its pair's approach (collision pairs, touching or not yet),
// and the point itself once the two touch.
void AddPoint(const WorldState& w, std::vector<RawPoint>& raw, std::vector<Approach>& seen, const Proxy& p0,
              const Proxy& p1, const btManifoldPoint& point) {
    const ColliderSlot* s0 = SlotOf(p0, point.m_index0);
    const ColliderSlot* s1 = SlotOf(p1, point.m_index1);
    if (s0 == nullptr || s1 == nullptr || s0 == s1 || !w.Interact(*s0, *s1)) return;
    bool trigger = s0->trigger || s1->trigger;
    bool touching = point.getDistance() <= (trigger ? 0.0f : kTouchDistance);
    // Points the solver has not acted on yet tell nothing.
    if (!touching && (trigger || point.getAppliedImpulse() <= 0.0f)) return;
    if (!Heard(*s0, trigger) && !Heard(*s1, trigger)) return;
    // The library's normal points from body 1 toward body 0.
    bool flip = s0->id > s1->id;
    if (!trigger) {
        PairKey key = flip ? PairKey{s1->id, s0->id} : PairKey{s0->id, s1->id};
        if (seen.empty() || !(seen.back().key == key))
            seen.push_back({key, flip ? VelocityOf(p0) - VelocityOf(p1) : VelocityOf(p1) - VelocityOf(p0), true});
    }
    if (!touching) return;
    Vector3 normal = FromBt(point.m_normalWorldOnB) * (flip ? -1.0f : 1.0f);
    Vector3 at = (FromBt(point.getPositionWorldOnA()) + FromBt(point.getPositionWorldOnB())) * 0.5f;
    Vector3 relative = flip ? VelocityOf(p0) - VelocityOf(p1) : VelocityOf(p1) - VelocityOf(p0);
    const ColliderSlot* a = flip ? s1 : s0;
    const ColliderSlot* b = flip ? s0 : s1;
    raw.push_back({{a->id, b->id}, a, b, trigger, relative, at, normal, point.getDistance(), point.getAppliedImpulse()});
}

// The components a delivery walks, for every delivery under way (a handler
// may cause another): kept, so deliveries allocate nothing once warm.
std::vector<Ref<Component>>& Walk() {
    static thread_local std::vector<Ref<Component>> walk;
    return walk;
}

template <class Hook>
void Send(SceneObject* object, const Hook& hook) {
    std::vector<Ref<Component>>& walk = Walk();
    size_t from = walk.size();
    for (Component* c : object->components()) walk.emplace_back(c);
    size_t to = walk.size();
    for (size_t k = from; k < to; ++k) {
        Component* c = walk[k].get();
        if (c == nullptr) continue;
        try {
            hook(*c);
        } catch (const std::exception& e) {
            Debug::LogException(e, c);
        }
    }
    walk.resize(from);
}

// The record one side gets: the other collider, contacts seen from this side.
void RecordFor(Collision& record, const Contact& c, const ContactSet& set, bool forA) {
    record.contacts.clear();
    record.collider = forA ? c.b : c.a;
    record.rigidbody = record.collider ? record.collider->attachedRigidbody() : nullptr;
    record.relativeVelocity = forA ? c.relativeVelocity : -c.relativeVelocity;
    record.impulse = forA ? c.impulseOnA : -c.impulseOnA;
    for (uint32_t i = 0; i < c.pointCount; ++i) {
        const ContactPoint& p = set.points[c.firstPoint + i];
        if (forA) record.contacts.push_back(p);
        else record.contacts.push_back({p.point, -p.normal, p.separation, p.otherCollider, p.thisCollider});
    }
}

// Records for the deliveries under way, one per depth: kept, so their
// contact lists keep their room.
Collision& RecordAt(size_t depth) {
    static thread_local std::vector<std::unique_ptr<Collision>> records;
    while (records.size() <= depth) records.push_back(std::make_unique<Collision>());
    return *records[depth];
}
thread_local size_t deliveryDepth = 0;

ContactHook HookFor(Phase phase, bool trigger) {
    int base = trigger ? static_cast<int>(ContactHook::TriggerEnter) : static_cast<int>(ContactHook::CollisionEnter);
    return static_cast<ContactHook>(base + static_cast<int>(phase));
}

void DeliverTo(SceneObject* object, Phase phase, const Contact& c, const ContactSet& set, bool forA) {
    ContactHook hook = HookFor(phase, c.trigger);
    if (!Wants(object, hook)) return;
    if (c.trigger) {
        Ref<Collider> other = forA ? c.b : c.a;
        Send(object, [&](Component& k) {
            if (Collider* o = other.get()) {
                if (phase == Phase::Enter) k.OnTriggerEnter(*o);
                else if (phase == Phase::Stay) k.OnTriggerStay(*o);
                else k.OnTriggerExit(*o);
            }
        });
        return;
    }
    Collision& record = RecordAt(deliveryDepth);
    RecordFor(record, c, set, forA);
    ++deliveryDepth;
    Send(object, [&](Component& k) {
        if (phase == Phase::Enter) k.OnCollisionEnter(record);
        else if (phase == Phase::Stay) k.OnCollisionStay(record);
        else k.OnCollisionExit(record);
    });
    --deliveryDepth;
}

void SendTo(const Contact& c, const ContactSet& set, Phase phase, bool forA) {
    Collider* self = forA ? c.a.get() : c.b.get();
    if (self == nullptr || (forA ? c.b.get() : c.a.get()) == nullptr) return;
    SceneObject* own = self->sceneObject();
    DeliverTo(own, phase, c, set, forA);
    // A part of a compound body also tells the body's object.
    if (!(forA ? c.aIsPart : c.bIsPart)) return;
    self = forA ? c.a.get() : c.b.get();
    Rigidbody* body = self != nullptr ? self->attachedRigidbody() : nullptr;
    if (body != nullptr && body->sceneObject() != own) DeliverTo(body->sceneObject(), phase, c, set, forA);
}

} // namespace

void ContactSet::Drop(uint32_t colliderId) {
    for (Contact& c : pairs)
        if (c.key.first == colliderId || c.key.second == colliderId) c.dropped = true;
}

void ContactSet::Drop(PairKey key) {
    for (Contact& c : pairs)
        if (c.key == key) c.dropped = true;
}

namespace {

// Pairs with heard points, touching or not, and the velocity each had
// before the solver first acted on it: the speed an impact is reported with.
// A pair the solver already acted on keeps the velocity from then.
void MergeApproaches(WorldState& w) {
    std::vector<Approach>& seen = w.approachScratch;
    std::sort(seen.begin(), seen.end(), [](const Approach& a, const Approach& b) { return a.key < b.key; });
    size_t k = 0, out = 0;
    for (size_t i = 0; i < seen.size(); ++i) {
        if (out > 0 && seen[out - 1].key == seen[i].key) {
            seen[out - 1].frozen = seen[out - 1].frozen || seen[i].frozen;
            continue;
        }
        Approach a = seen[i];
        while (k < w.approaches.size() && w.approaches[k].key < a.key) ++k;
        if (k < w.approaches.size() && w.approaches[k].key == a.key && w.approaches[k].frozen) a = w.approaches[k];
        seen[out++] = a;
    }
    seen.resize(out);
    std::swap(w.approaches, seen);
    seen.clear();
}

// The enter record's velocity: the approach, not what is left after the solver stopped the pair.
Vector3 EnterVelocity(const WorldState& w, PairKey key, Vector3 now) {
    auto it = std::lower_bound(w.approaches.begin(), w.approaches.end(), key,
                               [](const Approach& a, PairKey k) { return a.key < k; });
    return it != w.approaches.end() && it->key == key ? it->velocity : now;
}

bool WasTouching(const WorldState& w, PairKey key) {
    const auto& pairs = w.previousContacts.pairs;
    auto it = std::lower_bound(pairs.begin(), pairs.end(), key, [](const Contact& c, PairKey k) { return c.key < k; });
    return it != pairs.end() && it->key == key && !it->dropped;
}

} // namespace

void CollectContacts(WorldState& w) {
    std::swap(w.contacts, w.previousContacts);
    ContactSet& now = w.contacts;
    now.Clear();
    // Points in library order, and runs of them that share a pair: a whole
    // manifold between two single-shape objects is one run, so only runs are sorted.
    struct Run {
        PairKey key;
        uint32_t first;
        uint32_t count;
    };
    static thread_local std::vector<RawPoint> raw;
    static thread_local std::vector<Run> runs;
    raw.clear();
    runs.clear();
    btCollisionDispatcher& dispatcher = *w.dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const Proxy* p0 = ProxyOf(m->getBody0());
        const Proxy* p1 = ProxyOf(m->getBody1());
        if (p0 == nullptr || p1 == nullptr) continue;
        for (int j = 0; j < m->getNumContacts(); ++j) {
            size_t before = raw.size();
            AddPoint(w, raw, w.approachScratch, *p0, *p1, m->getContactPoint(j));
            if (raw.size() == before) continue;
            const RawPoint& r = raw.back();
            auto at = static_cast<uint32_t>(before);
            if (!runs.empty() && runs.back().key == r.key && runs.back().first + runs.back().count == at) ++runs.back().count;
            else runs.push_back({r.key, at, 1});
        }
    }
    MergeApproaches(w);
    std::sort(runs.begin(), runs.end(), [](const Run& x, const Run& y) {
        return x.key != y.key ? x.key < y.key : x.first < y.first;
    });
    for (const Run& run : runs) {
        const RawPoint& head = raw[run.first];
        if (now.pairs.empty() || now.pairs.back().key != run.key) {
            Contact c;
            c.key = run.key;
            c.a = head.a->collider;
            c.b = head.b->collider;
            c.trigger = head.trigger;
            c.aIsPart = IsPart(*head.a);
            c.bIsPart = IsPart(*head.b);
            c.relativeVelocity = head.trigger || WasTouching(w, run.key)
                                     ? head.relativeVelocity
                                     : EnterVelocity(w, run.key, head.relativeVelocity);
            c.firstPoint = static_cast<uint32_t>(now.points.size());
            now.pairs.push_back(std::move(c));
        }
        if (head.trigger) continue;
        Contact& c = now.pairs.back();
        for (uint32_t i = run.first; i < run.first + run.count; ++i) {
            const RawPoint& r = raw[i];
            now.points.push_back({r.point, r.normal, r.separation, c.a, c.b});
            c.impulseOnA += r.normal * r.impulse;
        }
        c.pointCount += run.count;
    }
}

void DeliverContacts(WorldState& w) {
    // Both sets stay in place while callbacks run; a collider that leaves
    // only marks its pairs dropped, so positions hold. Both are sorted, so
    // one walk pairs them: exits first, then enters and stays.
    const ContactSet& before = w.previousContacts;
    const ContactSet& now = w.contacts;
    std::vector<Phase>& phases = w.phaseScratch;
    phases.assign(now.pairs.size(), Phase::Enter);
    size_t j = 0;
    for (const Contact& c : before.pairs) {
        while (j < now.pairs.size() && now.pairs[j].key < c.key) ++j;
        bool stays = j < now.pairs.size() && now.pairs[j].key == c.key;
        if (stays && !c.dropped) phases[j] = Phase::Stay;
        if (!stays && !c.dropped) {
            SendTo(c, before, Phase::Exit, true);
            SendTo(c, before, Phase::Exit, false);
        }
    }
    for (size_t i = 0; i < now.pairs.size(); ++i) {
        const Contact& c = now.pairs[i];
        if (c.dropped) continue;
        SendTo(c, now, phases[i], true);
        SendTo(c, now, phases[i], false);
    }
}

} // namespace engine::physics_detail
