#pragma once
// What the vector and steering helpers need of a rigid body, as concepts, so
// that the physics module's bodies plug in without this folder naming them.
// A body stands for its physics position, which may lag its transform.

#include <concepts>
#include <type_traits>

#include "engine/core/scene/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace kestrun {

template <class B>
concept PhysicsBody = !std::is_base_of_v<engine::Transform, B> && requires(const B& body) {
    { body.position() } -> std::convertible_to<engine::Vector3>;
};

// A 3D body that can be moved kinematically (moves are queued for the next step).
template <class B>
concept KinematicBody = PhysicsBody<B> && requires(B& body, engine::Vector3 p, engine::Quaternion q) {
    { body.transform() } -> std::convertible_to<const engine::Transform*>;
    body.MovePosition(p);
    body.MoveRotation(q);
};

// A 2D body: rotation in degrees about the view axis.
template <class B>
concept PhysicsBody2D = requires(B& body, const B& constBody, float f) {
    { constBody.transform() } -> std::convertible_to<const engine::Transform*>;
    { constBody.rotation() } -> std::convertible_to<float>;
    body.SetRotation(f);
    body.SetAngularVelocity(f);
};

} // namespace kestrun
