/*
 * Keeps two process-wide replaceable functions and forwards each question to the installed one, or
 * gives the default answer while it is empty. A hook registered during static initialisation
 * empties both on an engine reset.
 */
#include "framework/foundation/extensions/k_physics_probe.h"

#include <utility>

#include "engine/core/loop/application.h"

namespace kestrun {

namespace {

constexpr engine::Vector3 kDefaultGravity{0.0f, -9.81f, 0.0f};

// Being local to the function, the static is constructed on first use, so a setter called during
// another file's static initialisation still finds it ready.
KPhysicsProbe::GravityFn& GravitySource() {
    static KPhysicsProbe::GravityFn source;
    return source;
}

KPhysicsProbe::RaycastFn& Raycaster() {
    static KPhysicsProbe::RaycastFn raycaster;
    return raycaster;
}

// Tests swap fakes in; the engine reset between cases takes them out again.
const bool kResetHookAdded = [] {
    engine::AddResetHook(&KPhysicsProbe::ResetState);
    return true;
}();

} // namespace

engine::Vector3 KPhysicsProbe::Gravity() {
    return GravitySource() ? GravitySource()() : kDefaultGravity;
}

std::optional<engine::Vector3> KPhysicsProbe::Raycast(engine::Vector3 origin, engine::Vector3 direction,
                                                      float maxDistance) {
    if (!Raycaster()) return std::nullopt;
    return Raycaster()(origin, direction, maxDistance);
}

void KPhysicsProbe::SetGravitySource(GravityFn gravity) { GravitySource() = std::move(gravity); }

void KPhysicsProbe::SetRaycaster(RaycastFn raycast) { Raycaster() = std::move(raycast); }

void KPhysicsProbe::ResetState() {
    // An empty function tests false, which sends Gravity and Raycast back to their defaults.
    GravitySource() = nullptr;
    Raycaster() = nullptr;
}

} // namespace kestrun
