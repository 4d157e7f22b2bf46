#pragma once
// Per-frame steering of rigid bodies; call once a frame. Written against the
// body concepts of k_physics_body.h, so any physics body with those members
// can be steered.

#include <cmath>

#include "engine/core/objects/object.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "framework/foundation/extensions/k_physics_body.h"

namespace kestrun {

struct KMechanicalExtension final {
    KMechanicalExtension() = delete;

    // Spins the body toward target. The rotation is snapped (to -270 or 90)
    // rather than wrapped once it leaves the half turn around -90.
    template <PhysicsBody2D B>
    static void AimAtTarget(B& body, engine::Vector2 target, float aimSpeed) {
        engine::Vector3 at = body.transform()->position();
        float heading = std::atan2(target.y - at.y, target.x - at.x);
        if (body.rotation() + 90.0f >= 180.0f) {
            body.SetRotation(-270.0f);
        } else if (body.rotation() + 90.0f <= -180.0f) {
            body.SetRotation(90.0f);
        }
        float diff = heading * engine::Mathf::Rad2Deg - body.rotation();
        if (diff > 180.0f) {
            diff -= 360.0f;
        } else if (diff < -180.0f) {
            diff += 360.0f;
        }
        body.SetAngularVelocity(diff * engine::Time::deltaTime() * aimSpeed * 100.0f);
    }

    // Bends the body's heading toward target and queues a move along it,
    // gaining speed every frame (gainedSpeed is the caller's, kept between
    // frames). A missing or destroyed target changes nothing.
    template <KinematicBody B>
    static void HomingMovement(B& body, float selfSpeed, float speedUp, float directingSpeed, float speedFactor,
                               float& gainedSpeed, engine::Ref<engine::Transform> target) {
        const engine::Transform* goal = target.get();
        if (goal == nullptr) return;
        engine::Vector3 from = body.position();
        engine::Vector3 facing = body.transform()->forward();
        engine::Vector3 toGoal = engine::Vector3::Normalize(goal->position() - from);
        float bend = engine::Mathf::Clamp01(directingSpeed * engine::Time::deltaTime());
        engine::Vector3 heading = engine::Vector3::Normalize(facing + (toGoal - facing) * bend);
        gainedSpeed += engine::Time::deltaTime() * speedUp;
        body.MovePosition(from + heading * (gainedSpeed + selfSpeed) * engine::Time::deltaTime() * speedFactor);
        body.MoveRotation(engine::Quaternion::LookRotation(heading, engine::Vector3::Up()));
    }
};

} // namespace kestrun
