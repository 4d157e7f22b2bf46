#pragma once
// The world's queries (this folder only). Casts give one hit per collider,
// nearest first; overlaps give colliders in enable order, in hits with only
// the collider set.

#include <span>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/physics_enums.h"
#include "engine/physics/raycast_hit.h"

namespace engine {
class Collider;
}

namespace engine::physics_detail {

struct ColliderSlot;

struct CastHit {
    ColliderSlot* slot;
    float fraction;
    Vector3 normal;
    Vector3 point;
    bool exact = false; // point solved on the exact shape
};

// The ray query's core: writes up to out.size() hits (nearest first) and
// returns their count; allocates nothing once warm.
int CastRayInto(Vector3 origin, Vector3 direction, float maxDistance, int mask, QueryTriggerInteraction triggers,
                bool all, std::span<RaycastHit> out);
std::vector<RaycastHit> CastRay(Vector3 origin, Vector3 direction, float maxDistance, int mask,
                                QueryTriggerInteraction triggers, bool all);
// The sphere sweep's core, like the ray's.
int CastSphereInto(Vector3 origin, float radius, Vector3 direction, float maxDistance, int mask,
                   QueryTriggerInteraction triggers, bool all, std::span<RaycastHit> out);
std::vector<RaycastHit> CastSphere(Vector3 origin, float radius, Vector3 direction, float maxDistance, int mask,
                                   QueryTriggerInteraction triggers, bool all);
// The overlaps' cores write up to out.size() colliders and allocate nothing once warm.
int OverlapSphereInto(Vector3 center, float radius, int mask, QueryTriggerInteraction triggers,
                      std::span<Collider*> out);
std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int mask, QueryTriggerInteraction triggers);
int OverlapBoxInto(Vector3 center, Vector3 halfExtents, Quaternion rotation, int mask,
                   QueryTriggerInteraction triggers, std::span<Collider*> out);
std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, int mask,
                                  QueryTriggerInteraction triggers);

} // namespace engine::physics_detail
