/*
 * Turns a filled ExplosionLaunch into a running explosion actor. The required parts are checked
 * first, then an instance is taken from the pool, placed, given the launcher's blackboard and an
 * optional scale, and only then activated and begun. The states of the explosion read those values
 * when they are entered, so the writes must come before the begin.
 */
#include "framework/effects/explosions/explosion_launch.h"

#include <memory>
#include <string>

#include "engine/core/diagnostics/debug.h"
#include "framework/actors/core/lookups/actor_lookups.h"
#include "framework/blackboards/finders/relation_variable_finders.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

namespace {

void LogLaunchError(const engine::Component& launcher, const std::string& what) {
    engine::Debug::LogError(std::string(launcher.TypeName()) + " on " + launcher.sceneObject()->name() + ": " + what +
                                "; no explosion is launched",
                            &launcher);
}

} // namespace

IActor* LaunchExplosion(const ExplosionLaunch& launch, const engine::Component& launcher,
                        const IActor* launchingActor) {
    // The comma expression logs and then yields null, so a failed check is one return statement.
    if (launch.Pool == nullptr) return LogLaunchError(launcher, "no pool keeper"), nullptr;
    if (launch.Template == nullptr) return LogLaunchError(launcher, "no explosion template"), nullptr;
    if (launch.ExplosionActorBlackboardKey == nullptr)
        return LogLaunchError(launcher, "no explosion-actor blackboard key"), nullptr;
    engine::SceneObject* instance = launch.Pool->Retrieve(launch.Template);
    if (instance == nullptr) return LogLaunchError(launcher, "the pool gave no instance"), nullptr;
    // A first placement at the launching component; it stands if either movement transform below
    // is missing.
    instance->transform()->SetPositionAndRotation(launcher.transform()->position(), launcher.transform()->rotation());
    IActor* explosion = KActorExtension::GetActor(instance);
    if (explosion == nullptr) return LogLaunchError(launcher, "the explosion template has no actor"), nullptr;
    // Its blackboard and movement transform are ready only once initialised.
    explosion->InitializeIfNot();
    IVariableBlackboard* board = explosion->VariableBlackboard();
    if (auto held = launch.ExplosionActorBlackboardKey->Get(board))
        held->SetValue(BlackboardReference(launch.LauncherBlackboard));
    // Both the definer and the key are needed, and the variable must exist on the explosion's
    // board. A world scale of (2, 2, 2) writes about 3.46, not 2.
    if (launch.ScaleDefiner != nullptr && launch.ExplosionScaleKey != nullptr) {
        std::shared_ptr<IVariable<float>> scale;
        if (launch.ExplosionScaleKey->TryGet(board, scale) && scale)
            scale->SetValue(launch.ScaleDefiner->lossyScale().Magnitude());
    }
    // A null launching actor is accepted and just skips this second placement.
    engine::Transform* from = launchingActor == nullptr ? nullptr : launchingActor->MovementTransform();
    if (engine::Transform* moved = explosion->MovementTransform(); moved != nullptr && from != nullptr)
        moved->SetPositionAndRotation(from->position(), from->rotation());
    instance->SetActive(true);
    explosion->BeginIfNot();
    return explosion;
}

} // namespace kestrun
