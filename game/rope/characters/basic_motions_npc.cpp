/*
 * Translates the level's events into clips of the motion set and holds them back while the
 * character is a ragdoll. Start records the place and pose that OnReset later restores, so it has
 * to run before a reset. A win hands over to a routine, and its handle lets a second win or a
 * reset stop it.
 */
#include "game/rope/characters/basic_motions_npc.h"

#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "game/rope/characters/motion_wait.h"

namespace game {

namespace {
constexpr float kFade = 0.25f;
}

bool BasicMotionsNPC::IsRagdoll() const {
    const velmor::RagdollController* ragdoll = ragdollController_.get();
    return ragdoll != nullptr && ragdoll->ConvertedToRagdoll();
}

void BasicMotionsNPC::Start() {
    if (engine::AnimationPlayer* player = basicMotions.KinoraComponent()) {
        kinoraInitialPosition_ = player->transform()->position();
        kinoraInitialRotation_ = player->transform()->rotation();
        ragdollController_ = player->sceneObject()->GetComponent<velmor::RagdollController>();
        if (const velmor::RagdollController* ragdoll = ragdollController_.get()) pose_.Record(*ragdoll);
    }
    basicMotions.Play(BasicAnimType::DefaultIdle, kFade);
}

void BasicMotionsNPC::OnSimulationStarted(engine::Boxed payload) {
    (void)payload;
    if (!IsRagdoll()) basicMotions.Play(BasicAnimType::SimulationStarted, kFade);
}

void BasicMotionsNPC::OnLevelSucceed(engine::Boxed payload) {
    (void)payload;
    if (IsRagdoll()) return;
    // Without this stop, a second win would leave two loops starting clips on the same player.
    StopRoutine(successRoutine_);
    successRoutine_ = StartRoutine(SuccessRoutine());
}

engine::Routine BasicMotionsNPC::SuccessRoutine() {
    const float start = engine::Time::time();
    // The time is checked only between plays, so a cheer that has begun runs to its end: with 5
    // seconds and a 2-second clip it plays three times, about 6 seconds.
    while (engine::Time::time() - start < successAnimationDuration)
        co_await WaitForPlay(basicMotions.Play(BasicAnimType::LevelSucceed, kFade));
    basicMotions.Play(BasicAnimType::DefaultIdle, kFade);
}

void BasicMotionsNPC::OnLevelFailed(engine::Boxed payload) {
    (void)payload;
    if (!IsRagdoll()) basicMotions.Play(BasicAnimType::LevelFailed, kFade);
}

void BasicMotionsNPC::OnReset(engine::Boxed payload) {
    (void)payload;
    if (IsRagdoll()) BackToAnimated(ragdollController_.get(), pose_);
    // Stopped before idle starts, or the loop would soon play the cheer over it.
    StopRoutine(successRoutine_);
    basicMotions.Play(BasicAnimType::DefaultIdle, kFade);
    if (engine::AnimationPlayer* player = basicMotions.KinoraComponent())
        player->transform()->SetPositionAndRotation(kinoraInitialPosition_, kinoraInitialRotation_);
}

void BasicMotionsNPC::Describe(engine::TypeBuilder<BasicMotionsNPC>& t) {
    t.Base<BasicNPC>()
        .Field<&BasicMotionsNPC::basicMotions>("basicMotions")
        .Field<&BasicMotionsNPC::successAnimationDuration>("successAnimationDuration");
}

} // namespace game
