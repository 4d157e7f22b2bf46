#pragma once
// What a ground check found: also the value of ground-detection variables.

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
class Rigidbody;
} // namespace engine

namespace kestrun {

struct GroundDetectionArg {
    bool IsHittingGround = false;
    engine::Ref<engine::Transform> GroundTransform;
    engine::Ref<engine::Rigidbody> GroundRigidbody;
    engine::Vector3 GroundVelocity{};

    friend bool operator==(const GroundDetectionArg&, const GroundDetectionArg&) = default;

    static void Describe(engine::TypeBuilder<GroundDetectionArg>& t);
};

} // namespace kestrun
