#pragma once
// The launch every explosion launcher shares (the launching states and the
// projectile's stop): an instance of the template from the pool keeper,
// placed at the launching component, handed the launcher's blackboard and
// optionally a scale, moved onto the launching actor, activated and begun.
//
//   ExplosionLaunch launch{pool, template, blackboardKey, VariableBlackboard(), scaleDefiner, scaleKey};
//   LaunchExplosion(launch, *this, Actor());
//
// The scale is the length of the definer's world scale: a unit scale gives
// the square root of 3.

#include "engine/core/objects/component.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "framework/foundation/pools/scene_object_pool_keeper.h"
#include "framework/variables/core/main_kinds.h"
#include "framework/variables/core/variable_blackboard.h"

namespace kestrun {

class IVariableBlackboardCVK;
class floatCVK;

struct ExplosionLaunch {
    ISceneObjectPoolKeeper* Pool = nullptr;
    engine::SceneObject* Template = nullptr;
    const IVariableBlackboardCVK* ExplosionActorBlackboardKey = nullptr;
    IVariableBlackboard* LauncherBlackboard = nullptr;
    // None leaves the explosion's scale variable as it is.
    engine::Transform* ScaleDefiner = nullptr;
    const floatCVK* ExplosionScaleKey = nullptr;
};

// The explosion actor begun, or none (a content error is logged with
// launcher as context).
IActor* LaunchExplosion(const ExplosionLaunch& launch, const engine::Component& launcher, const IActor* launchingActor);

} // namespace kestrun
