/*
 * Builds rope objects from the constants of one shared asset, in two stages. The first stage makes
 * the scene object, an ungenerated blueprint and a cursor at once and bundles them in a RopePack;
 * the second runs as a routine over frames, generates the blueprint toward an end point and pins
 * both ends. The pack is shared between caller and routine, so either may outlast the other.
 * Control points are stored in the rope's local space, so the rope has to stand at its start pin
 * before they are computed, and the pins need a generated blueprint because the last particle's
 * index comes from it.
 */
#include "game/rope/drawing/rope_configuration.h"

#include <cmath>

#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_registry.h"
#include "engine/rope/rope_blueprint.h"
#include "engine/rope/rope_collider.h"
#include "engine/rope/rope_collision_material.h"
#include "engine/rope/rope_cursor.h"
#include "engine/rope/rope_renderer.h"
#include "engine/rope/rope_solver.h"
#include "game/rope/drawing/rope_pack.h"
#include "game/rope/drawing/s_layer.h"
#include "game/rope/look/rope_visual_configuration.h"

namespace game {

// The member initialisers have already run here, so the limit starts at the built-in default of 5.
// A different DefaultSingleRopeLength set afterwards reaches the limit at the next
// GenerateRopePack.
RopeConfiguration::RopeConfiguration() { maxSingleRopeLength_ = DefaultSingleRopeLength; }

// With a null solver the object is still built, but left without a parent.
std::shared_ptr<RopePack> RopeConfiguration::GenerateRopePack(engine::RopeSolver* solver,
                                                              engine::RopeCollider* startCollider) {
    // The pool size below is computed from this reset value, so a limit set through
    // SetMaxSingleRopeLength before this call is lost. A caller that wants another limit has to
    // set it after the pack is made.
    maxSingleRopeLength_ = DefaultSingleRopeLength;
    engine::SceneObject* object = engine::SceneObject::Create("solver");
    if (solver != nullptr) object->transform()->SetParent(solver->transform(), false);
    auto* rope = object->AddComponent<engine::Rope>();
    if (RopeVisualConfigurationAsset* look = visualConfiguration.get()) look->ApplyVisuality(object);
    // The look has to be applied first, since the renderer looked up here comes from it. Without
    // one the override has no effect.
    if (overrideTickness)
        if (auto* renderer = object->GetComponent<engine::RopeExtrudedRenderer>()) renderer->thicknessScale = tickness;

    auto* blueprint = engine::DataAsset::Create<engine::RopeBlueprint>();
    blueprint->thickness = RopeThickness;
    blueprint->resolution = BlueprintResolution;
    // Ten pooled particles per unit of length, rounded up: a length of 5 gives 50, and 5.03 gives
    // 51.
    blueprint->pooledParticles = static_cast<int>(std::ceil(maxSingleRopeLength_ * 10.0f));

    ApplyPhysicalProperties(rope);
    object->SetLayer(StaticLayers::ToInt(SLayer::RopeLayer));
    auto* cursor = object->AddComponent<engine::RopeCursor>();
    cursor->cursorMu = 0.0f;
    cursor->direction = true;

    auto pack = std::make_shared<RopePack>();
    pack->rope = rope;
    pack->blueprint = blueprint;
    pack->cursor = cursor;
    pack->SetStartCollider(startCollider);
    return pack;
}

engine::Routine RopeConfiguration::PrepareBluePrint(std::shared_ptr<RopePack> pack,
                                                    engine::Ref<engine::RopeCollider> endPoint) {
    // The routine can outlive the asset, so a reference is kept and tested after the wait, before
    // any member is touched.
    engine::Ref<RopeConfiguration> self(this);
    co_await engine::NextFrame{};
    engine::Rope* rope = pack->rope.get();
    engine::RopeBlueprint* blueprint = pack->blueprint.get();
    engine::RopeCollider* start = pack->StartCollider();
    if (self.get() == nullptr || rope == nullptr || blueprint == nullptr || start == nullptr ||
        endPoint.get() == nullptr)
        co_return;
    // This must come before the control points: they are converted with the rope's transform, and
    // the first one sits at its local origin, which is the start pin from here on.
    rope->transform()->SetPosition(start->transform()->position());
    SetBlueprintControlPoints(rope, blueprint, endPoint.get());
    co_await blueprint->Generate();
    // The rope may have been dropped, or a pin destroyed, while it generated.
    rope = pack->rope.get();
    blueprint = pack->blueprint.get();
    start = pack->StartCollider();
    if (rope == nullptr || blueprint == nullptr || start == nullptr || endPoint.get() == nullptr) co_return;
    rope->SetBlueprint(blueprint);
    // Runs after generation because it reads the active particle count. Nothing after the second
    // wait uses a member of the asset, which is why self is not tested again.
    SetConstraints(rope, start, endPoint.get(), blueprint);
}

// Rewrites the path as two points, from the rope's origin to the end collider. It changes only the
// path: the caller has to generate the blueprint afterwards for the new points to shape particles.
void RopeConfiguration::SetBlueprintControlPoints(engine::Rope* rope, engine::RopeBlueprint* blueprint,
                                                  const engine::RopeCollider* end) const {
    if (rope == nullptr || blueprint == nullptr || end == nullptr) return;
    engine::Vector3 local = rope->transform()->InverseTransformPoint(end->transform()->position());
    engine::Vector3 dir = engine::Vector3::Normalize(local);
    // The collision filter fills the high 16 bits, and the rope's layer sets one bit in the low
    // half: layer number 3 would set 1 << 3 = 8. The layer number must stay below 16, or its bit
    // lands in the high half.
    const int32_t filter = (StaticLayers::RopeCollisionFilter << 16) | (1 << StaticLayers::ToInt(SLayer::RopeLayer));
    const engine::Color white{1, 1, 1, 1};
    blueprint->path.Clear();
    // Both tangents lie along the line between the two ends, so the path is straight.
    blueprint->path.AddControlPoint({}, -0.05f * dir, 0.05f * dir, engine::Vector3::Up(), ConnectionPointMass, 0.1f,
                                    1.0f, filter, white, "Hook start");
    blueprint->path.AddControlPoint(local, -0.05f * dir, 0.05f * dir, engine::Vector3::Up(), ConnectionPointMass, 0.1f,
                                    1.0f, filter, white, "Hook end");
    blueprint->path.FlushEvents();
}

void RopeConfiguration::SetConstraints(engine::Rope* rope, engine::RopeCollider* from, engine::RopeCollider* end,
                                       const engine::RopeBlueprint* blueprint) {
    if (rope == nullptr || blueprint == nullptr) return;
    // The controller calls this again when a rope is regenerated or connected, so the old pins go
    // first. Otherwise the rope would stay held to the grab point as well as to its end pin.
    rope->ClearPinConstraints();
    engine::RopePinConstraint pins[2];
    pins[0].particle = 0;
    pins[0].collider = from;
    // Indices start at zero: with 26 active particles the last one is 25. Pooled particles do not
    // count, as they are not part of the rope yet.
    pins[1].particle = blueprint->activeParticleCount() - 1;
    pins[1].collider = end;
    rope->AddPinBatch(pins);
    rope->SetPinConstraintsDirty();
}

// Touches just the rope's simulation values, so it can also be run on a finished rope to give it
// another configuration's behaviour, as the drawing controller does for special pin couples.
void RopeConfiguration::ApplyPhysicalProperties(engine::Rope* rope) const {
    if (rope == nullptr) return;
    // Ropes start out unable to tear; RopeConnectionController::EnableTearing switches it on for
    // connected ones.
    rope->tearingEnabled = false;
    rope->tearResistanceMultiplier = TearResistance;
    rope->maxBending = MaxBending;
    rope->bendCompliance = BendCompilance;
    rope->stretchCompliance = StrechingCompilance;
    rope->maxCompression = MaxStrechingCompression;
    rope->stretchingScale = StrechingScale;
    // When a second configuration without a material is applied, whatever the first one's material
    // set stays in place.
    if (const auto* material = CollisionMaterial.get()) material->ApplyTo(*rope);
}

// maxSingleRopeLength_ is left out because it is derived from DefaultSingleRopeLength at run time.
void RopeConfiguration::Describe(engine::TypeBuilder<RopeConfiguration>& t) {
    t.Base<engine::DataAsset>()
        .Field<&RopeConfiguration::CollisionMaterial>("CollisionMaterial")
        .Field<&RopeConfiguration::DefaultSingleRopeLength>("DefaultSingleRopeLength")
        .Field<&RopeConfiguration::BlueprintResolution>("BlueprintResolution")
        .Field<&RopeConfiguration::RopeThickness>("RopeThickness")
        .Field<&RopeConfiguration::RopeDamping>("RopeDamping")
        .Field<&RopeConfiguration::TearResistance>("TearResistance")
        .Field<&RopeConfiguration::BendCompilance>("BendCompilance")
        .Field<&RopeConfiguration::MaxBending>("MaxBending")
        .Field<&RopeConfiguration::StrechingScale>("StrechingScale")
        .Field<&RopeConfiguration::StrechingCompilance>("StrechingCompilance")
        .Field<&RopeConfiguration::MaxStrechingCompression>("MaxStrechingCompression")
        .Field<&RopeConfiguration::ConnectionPointMass>("ConnectionPointMass")
        .Field<&RopeConfiguration::visualConfiguration>("visualConfiguration")
        .Field<&RopeConfiguration::overrideTickness>("overrideTickness")
        .Field<&RopeConfiguration::tickness>("tickness");
}

} // namespace game
