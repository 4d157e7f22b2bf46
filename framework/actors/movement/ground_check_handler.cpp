/*
 * Probes the ground under a bound transform and turns the first sphere hit into a grounded flag
 * plus the ground's transform, body and velocity. Initialize has to come first, since both casts
 * return false without a transform. CheckGround runs the sphere cast, which leaves its hit in
 * groundHitInfo_, then reads distance, material and body from that hit. The static result buffer
 * is common to all handlers, so its contents belong to whichever sphere cast ran last.
 */
#include "framework/actors/movement/ground_check_handler.h"

#include <array>

#include "engine/core/scene/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace kestrun {

namespace {

std::array<engine::RaycastHit, GroundCheckHandler::kGroundResultCount>& GroundResults() {
    static std::array<engine::RaycastHit, GroundCheckHandler::kGroundResultCount> results;
    return results;
}

} // namespace

void GroundDetectionArg::Describe(engine::TypeBuilder<GroundDetectionArg>& t) {
    t.ValueType()
        .Field<&GroundDetectionArg::IsHittingGround>("IsHittingGround")
        .Field<&GroundDetectionArg::GroundTransform>("GroundTransform")
        .Field<&GroundDetectionArg::GroundRigidbody>("GroundRigidbody")
        .Field<&GroundDetectionArg::GroundVelocity>("GroundVelocity");
}

std::span<const engine::RaycastHit> GroundCheckHandler::SharedGroundResults() { return GroundResults(); }

void GroundCheckHandler::Initialize(engine::Transform* moveTransform) {
    if (isInitialized_) return;
    isInitialized_ = true;
    moveTransform_ = moveTransform;
}

void GroundCheckHandler::Reset() {
    if (!isInitialized_) return;
    isInitialized_ = false;
    isDetectingGround_ = false;
    isGrounded_ = false;
    moveTransform_ = nullptr;
    groundHitInfo_ = {};
}

bool GroundCheckHandler::GroundRaycast(int groundCheckLayers) {
    if (!moveTransform_) return false;
    // The 0.1 lift keeps ground level with the transform in front of the ray; a distance of 4 then
    // reaches 3.9 below the position.
    const engine::Vector3 origin = moveTransform_->position() + engine::Vector3::Up() * 0.1f;
    return engine::Physics::Raycast(origin, engine::Vector3::Down(), groundHitInfo_, groundRayDistance_,
                                    groundCheckLayers);
}

bool GroundCheckHandler::GroundSphereCast(int groundCheckLayers, float radius) {
    if (!moveTransform_) return false;
    const engine::Vector3 origin = moveTransform_->position() + engine::Vector3::Up() * (radius + 0.1f);
    auto& results = GroundResults();
    const int count = engine::Physics::SphereCastNonAlloc(origin, radius, -moveTransform_->up(), results,
                                                          groundRayDistance_, groundCheckLayers);
    // The first entry the physics layer wrote, not a search for the nearest.
    groundHitInfo_ = results[0];
    // On a miss results[0] still holds an older hit, so groundHitInfo_ means something only when
    // this returns true.
    return count > 0;
}

GroundDetectionArg GroundCheckHandler::CheckGround(int groundCheckLayers, float radius) {
    if (!isInitialized_ || !moveTransform_) return {};
    isDetectingGround_ = GroundSphereCast(groundCheckLayers, radius);
    GroundDetectionArg arg;
    if (isDetectingGround_) {
        // The cast distance includes the 0.1 lift: on flat ground, upright, a limit of 0.5 accepts
        // gaps under 0.4.
        isGrounded_ = groundHitInfo_.distance < groundedFlagDistance_;
        engine::Collider* collider = groundHitInfo_.collider.get();
        physicMaterial_ = collider ? collider->sharedMaterial() : nullptr;
        engine::Rigidbody* body = groundHitInfo_.rigidbody();
        arg.GroundRigidbody = body;
        arg.GroundTransform = groundHitInfo_.transform();
        arg.GroundVelocity = body ? body->velocity() : engine::Vector3::Zero();
    } else {
        isGrounded_ = false;
    }
    // Reports grounded, not merely detected: a hit 2 units down fills the ground fields yet leaves
    // this false at the default limit.
    arg.IsHittingGround = isGrounded_;
    return arg;
}

} // namespace kestrun
