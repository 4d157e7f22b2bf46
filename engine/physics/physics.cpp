/*
 * Implements the static Physics calls as a thin layer over the one shared world state. Settings
 * and collision filters read or write that state directly, and a filter change that alters
 * something ends in RefilterAll. Queries pass on to the cast and overlap functions of
 * physics_detail, where the Into forms fill a caller's span and the others return a vector.
 * Because the state is reached through PhysicsWorld::State, even a plain getter makes the world on
 * first use.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/after_step_hooks.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/world_queries.h"
#include "engine/physics/world_state.h"

namespace engine {
namespace {

// Looked up on each call and not kept between calls, because a reset deletes the world and a
// stored reference would dangle.
physics_detail::WorldState& W() { return PhysicsWorld::State(); }

// Guards both the index into layerCollides and the shift 1u << layer, which is undefined from 32
// up.
bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

} // namespace

Vector3 Physics::gravity() { return W().gravity; }
void Physics::SetGravity(Vector3 gravity) { W().gravity = gravity; }
bool Physics::queriesHitTriggers() { return W().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { W().queriesHitTriggers = hit; }

void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    if (a == nullptr || b == nullptr || a == b) return;
    // The smaller id goes first so that (a, b) and (b, a) share one entry: ids 7 and 3 give the
    // key {3, 7} either way. IdOf numbers a collider that has no id yet, so a pair can be ignored
    // before either one is enabled.
    uint32_t ia = PhysicsWorld::IdOf(*a), ib = PhysicsWorld::IdOf(*b);
    physics_detail::PairKey key{std::min(ia, ib), std::max(ia, ib)};
    auto& pairs = W().ignoredPairs;
    // True only when the set really changed, so repeating a call skips both the contact drop and
    // the refilter.
    bool changed = ignore ? pairs.insert(key).second : pairs.erase(key) != 0;
    if (!changed) return;
    W().contacts.Drop(key); // an ignored pair stops touching without an exit report
    W().RefilterAll();
}

bool Physics::GetIgnoreCollision(const Collider* a, const Collider* b) {
    if (a == nullptr || b == nullptr) return false;
    // The ids must be ordered as in IgnoreCollision, or the lookup would miss the stored key.
    uint32_t ia = PhysicsWorld::IdOf(*a), ib = PhysicsWorld::IdOf(*b);
    return W().ignoredPairs.count({std::min(ia, ib), std::max(ia, ib)}) != 0;
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return;
    auto& m = W().layerCollides;
    uint32_t bitA = 1u << layerA, bitB = 1u << layerB;
    // One row is enough to read because the writes below keep both in step: for layers 6 and 16,
    // row 6 holds bit 16 and row 16 holds bit 6.
    bool before = (m[layerA] & bitB) != 0;
    m[layerA] = ignore ? m[layerA] & ~bitB : m[layerA] | bitB;
    m[layerB] = ignore ? m[layerB] & ~bitA : m[layerB] | bitA;
    // Here before means "collided", so equality marks a change: true and true is a colliding pair
    // now ignored, false and false an ignored pair now allowed.
    if (before == ignore) W().RefilterAll();
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    // A layer outside 0-31 gives false, the same answer as for a pair that collides.
    return ValidLayer(layerA) && ValidLayer(layerB) && !W().LayersCollide(layerA, layerB);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    // The caller's hit is passed as a span of one, so a single cast takes the same path as
    // RaycastNonAlloc; a count above zero means there was a hit.
    return physics_detail::CastRayInto(origin, direction, maxDistance, layerMask, triggers, false,
                                       std::span<RaycastHit>(&hit, 1)) > 0;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin(), ray.direction(), hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return physics_detail::CastRay(ray.origin(), ray.direction(), maxDistance, layerMask, triggers, true);
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask,
                             QueryTriggerInteraction triggers) {
    return physics_detail::CastRayInto(ray.origin(), ray.direction(), maxDistance, layerMask, triggers, true, results);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggerInteraction triggers) {
    return physics_detail::CastSphereInto(origin, radius, direction, maxDistance, layerMask, triggers, false,
                                          std::span<RaycastHit>(&hit, 1)) > 0;
}

std::vector<RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                               int layerMask, QueryTriggerInteraction triggers) {
    return physics_detail::CastSphere(origin, radius, direction, maxDistance, layerMask, triggers, true);
}

int Physics::SphereCastNonAlloc(Vector3 origin, float radius, Vector3 direction, std::span<RaycastHit> results,
                                float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return physics_detail::CastSphereInto(origin, radius, direction, maxDistance, layerMask, triggers, true, results);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    return physics_detail::OverlapSphere(position, radius, layerMask, triggers);
}

int Physics::OverlapSphereNonAlloc(Vector3 position, float radius, std::span<Collider*> results, int layerMask,
                                   QueryTriggerInteraction triggers) {
    return physics_detail::OverlapSphereInto(position, radius, layerMask, triggers, results);
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                           int layerMask, QueryTriggerInteraction triggers) {
    return physics_detail::OverlapBox(center, halfExtents, orientation, layerMask, triggers);
}

int Physics::OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Collider*> results,
                                Quaternion orientation, int layerMask, QueryTriggerInteraction triggers) {
    return physics_detail::OverlapBoxInto(center, halfExtents, orientation, layerMask, triggers, results);
}

void Physics::Simulate(float step) {
    // Zero, negative and NaN steps fail this test and do nothing; they do not even make the world.
    if (step > 0.0f) PhysicsWorld::Get().Step(step);
}

int Physics::AddAfterStepHook(std::function<void(float)> hook) {
    PhysicsWorld::Get(); // the world, and with it the step that runs the hooks
    return physics_detail::AfterStepHooks().Add(std::move(hook));
}

void Physics::RemoveAfterStepHook(int id) { physics_detail::AfterStepHooks().Remove(id); }

} // namespace engine
