#pragma once
// The two physics questions the math helpers ask: the world's gravity and a
// ray cast against the default layers. There is no physics engine yet, so the
// probe is a pair of replaceable functions; the physics module installs its
// own, tests install fakes. Without one, gravity is (0, -9.81, 0) and no ray
// hits anything.

#include <functional>
#include <optional>

#include "engine/math/vector3.h"

namespace kestrun {

struct KPhysicsProbe final {
    KPhysicsProbe() = delete;

    // Answers the hit point of the first collider along the ray, if any.
    using RaycastFn = std::function<std::optional<engine::Vector3>(
        engine::Vector3 origin, engine::Vector3 direction, float maxDistance)>;
    using GravityFn = std::function<engine::Vector3()>;

    static engine::Vector3 Gravity();
    static std::optional<engine::Vector3> Raycast(engine::Vector3 origin, engine::Vector3 direction,
                                                  float maxDistance);

    // An empty function puts the default back.
    static void SetGravitySource(GravityFn gravity);
    static void SetRaycaster(RaycastFn raycast);
    static void ResetState();
};

} // namespace kestrun
