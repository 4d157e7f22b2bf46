#pragma once
// A sphere probe down from a transform: grounded when the first hit the
// physics layer gives is close enough. All checks share one 20-hit buffer,
// so a check allocates nothing; entries past a cast's count are left from
// earlier casts.

#include <span>

#include "engine/core/objects/object.h"
#include "engine/physics/raycast_hit.h"
#include "framework/actors/movement/ground_detection_arg.h"

namespace engine {
class PhysicMaterial;
class Transform;
} // namespace engine

namespace kestrun {

class GroundCheckHandler {
public:
    static constexpr int kGroundResultCount = 20;

    // Binds once; later calls change nothing until Reset.
    void Initialize(engine::Transform* moveTransform);
    // Keeps the distances and the material.
    void Reset();

    bool GroundRaycast(int groundCheckLayers);
    bool GroundSphereCast(int groundCheckLayers, float radius);
    GroundDetectionArg CheckGround(int groundCheckLayers, float radius);

    const engine::RaycastHit& GroundHitInfo() const { return groundHitInfo_; }
    bool IsDetectingGround() const { return isDetectingGround_; }
    bool IsGrounded() const { return isGrounded_; }
    engine::PhysicMaterial* GroundMaterial() const { return physicMaterial_.get(); }

    float groundRayDistance() const { return groundRayDistance_; }
    void SetGroundRayDistance(float distance) { groundRayDistance_ = distance; }
    float groundedFlagDistance() const { return groundedFlagDistance_; }
    void SetGroundedFlagDistance(float distance) { groundedFlagDistance_ = distance; }

    // The buffer every check writes into.
    static std::span<const engine::RaycastHit> SharedGroundResults();

private:
    bool isInitialized_ = false;
    engine::Ref<engine::Transform> moveTransform_;
    engine::RaycastHit groundHitInfo_;
    float groundRayDistance_ = 4.0f;
    float groundedFlagDistance_ = 0.5f;
    bool isDetectingGround_ = false;
    bool isGrounded_ = false;
    engine::Ref<engine::PhysicMaterial> physicMaterial_;
};

} // namespace kestrun
