#pragma once
// The two carrying characters. The glass carrier walks with its pane from
// the preparation on, stops to cheer twice when the level is won (or keeps
// walking with KeepMoving) and stops sadly when it is lost. The stairs
// carrier carries, looks sad once the simulation starts and cheers twice
// at a win. Both then idle.
//
//   glass->Velocity = {1, 0, 0};           // world units per second while moving
//   glass->KeepMoving = true;              // a win does not stop it, a loss does
//
// Their routines play a clip and wait for its end; a clip left empty waits
// one frame instead.

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_player.h"
#include "engine/core/loop/routine.h"
#include "engine/math/vector3.h"
#include "game/rope/characters/basic_npc.h"

namespace game {

class GlassNPC : public BasicNPC {
public:
    engine::Ref<engine::AnimationPlayer> Kinora;
    engine::Ref<engine::AnimationClip> IdleCarryAnimation;
    engine::Ref<engine::AnimationClip> MovingCarryAnimation;
    engine::Ref<engine::AnimationClip> SadAnimation;
    engine::Ref<engine::AnimationClip> IdleAnimation;
    engine::Ref<engine::AnimationClip> SuccessAnimation;
    engine::Vector3 Velocity{};
    float CarryMoveAnimationSpeed = 1.0f;
    bool KeepMoving = false;
    bool move = false;

    void Start() override;
    void Update() override;
    void OnPrepareToSimulation(engine::Boxed payload) override;
    void OnLevelSucceed(engine::Boxed payload) override;
    void OnLevelFailed(engine::Boxed payload) override;

    static void Describe(engine::TypeBuilder<GlassNPC>& t);

private:
    engine::Routine Cheer();
    engine::Routine BeSad();

    engine::RoutineHandle routine_;
};

class StairsNPC : public BasicNPC {
public:
    engine::Ref<engine::AnimationPlayer> Kinora;
    engine::Ref<engine::AnimationClip> CarryAnimation;
    engine::Ref<engine::AnimationClip> SadAnimation;
    engine::Ref<engine::AnimationClip> IdleAnimation;
    engine::Ref<engine::AnimationClip> SuccessAnimation;

    void Start() override;
    void OnSimulationStarted(engine::Boxed payload) override;
    void OnLevelSucceed(engine::Boxed payload) override;

    static void Describe(engine::TypeBuilder<StairsNPC>& t);

private:
    engine::Routine Cheer();

    engine::RoutineHandle routine_;
};

} // namespace game
