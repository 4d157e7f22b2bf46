#pragma once
// Payloads of effects and interactions: one main acting on another, one
// scene object on another, explosions and forces.

#include <cstdint>

#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"
#include "framework/foundation/base/main_behaviour_interface.h"

namespace engine {
class Collider;
} // namespace engine

namespace kestrun {

// The engine physics' force modes, until the physics layer brings its own.
enum class ForceMode : uint8_t { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

// Where and how a contact happened; copied with its payload, never inspected.
struct PositionalEffectData {
    engine::Vector3 SourcePoint;
    engine::Collider* SourceCollider = nullptr;
    engine::Collider* OtherCollider = nullptr;
    engine::Vector3 Point;
    engine::Vector3 EffectDirection;
};

struct MainToMainInteractionArgs {
    IMainBehaviour* Applier = nullptr;
    IMainBehaviour* Source = nullptr;
    IMainBehaviour* Target = nullptr;
    kestrun::PositionalEffectData PositionalEffectData;
};

struct SceneObjectToSceneObjectInteractionArgs {
    engine::Ref<engine::SceneObject> Source;
    engine::Ref<engine::SceneObject> Target;
};

struct ExplosionArgs {
    // World position; listeners measure their distance to it.
    engine::Vector3 Origin;
    float Magnitude = 0.0f;

    static void Describe(engine::TypeBuilder<ExplosionArgs>& t) {
        t.ValueType().Field<&ExplosionArgs::Origin>("Origin").Field<&ExplosionArgs::Magnitude>("Magnitude");
    }
};

struct ForceEventArgs {
    kestrun::ForceMode ForceMode = kestrun::ForceMode::Force;
    engine::Vector3 ForceVector;
    engine::Vector3 ForcePosition;
    engine::Vector3 Radius;
    float CustomDisableGroundingDuration = 0.0f;
};

} // namespace kestrun
