// Ray casts, sphere casts and overlaps against the world's objects, with
// layer masks and trigger interaction checked per collider.

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/physics/world_queries.h"
#include "engine/physics/world_state.h"
#include "engine/physics/bullet_math.inl"

namespace engine::physics_detail {
namespace {

struct Filter {
    int mask;
    bool triggers;
    bool Passes(const ColliderSlot& s) const { return ((mask >> (s.layer & 31)) & 1) != 0 && (triggers || !s.trigger); }
    bool Passes(const btCollisionObject* object) const {
        const Proxy* p = ProxyOf(object);
        if (p == nullptr) return false;
        for (const ColliderSlot* s : p->colliders)
            if (Passes(*s)) return true;
        return false;
    }
};

Filter MakeFilter(const WorldState& w, int mask, QueryTriggerInteraction triggers) {
    bool hit = triggers == QueryTriggerInteraction::Collide ||
               (triggers == QueryTriggerInteraction::UseGlobal && w.queriesHitTriggers);
    return {mask, hit};
}

// A cast no longer than it must be: float fractions of a huge length lose the distance.
float CastLength(WorldState& w, Vector3 origin, float maxDistance) {
    btVector3 lo, hi;
    w.broadphase->getBroadphaseAabb(lo, hi);
    float reach = 0.0f;
    for (int i = 0; i < 8; ++i) {
        btVector3 corner((i & 1) ? hi.x() : lo.x(), (i & 2) ? hi.y() : lo.y(), (i & 4) ? hi.z() : lo.z());
        reach = std::max(reach, (corner - ToBt(origin)).length());
    }
    return std::min(maxDistance, reach + 1.0f);
}

ColliderSlot* HitSlot(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* info) {
    const Proxy* p = ProxyOf(object);
    if (p == nullptr) return nullptr;
    return SlotOf(*p, p->compound && info != nullptr ? info->m_triangleIndex : 0);
}

struct RayHits final : btCollisionWorld::RayResultCallback {
    RayHits(Filter f, bool all) : filter(f), all(all) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Passes(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        ColliderSlot* slot = HitSlot(r.m_collisionObject, r.m_localShapeInfo);
        if (slot == nullptr || !filter.Passes(*slot)) return m_closestHitFraction;
        btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal
                                              : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        hits.push_back({slot, r.m_hitFraction, FromBt(normal), {}});
        m_collisionObject = r.m_collisionObject;
        if (!all) m_closestHitFraction = r.m_hitFraction;
        return m_closestHitFraction;
    }
    Filter filter;
    bool all;
    std::vector<CastHit> hits;
};

struct SweepHits final : btCollisionWorld::ConvexResultCallback {
    SweepHits(Filter f, bool all) : filter(f), all(all) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Passes(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        ColliderSlot* slot = HitSlot(r.m_hitCollisionObject, r.m_localShapeInfo);
        if (slot == nullptr || !filter.Passes(*slot)) return m_closestHitFraction;
        btVector3 normal = normalInWorldSpace
                               ? r.m_hitNormalLocal
                               : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        hits.push_back({slot, r.m_hitFraction, FromBt(normal), FromBt(r.m_hitPointLocal)});
        if (!all) m_closestHitFraction = r.m_hitFraction;
        return m_closestHitFraction;
    }
    Filter filter;
    bool all;
    std::vector<CastHit> hits;
};

struct Overlaps final : btCollisionWorld::ContactResultCallback {
    Overlaps(Filter f, const btCollisionObject* query) : filter(f), query(query) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Passes(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        bool first = w0->getCollisionObject() != query;
        const btCollisionObject* object = first ? w0->getCollisionObject() : w1->getCollisionObject();
        const Proxy* p = ProxyOf(object);
        if (p == nullptr || cp.getDistance() > 0.0f) return 0;
        ColliderSlot* slot = SlotOf(*p, first ? index0 : index1);
        if (slot != nullptr && filter.Passes(*slot) && std::find(found.begin(), found.end(), slot) == found.end())
            found.push_back(slot);
        return 0;
    }
    Filter filter;
    const btCollisionObject* query;
    std::vector<ColliderSlot*> found;
};

// Nearest first, then collider order; one hit per collider.
std::vector<CastHit> Sorted(std::vector<CastHit> hits) {
    std::sort(hits.begin(), hits.end(), [](const CastHit& a, const CastHit& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction : a.slot->id < b.slot->id;
    });
    std::vector<CastHit> out;
    for (const CastHit& h : hits)
        if (std::none_of(out.begin(), out.end(), [&](const CastHit& o) { return o.slot == h.slot; })) out.push_back(h);
    return out;
}

RaycastHit ToHit(const CastHit& h, Vector3 origin, Vector3 direction, float length, bool sweep) {
    RaycastHit hit;
    hit.distance = h.fraction * length;
    hit.point = sweep ? h.point : origin + direction * hit.distance;
    hit.normal = Vector3::Normalize(h.normal);
    hit.collider = h.slot->collider;
    return hit;
}

std::vector<RaycastHit> Overlap(WorldState& w, btCollisionShape& shape, Vector3 center, Quaternion rotation,
                                int mask, QueryTriggerInteraction triggers) {
    btCollisionObject query;
    query.setCollisionShape(&shape);
    query.setWorldTransform(ToBt(center, rotation));
    Overlaps cb(MakeFilter(w, mask, triggers), &query);
    w.world->contactTest(&query, cb);
    std::sort(cb.found.begin(), cb.found.end(), [](const ColliderSlot* a, const ColliderSlot* b) { return a->id < b->id; });
    std::vector<RaycastHit> out;
    for (ColliderSlot* s : cb.found) out.push_back({{}, {}, 0.0f, s->collider});
    return out;
}

} // namespace

std::vector<RaycastHit> CastRay(Vector3 origin, Vector3 direction, float maxDistance, int mask,
                                QueryTriggerInteraction triggers, bool all) {
    WorldState& w = PhysicsWorld::State();
    direction = Vector3::Normalize(direction);
    if (direction == Vector3::Zero() || !(maxDistance > 0.0f)) return {};
    float length = CastLength(w, origin, maxDistance);
    Vector3 end = origin + direction * length;
    RayHits cb(MakeFilter(w, mask, triggers), all);
    w.world->rayTest(ToBt(origin), ToBt(end), cb);
    std::vector<RaycastHit> out;
    for (const CastHit& h : Sorted(cb.hits)) out.push_back(ToHit(h, origin, direction, length, false));
    if (!all && out.size() > 1) out.resize(1);
    return out;
}

std::vector<RaycastHit> CastSphere(Vector3 origin, float radius, Vector3 direction, float maxDistance, int mask,
                                   QueryTriggerInteraction triggers, bool all) {
    WorldState& w = PhysicsWorld::State();
    direction = Vector3::Normalize(direction);
    if (direction == Vector3::Zero() || !(maxDistance > 0.0f) || !(radius > 0.0f)) return {};
    float length = CastLength(w, origin, maxDistance);
    btSphereShape sphere(radius);
    SweepHits cb(MakeFilter(w, mask, triggers), all);
    w.world->convexSweepTest(&sphere, ToBt(origin, Quaternion::Identity()),
                             ToBt(origin + direction * length, Quaternion::Identity()), cb);
    std::vector<RaycastHit> out;
    for (const CastHit& h : Sorted(cb.hits)) {
        // Colliders the ball starts in are not hit.
        if (h.fraction <= 0.0f) continue;
        out.push_back(ToHit(h, origin, direction, length, true));
    }
    if (!all && out.size() > 1) out.resize(1);
    return out;
}

std::vector<RaycastHit> OverlapSphere(Vector3 center, float radius, int mask, QueryTriggerInteraction triggers) {
    if (!(radius >= 0.0f)) return {};
    btSphereShape sphere(std::max(radius, 1e-6f));
    return Overlap(PhysicsWorld::State(), sphere, center, Quaternion::Identity(), mask, triggers);
}

std::vector<RaycastHit> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, int mask,
                                   QueryTriggerInteraction triggers) {
    Vector3 half{std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
    btBoxShape box(ToBt(half));
    box.setMargin(std::min(0.04f, std::max(std::min(half.x, std::min(half.y, half.z)) * 0.2f, 1e-4f)));
    return Overlap(PhysicsWorld::State(), box, center, Quaternion::Normalize(rotation), mask, triggers);
}

} // namespace engine::physics_detail
