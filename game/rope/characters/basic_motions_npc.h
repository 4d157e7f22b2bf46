#pragma once
// A character that plays its motion set at the level's moments: idle while
// the player draws, its start motion when the simulation starts, a cheer
// replayed for successAnimationDuration seconds when the level is won, a
// sad motion when it is lost, and idle in its first pose after a reset. A
// character that has collapsed as a ragdoll ignores the moments until the
// reset brings it back.
//
//   npc->basicMotions.SetKinoraComponent(player);   // usually authored
//   npc->successAnimationDuration = 5.0f;

#include "engine/core/loop/routine.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "game/rope/characters/basic_motions.h"
#include "game/rope/characters/basic_npc.h"
#include "game/rope/characters/ragdoll_pose.h"
#include "studio/scene/ragdoll_controller.h"

namespace game {

class BasicMotionsNPC : public BasicNPC {
public:
    using BasicMotions = game::BasicMotions;

    BasicMotions basicMotions;
    float successAnimationDuration = 5.0f;

    // A ragdoll switch sits on the animation object and has gone ragdoll.
    bool IsRagdoll() const;
    bool IsSuccessRoutineRunning() const { return successRoutine_.IsRunning(); }

    void Start() override;
    void OnSimulationStarted(engine::Boxed payload) override;
    void OnLevelSucceed(engine::Boxed payload) override;
    void OnLevelFailed(engine::Boxed payload) override;
    void OnReset(engine::Boxed payload) override;

    static void Describe(engine::TypeBuilder<BasicMotionsNPC>& t);

private:
    engine::Routine SuccessRoutine();

    engine::RoutineHandle successRoutine_;
    engine::Vector3 kinoraInitialPosition_{};
    engine::Quaternion kinoraInitialRotation_ = engine::Quaternion::Identity();
    engine::Ref<velmor::RagdollController> ragdollController_;
    RagdollPose pose_;
};

} // namespace game
