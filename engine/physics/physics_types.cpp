/*
 * Fills the type registry for physics in one pass: enumerations first, as tables of names and
 * numbers, then the material, colliders, bodies, joints and ray hit, and last the primitives.
 */
#include "engine/physics/physics_types.h"

#include "engine/core/types/type_registry.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/primitives.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/sphere_collider.h"

namespace engine {

void RegisterPhysicsTypes() {
    RegisterEnum<ForceMode>({{"Force", 0}, {"Impulse", 1}, {"VelocityChange", 2}, {"Acceleration", 5}});
    // The numbers repeat those of the enum by hand, so a change there must be made here too. The
    // combined rows are sums of single flags: 14 = 2 + 4 + 8, 112 = 16 + 32 + 64 and 126 = 14 +
    // 112.
    RegisterEnum<RigidbodyConstraints>({{"None", 0},
                                        {"FreezePositionX", 2},
                                        {"FreezePositionY", 4},
                                        {"FreezePositionZ", 8},
                                        {"FreezeRotationX", 16},
                                        {"FreezeRotationY", 32},
                                        {"FreezeRotationZ", 64},
                                        {"FreezePosition", 14},
                                        {"FreezeRotation", 112},
                                        {"FreezeAll", 126}});
    RegisterEnum<RigidbodyInterpolation>({{"None", 0}, {"Interpolate", 1}, {"Extrapolate", 2}});
    RegisterEnum<PhysicMaterialCombine>({{"Average", 0}, {"Multiply", 1}, {"Minimum", 2}, {"Maximum", 3}});
    RegisterType<PhysicMaterial>();
    RegisterType<Collider>();
    RegisterType<BoxCollider>();
    RegisterType<SphereCollider>();
    RegisterType<CapsuleCollider>();
    RegisterType<MeshCollider>();
    RegisterType<Rigidbody>();
    RegisterType<Rigidbody2D>();
    // Joint is registered ahead of FixedJoint and HingeJoint, whose Describe names it as their
    // base.
    RegisterType<Joint>();
    RegisterType<FixedJoint>();
    RegisterType<HingeJoint>();
    RegisterType<RaycastHit>();
    RegisterPrimitiveTypes();
}

} // namespace engine
