/*
 * Overwrites a rope's own friction pair; later asset edits need another call to arrive.
 */
#include "engine/rope/rope_collision_material.h"

#include "engine/rope/rope.h"

namespace engine {

void RopeCollisionMaterialAsset::ApplyTo(Rope& rope) const {
    rope.collisionMaterial.staticFriction = staticFriction;
    rope.collisionMaterial.dynamicFriction = dynamicFriction;
}

} // namespace engine
