#pragma once
// Every rope constant of a level and the steps that build a rope from them:
// a rope object under the solver, its blueprint from two control points
// ("Hook start" at the start pin, "Hook end" at the end), its physical
// properties and its two pins.
//
//   auto pack = configuration->GenerateRopePack(solver, startPin);
//   owner->StartRoutine(configuration->PrepareBluePrint(pack, grabPoint));
//
// A data asset, shared by every rope of a level: the per-rope state lives in
// the RopePack, so the asset only reads its constants.

#include <memory>

#include "engine/core/objects/data_asset.h"
#include "engine/core/objects/object.h"
#include "engine/core/loop/routine.h"
#include "engine/core/types/type_builder.h"
#include "engine/rope/rope.h"
#include "engine/rope/rope_blueprint.h"
#include "engine/rope/rope_collider.h"
#include "engine/rope/rope_collision_material.h"
#include "engine/rope/rope_solver.h"

namespace game {

class RopePack;
class RopeVisualConfigurationAsset;

class RopeConfiguration : public engine::DataAsset {
public:
    RopeConfiguration();

    // None keeps the rope package's default friction.
    engine::Ref<engine::RopeCollisionMaterialAsset> CollisionMaterial;
    float DefaultSingleRopeLength = 5.0f;
    float BlueprintResolution = 0.2f;
    float RopeThickness = 0.05f;
    // Authored; the simulation's damping comes from the drawing controller.
    float RopeDamping = 0.75f;
    float TearResistance = 200.0f;
    float BendCompilance = 0.1f;
    float MaxBending = 0.1f;
    float StrechingScale = 0.9f;
    float StrechingCompilance = 0.1f;
    float MaxStrechingCompression = 0.1f;
    float ConnectionPointMass = 0.1f;
    // The look every new rope of this configuration takes; none: no renderer.
    engine::Ref<RopeVisualConfigurationAsset> visualConfiguration;
    bool overrideTickness = false;
    float tickness = 1.0f;

    // The longest single rope; reset to DefaultSingleRopeLength at each generation.
    float MaxSingleRopeLength() const { return maxSingleRopeLength_; }
    void SetMaxSingleRopeLength(float length) { maxSingleRopeLength_ = length; }

    // A rope object named "solver" under the solver, with its blueprint and
    // cursor, starting at startCollider. The blueprint is not generated yet.
    std::shared_ptr<RopePack> GenerateRopePack(engine::RopeSolver* solver, engine::RopeCollider* startCollider);
    // Waits a frame, places the rope at its start pin, generates its
    // blueprint toward endPoint over frames, then gives it to the rope and
    // pins both ends. Ends early when the rope or a pin is gone meanwhile.
    engine::Routine PrepareBluePrint(std::shared_ptr<RopePack> pack, engine::Ref<engine::RopeCollider> endPoint);
    void SetBlueprintControlPoints(engine::Rope* rope, engine::RopeBlueprint* blueprint,
                                   const engine::RopeCollider* end) const;
    // Exactly two pins: the first particle to from, the last to end.
    static void SetConstraints(engine::Rope* rope, engine::RopeCollider* from, engine::RopeCollider* end,
                               const engine::RopeBlueprint* blueprint);
    void ApplyPhysicalProperties(engine::Rope* rope) const;

    static void Describe(engine::TypeBuilder<RopeConfiguration>& t);

private:
    float maxSingleRopeLength_ = 5.0f;
};

} // namespace game
