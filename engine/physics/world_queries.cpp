// Ray casts, sphere casts and overlaps against the world's objects, with
// layer masks and trigger interaction checked per collider.

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/physics/world_queries.h"
#include "engine/physics/world_state.h"
#include "engine/physics/world_steps.h"
#include "engine/physics/bullet_math.inl"

namespace engine::physics_detail {
namespace {

// Turns a query into Bullet callbacks that collect raw hits in per-thread lists, then filters,
// sorts and copies them out as engine results. Casts go through GatherRay or GatherSweep, which
// sync the world, normalise the direction, shorten the length and run the test; ToHit then turns
// fractions into distances. Overlaps place a temporary object in contactTest and sort what it
// touches by id. The gathered lists are references to thread-local storage, so results must be
// copied out before the same thread starts another query of that kind.
struct Filter {
    int mask;
    bool triggers;
    // The layer picks one bit of the mask, wrapped to 0..31: with mask 8, layer 3 passes because
    // (8 >> 3) & 1 is 1, and layer 2 does not. A trigger must also be allowed by the query.
    bool Passes(const ColliderSlot& s) const { return ((mask >> (s.layer & 31)) & 1) != 0 && (triggers || !s.trigger); }
    // Coarse test for a whole object: one passing collider is enough to let it through. A body can
    // mix layers and triggers, so the callbacks test the collider actually hit once more. An
    // object without a proxy is skipped.
    bool Passes(const btCollisionObject* object) const {
        const Proxy* p = ProxyOf(object);
        if (p == nullptr) return false;
        for (const ColliderSlot* s : p->colliders)
            if (s != nullptr && Passes(*s)) return true;
        return false;
    }
};

Filter MakeFilter(const WorldState& w, int mask, QueryTriggerInteraction triggers) {
    // UseGlobal follows the world's setting at the time of the query; a value other than Collide
    // or UseGlobal leaves triggers out.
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
        // The three low bits of i choose lo or hi per axis, so 0..7 visits the eight corners; i =
        // 5 gives hi.x, lo.y, hi.z. The point of a box farthest from the origin is a corner, so
        // the largest distance covers the whole box.
        btVector3 corner((i & 1) ? hi.x() : lo.x(), (i & 2) ? hi.y() : lo.y(), (i & 4) ? hi.z() : lo.z());
        reach = std::max(reach, (corner - ToBt(origin)).length());
    }
    // The extra unit ends the cast beyond the farthest corner. With bounds of -10..10 on each axis
    // and the origin at zero, reach is about 17.32, so an infinite maxDistance becomes 18.32 while
    // 5 stays 5.
    return std::min(maxDistance, reach + 1.0f);
}

ColliderSlot* HitSlot(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* info) {
    const Proxy* p = ProxyOf(object);
    if (p == nullptr) return nullptr;
    // In a compound the triangle index is read as the child's number. For a single shape it may
    // name a mesh triangle instead, so index 0 is passed.
    return SlotOf(*p, p->compound && info != nullptr ? info->m_triangleIndex : 0);
}

// What a cast gathers into: kept between casts, so a cast allocates nothing
// once the list has grown to what the scene needs.
std::vector<CastHit>& Scratch() {
    static thread_local std::vector<CastHit> hits;
    // Clearing keeps the capacity but empties the list for everyone on this thread holding the
    // reference, so a second RayHits must not be built while the first one's hits are still
    // needed.
    hits.clear();
    return hits;
}

struct RayHits final : btCollisionWorld::RayResultCallback {
    RayHits(Filter f, bool all) : filter(f), all(all), hits(Scratch()) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Passes(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        ColliderSlot* slot = HitSlot(r.m_collisionObject, r.m_localShapeInfo);
        // Returning the unchanged fraction rejects the hit without shortening the ray, so
        // colliders behind a filtered one can still be found.
        if (slot == nullptr || !filter.Passes(*slot)) return m_closestHitFraction;
        btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal
                                              : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // The point stays empty here: Refine fills it for exact shapes, otherwise ToHit derives it
        // from the distance.
        hits.push_back({slot, r.m_hitFraction, FromBt(normal), {}});
        m_collisionObject = r.m_collisionObject;
        // For a single hit the ray is cut at each accepted hit, so after one at 0.4 only nearer
        // ones matter. With all set the fraction stays put and farther hits keep arriving.
        if (!all) m_closestHitFraction = r.m_hitFraction;
        return m_closestHitFraction;
    }
    Filter filter;
    bool all;
    std::vector<CastHit>& hits;
};

// The sweep's own list: a sweep and a ray never gather at once, but the two
// lists stay apart so neither can clear the other's.
std::vector<CastHit>& SweepScratch() {
    static thread_local std::vector<CastHit> hits;
    hits.clear();
    return hits;
}

struct SweepHits final : btCollisionWorld::ConvexResultCallback {
    SweepHits(Filter f, bool all) : filter(f), all(all), hits(SweepScratch()) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Passes(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        ColliderSlot* slot = HitSlot(r.m_hitCollisionObject, r.m_localShapeInfo);
        if (slot == nullptr || !filter.Passes(*slot)) return m_closestHitFraction;
        btVector3 normal = normalInWorldSpace
                               ? r.m_hitNormalLocal
                               : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Unlike a ray hit, the contact point is stored now: it lies on the ball's surface, off
        // the line its centre travels, so it can't be rebuilt from the distance.
        hits.push_back({slot, r.m_hitFraction, FromBt(normal), FromBt(r.m_hitPointLocal)});
        if (!all) m_closestHitFraction = r.m_hitFraction;
        return m_closestHitFraction;
    }
    Filter filter;
    bool all;
    std::vector<CastHit>& hits;
};

std::vector<ColliderSlot*>& OverlapScratch() {
    static thread_local std::vector<ColliderSlot*> found;
    found.clear();
    return found;
}

// Collects each touched collider once. The query object is kept to tell which side of a contact is
// the world's.
struct Overlaps final : btCollisionWorld::ContactResultCallback {
    Overlaps(Filter f, const btCollisionObject* query) : filter(f), query(query), found(OverlapScratch()) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Passes(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // The query may arrive on either side of the contact, so the other object and its matching
        // child index are picked together.
        bool first = w0->getCollisionObject() != query;
        const btCollisionObject* object = first ? w0->getCollisionObject() : w1->getCollisionObject();
        const Proxy* p = ProxyOf(object);
        // A positive distance means the two are still apart; touching at exactly zero counts as
        // overlap.
        if (p == nullptr || cp.getDistance() > 0.0f) return 0;
        ColliderSlot* slot = SlotOf(*p, first ? index0 : index1);
        // One collider can yield several contact points, so it is added only if not yet in the
        // list.
        if (slot != nullptr && filter.Passes(*slot) && std::find(found.begin(), found.end(), slot) == found.end())
            found.push_back(slot);
        return 0;
    }
    Filter filter;
    const btCollisionObject* query;
    std::vector<ColliderSlot*>& found;
};

// The library casts rays against round shapes as convex hulls with a
// margin: a sphere or capsule hit is solved again exactly, in doubles.
struct Dvec {
    double x, y, z;
    Dvec operator+(Dvec o) const { return {x + o.x, y + o.y, z + o.z}; }
    Dvec operator-(Dvec o) const { return {x - o.x, y - o.y, z - o.z}; }
    Dvec operator*(double k) const { return {x * k, y * k, z * k}; }
};
double Dot(Dvec a, Dvec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Dvec D(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// Entry distance of a ray (unit direction) into a ball, or -1.
double RayBall(Dvec origin, Dvec direction, Dvec centre, double radius) {
    Dvec oc = origin - centre;
    double b = Dot(oc, direction), c = Dot(oc, oc) - radius * radius;
    double h = b * b - c;
    if (h < 0.0) return -1.0;
    // The nearer root. With the origin 5 before the centre and radius 1, b = -5, c = 24, h = 1 and
    // the entry is 4. An origin inside the ball, or a ball behind it, gives a negative value that
    // need not be -1, so callers test the sign.
    return -b - std::sqrt(h);
}

// Entry distance into the capsule around segment a-b, or -1.
double RayCapsule(Dvec origin, Dvec direction, Dvec a, Dvec b, double radius) {
    Dvec ba = b - a, oa = origin - a;
    double baba = Dot(ba, ba), bard = Dot(ba, direction), baoa = Dot(ba, oa);
    double k2 = baba - bard * bard;
    // k2 shrinks to zero as the ray becomes parallel to the axis, and a zero-length segment has no
    // side at all. Both skip the division by k2 and leave the answer to the end balls.
    if (baba > 0.0 && k2 > 1e-12 * baba) {
        double k1 = baba * Dot(oa, direction) - baoa * bard;
        double k0 = baba * Dot(oa, oa) - baoa * baoa - radius * radius * baba;
        double h = k1 * k1 - k2 * k0;
        // Missing the endless cylinder means missing the end balls too, as they lie within it.
        if (h < 0.0) return -1.0;
        double t = (-k1 - std::sqrt(h)) / k2;
        // The hit's position along the axis, scaled so that 0 is a and baba is b. For a = (0,0,0),
        // b = (0,2,0), radius 0.5 and a ray from (-3,1,0) along +x: k2 = 4, k1 = -12, k0 = 35, h =
        // 4, t = 2.5, and y = 2 lies within 0..4.
        double y = baoa + t * bard;
        if (y > 0.0 && y < baba) return t; // the side
    }
    double ta = RayBall(origin, direction, a, radius), tb = RayBall(origin, direction, b, radius);
    if (ta < 0.0) return tb;
    if (tb < 0.0) return ta;
    return std::min(ta, tb);
}

// The library's pose of the slot's shape: its own object, or its child in its body's compound.
btTransform ShapePose(const ColliderSlot& slot) {
    // Needs a slot with a proxy and an object, which Refine checks first. The position in the
    // proxy's collider list doubles as the compound's child index, so the two orders must agree.
    const Proxy& p = *slot.proxy;
    btTransform pose = p.object->getWorldTransform();
    if (!p.compound) return pose;
    for (size_t i = 0; i < p.colliders.size(); ++i)
        if (p.colliders[i] == &slot)
            return pose * static_cast<const btCompoundShape*>(p.object->getCollisionShape())->getChildTransform(static_cast<int>(i));
    return pose;
}

// Solves a hit on a sphere or capsule exactly; false when the exact shape is missed.
bool Refine(CastHit& h, Vector3 origin, Vector3 direction, float length) {
    const ColliderSlot& slot = *h.slot;
    ColliderShapeType type = slot.shape.type;
    if ((type != ColliderShapeType::Sphere && type != ColliderShapeType::Capsule) || slot.proxy == nullptr ||
        slot.proxy->object == nullptr)
        return true;
    btTransform pose = ShapePose(slot);
    Dvec o{origin.x, origin.y, origin.z}, d{direction.x, direction.y, direction.z};
    Dvec centre = D(pose.getOrigin());
    ScaledShape scaled = ScaleShape(slot.shape, slot.scale);
    double t = -1.0;
    Dvec a = centre, b = centre;
    double radius = scaled.radius;
    if (type == ColliderShapeType::Sphere) {
        t = RayBall(o, d, centre, radius);
    } else {
        // The basis column is the capsule's axis in world space; halfSegment reaches from the
        // centre to each end ball's centre, without the caps.
        Dvec along = D(pose.getBasis().getColumn(scaled.axis)) * static_cast<double>(scaled.halfSegment);
        a = centre - along;
        b = centre + along;
        t = RayCapsule(o, d, a, b, radius);
    }
    if (t < 0.0) return h.fraction <= 0.0f; // from inside, keep the library's answer
    // The exact surface lies past the end of the cast, so the hit is dropped.
    if (t > length) return false;
    Dvec p = o + d * t;
    Dvec ab = b - a;
    double ab2 = Dot(ab, ab);
    // Finds the point of the segment nearest the hit; the normal points from there to the surface.
    // For a sphere a equals b, so s is 0 and the normal runs from the centre. A hit at (-0.5,1,0)
    // on the capsule from (0,0,0) to (0,2,0) gives s = 0.5 and normal (-1,0,0).
    double s = ab2 > 0.0 ? std::clamp(Dot(p - a, ab) / ab2, 0.0, 1.0) : 0.0;
    Dvec n = p - (a + ab * s);
    double len = std::sqrt(Dot(n, n));
    if (len > 0.0) h.normal = {static_cast<float>(n.x / len), static_cast<float>(n.y / len), static_cast<float>(n.z / len)};
    // Stored as a fraction of the same length as the library's hits, so refined and unrefined ones
    // sort together.
    h.fraction = static_cast<float>(t / length);
    h.point = {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
    h.exact = true;
    return true;
}

// Nearest first, then collider order; one hit per collider (its nearest). In place.
void SortHits(std::vector<CastHit>& hits) {
    auto bySlot = [](const CastHit& a, const CastHit& b) {
        return a.slot->id != b.slot->id ? a.slot->id < b.slot->id : a.fraction < b.fraction;
    };
    // unique only removes neighbours, so hits are first grouped by collider with the nearest
    // leading. A at 0.5, B at 0.2 and A at 0.3 become A 0.3, A 0.5, B 0.2, then lose A 0.5, and
    // the second sort gives B 0.2, A 0.3.
    std::sort(hits.begin(), hits.end(), bySlot);
    hits.erase(std::unique(hits.begin(), hits.end(), [](const CastHit& a, const CastHit& b) { return a.slot == b.slot; }),
               hits.end());
    std::sort(hits.begin(), hits.end(), [](const CastHit& a, const CastHit& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction : a.slot->id < b.slot->id;
    });
}

RaycastHit ToHit(const CastHit& h, Vector3 origin, Vector3 direction, float length, bool sweep) {
    RaycastHit hit;
    hit.distance = h.fraction * length;
    // For a sweep, origin plus direction times distance would be the ball's centre at impact, not
    // the contact point.
    hit.point = sweep || h.exact ? h.point : origin + direction * hit.distance;
    hit.normal = Vector3::Normalize(h.normal);
    hit.collider = h.slot->collider;
    return hit;
}

// The overlapped colliders in enable order, in the scratch list.
const std::vector<ColliderSlot*>& Overlap(WorldState& w, btCollisionShape& shape, Vector3 center, Quaternion rotation,
                                          int mask, QueryTriggerInteraction triggers) {
    SyncForQueries(w);
    btCollisionObject query;
    query.setCollisionShape(&shape);
    query.setWorldTransform(ToBt(center, rotation));
    Overlaps cb(MakeFilter(w, mask, triggers), &query);
    // The query object is never added to the world, so it can live on the stack. The returned list
    // outlives it because it belongs to the thread's scratch storage.
    w.world->contactTest(&query, cb);
    std::sort(cb.found.begin(), cb.found.end(), [](const ColliderSlot* a, const ColliderSlot* b) { return a->id < b->id; });
    return cb.found;
}

int CopyColliders(const std::vector<ColliderSlot*>& found, std::span<Collider*> out) {
    // Extra colliders are cut off silently: the result counts what was written, not what was
    // found.
    size_t n = std::min(out.size(), found.size());
    for (size_t i = 0; i < n; ++i) out[i] = found[i]->collider;
    return static_cast<int>(n);
}

const std::vector<ColliderSlot*>& OverlapSphereSlots(Vector3 center, float radius, int mask,
                                                    QueryTriggerInteraction triggers) {
    // Written as a negation so that NaN is refused along with negative radii; a radius of zero
    // goes on and is raised to a tiny ball.
    if (!(radius >= 0.0f)) return OverlapScratch();
    btSphereShape sphere(std::max(radius, 1e-6f));
    return Overlap(PhysicsWorld::State(), sphere, center, Quaternion::Identity(), mask, triggers);
}

const std::vector<ColliderSlot*>& OverlapBoxSlots(Vector3 center, Vector3 halfExtents, Quaternion rotation, int mask,
                                                 QueryTriggerInteraction triggers) {
    Vector3 half{std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
    btBoxShape box(ToBt(half));
    // The margin is a fifth of the thinnest half extent, held between 0.0001 and 0.04: half
    // extents (1, 0.1, 2) give 0.02, and a unit cube's 0.5 gives 0.04.
    box.setMargin(std::min(0.04f, std::max(std::min(half.x, std::min(half.y, half.z)) * 0.2f, 1e-4f)));
    return Overlap(PhysicsWorld::State(), box, center, Quaternion::Normalize(rotation), mask, triggers);
}

} // namespace

namespace {

// The ray's hits, sorted, in the scratch list; length is the cast's length.
std::vector<CastHit>* GatherRay(Vector3 origin, Vector3& direction, float maxDistance, int mask,
                                QueryTriggerInteraction triggers, bool all, float& length) {
    WorldState& w = PhysicsWorld::State();
    // Must come before CastLength, which reads the broadphase bounds, and before the test itself.
    SyncForQueries(w);
    // Written back through the reference, because callers compute hit points from the same unit
    // direction; Refine also relies on unit length.
    direction = Vector3::Normalize(direction);
    if (direction == Vector3::Zero() || !(maxDistance > 0.0f)) return nullptr;
    length = CastLength(w, origin, maxDistance);
    Vector3 end = origin + direction * length;
    RayHits cb(MakeFilter(w, mask, triggers), all);
    w.world->rayTest(ToBt(origin), ToBt(end), cb);
    // Refining comes before sorting, since it changes fractions and can drop hits.
    std::erase_if(cb.hits, [&](CastHit& h) { return !Refine(h, origin, direction, length); });
    SortHits(cb.hits);
    // Even a single-hit cast may have gathered several, each nearer than the last; after sorting
    // the first is the nearest.
    if (!all && cb.hits.size() > 1) cb.hits.resize(1);
    return &cb.hits;
}

} // namespace

int CastRayInto(Vector3 origin, Vector3 direction, float maxDistance, int mask, QueryTriggerInteraction triggers,
                bool all, std::span<RaycastHit> out) {
    float length = 0.0f;
    const std::vector<CastHit>* hits = GatherRay(origin, direction, maxDistance, mask, triggers, all, length);
    if (hits == nullptr) return 0;
    size_t n = std::min(out.size(), hits->size());
    // The local direction was normalised by GatherRay, and length is the shortened one the
    // fractions refer to.
    for (size_t i = 0; i < n; ++i) out[i] = ToHit((*hits)[i], origin, direction, length, false);
    return static_cast<int>(n);
}

std::vector<RaycastHit> CastRay(Vector3 origin, Vector3 direction, float maxDistance, int mask,
                                QueryTriggerInteraction triggers, bool all) {
    float length = 0.0f;
    const std::vector<CastHit>* hits = GatherRay(origin, direction, maxDistance, mask, triggers, all, length);
    std::vector<RaycastHit> out;
    // Null means the direction or distance was unusable; the caller sees the same empty result as
    // for a miss.
    if (hits == nullptr) return out;
    for (const CastHit& h : *hits) out.push_back(ToHit(h, origin, direction, length, false));
    return out;
}

namespace {

// The sweep's hits, sorted, in the sweep scratch list, without the colliders
// the ball starts in (they are not hit); length is the cast's length.
const std::vector<CastHit>* GatherSweep(Vector3 origin, float radius, Vector3& direction, float maxDistance, int mask,
                                        QueryTriggerInteraction triggers, bool all, float& length) {
    WorldState& w = PhysicsWorld::State();
    SyncForQueries(w);
    direction = Vector3::Normalize(direction);
    if (direction == Vector3::Zero() || !(maxDistance > 0.0f) || !(radius > 0.0f)) return nullptr;
    length = CastLength(w, origin, maxDistance);
    btSphereShape sphere(radius);
    SweepHits cb(MakeFilter(w, mask, triggers), all);
    w.world->convexSweepTest(&sphere, ToBt(origin, Quaternion::Identity()),
                             ToBt(origin + direction * length, Quaternion::Identity()), cb);
    SortHits(cb.hits);
    // Runs after SortHits on purpose: a collider touched at the start is by then reduced to its
    // hit at 0, so removing that removes the collider. Erasing first would let a later hit on it
    // survive.
    std::erase_if(cb.hits, [](const CastHit& h) { return h.fraction <= 0.0f; });
    if (!all && cb.hits.size() > 1) cb.hits.resize(1);
    return &cb.hits;
}

} // namespace

int CastSphereInto(Vector3 origin, float radius, Vector3 direction, float maxDistance, int mask,
                   QueryTriggerInteraction triggers, bool all, std::span<RaycastHit> out) {
    float length = 0.0f;
    const std::vector<CastHit>* hits = GatherSweep(origin, radius, direction, maxDistance, mask, triggers, all, length);
    if (hits == nullptr) return 0;
    size_t n = std::min(out.size(), hits->size());
    // Hits are sorted, so a short span receives the nearest ones.
    for (size_t i = 0; i < n; ++i) out[i] = ToHit((*hits)[i], origin, direction, length, true);
    return static_cast<int>(n);
}

std::vector<RaycastHit> CastSphere(Vector3 origin, float radius, Vector3 direction, float maxDistance, int mask,
                                   QueryTriggerInteraction triggers, bool all) {
    float length = 0.0f;
    const std::vector<CastHit>* hits = GatherSweep(origin, radius, direction, maxDistance, mask, triggers, all, length);
    std::vector<RaycastHit> out;
    if (hits == nullptr) return out;
    for (const CastHit& h : *hits) out.push_back(ToHit(h, origin, direction, length, true));
    return out;
}

int OverlapSphereInto(Vector3 center, float radius, int mask, QueryTriggerInteraction triggers,
                      std::span<Collider*> out) {
    return CopyColliders(OverlapSphereSlots(center, radius, mask, triggers), out);
}

std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int mask, QueryTriggerInteraction triggers) {
    const std::vector<ColliderSlot*>& found = OverlapSphereSlots(center, radius, mask, triggers);
    // Sized to the full count, so CopyColliders cuts nothing off, and the result no longer depends
    // on the scratch list.
    std::vector<Collider*> out(found.size());
    CopyColliders(found, out);
    return out;
}

int OverlapBoxInto(Vector3 center, Vector3 halfExtents, Quaternion rotation, int mask,
                   QueryTriggerInteraction triggers, std::span<Collider*> out) {
    return CopyColliders(OverlapBoxSlots(center, halfExtents, rotation, mask, triggers), out);
}

std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, int mask,
                                  QueryTriggerInteraction triggers) {
    const std::vector<ColliderSlot*>& found = OverlapBoxSlots(center, halfExtents, rotation, mask, triggers);
    std::vector<Collider*> out(found.size());
    CopyColliders(found, out);
    return out;
}

} // namespace engine::physics_detail
