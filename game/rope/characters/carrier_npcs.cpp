/*
 * Drives two carriers from level events by starting clips on a player of their own. A reaction
 * that has to wait for a clip runs as a routine, and its handler stops the previous one first, so
 * the newest moment wins. In the glass carrier the move flag links the events to Update: the
 * preparation sets it, and the cheer and sad routines clear it.
 */
#include "game/rope/characters/carrier_npcs.h"

#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "game/rope/characters/motion_wait.h"

namespace game {

namespace {

constexpr float kFade = 0.25f;

// Passes no fade, unlike PlayFaded. Both return null for a missing player, so callers need no
// check of their own before waiting on the result.
engine::AnimationState* PlayAtOnce(engine::AnimationPlayer* player, engine::AnimationClip* clip) {
    return player == nullptr ? nullptr : player->Play(clip);
}

engine::AnimationState* PlayFaded(engine::AnimationPlayer* player, engine::AnimationClip* clip,
                                  engine::FadeMode mode = engine::FadeMode::FixedSpeed) {
    return player == nullptr ? nullptr : player->Play(clip, kFade, mode);
}

// Success twice, each to its end, then idle from its start.
engine::Routine CheerTwice(engine::Ref<engine::AnimationPlayer> player, engine::Ref<engine::AnimationClip> success,
                           engine::Ref<engine::AnimationClip> idle) {
    // The references are taken by value, so the routine's frame holds them across the waits, and
    // get() is asked again for each play.
    co_await WaitForPlay(PlayFaded(player.get(), success.get()));
    co_await WaitForPlay(PlayFaded(player.get(), success.get()));
    PlayFaded(player.get(), idle.get(), engine::FadeMode::FromStart);
}

} // namespace

void GlassNPC::Start() { PlayAtOnce(Kinora.get(), IdleCarryAnimation.get()); }

void GlassNPC::Update() {
    // Scaling by the frame time keeps the pace independent of the frame rate: {1, 0, 0} over a
    // 0.02 s frame moves 0.02 units along x.
    if (move) transform()->SetPosition(transform()->position() + Velocity * engine::Time::deltaTime());
}

void GlassNPC::OnPrepareToSimulation(engine::Boxed payload) {
    (void)payload;
    if (engine::AnimationState* state = PlayFaded(Kinora.get(), MovingCarryAnimation.get()))
        state->speed = CarryMoveAnimationSpeed;
    // Set even when no state came back, so a carrier without a player still moves.
    move = true;
}

void GlassNPC::OnLevelSucceed(engine::Boxed payload) {
    (void)payload;
    // Leaves before the routine or the flag is touched, so the walk and its clip go on
    // undisturbed.
    if (KeepMoving) return;
    StopRoutine(routine_);
    routine_ = StartRoutine(Cheer());
}

void GlassNPC::OnLevelFailed(engine::Boxed payload) {
    (void)payload;
    StopRoutine(routine_);
    routine_ = StartRoutine(BeSad());
}

engine::Routine GlassNPC::Cheer() {
    // Within this class only the next OnPrepareToSimulation sets the flag again.
    move = false;
    co_await CheerTwice(Kinora, SuccessAnimation, IdleAnimation);
}

engine::Routine GlassNPC::BeSad() {
    move = false;
    // The sad clip is the last one this routine starts; no idle follows, unlike in Cheer.
    co_await WaitForPlay(PlayFaded(Kinora.get(), SadAnimation.get()));
}

void GlassNPC::Describe(engine::TypeBuilder<GlassNPC>& t) {
    t.Base<BasicNPC>()
        .Field<&GlassNPC::Kinora>("Kinora")
        .Field<&GlassNPC::IdleCarryAnimation>("IdleCarryAnimation")
        .Field<&GlassNPC::MovingCarryAnimation>("MovingCarryAnimation")
        .Field<&GlassNPC::SadAnimation>("SadAnimation")
        .Field<&GlassNPC::IdleAnimation>("IdleAnimation")
        .Field<&GlassNPC::SuccessAnimation>("SuccessAnimation")
        .Field<&GlassNPC::Velocity>("Velocity")
        .Field<&GlassNPC::CarryMoveAnimationSpeed>("CarryMoveAnimationSpeed")
        .Field<&GlassNPC::KeepMoving>("KeepMoving")
        .Field<&GlassNPC::move>("move");
}

void StairsNPC::Start() { PlayAtOnce(Kinora.get(), CarryAnimation.get()); }

void StairsNPC::OnSimulationStarted(engine::Boxed payload) {
    (void)payload;
    PlayAtOnce(Kinora.get(), SadAnimation.get());
}

void StairsNPC::OnLevelSucceed(engine::Boxed payload) {
    (void)payload;
    // A repeated win begins the pair of cheers anew instead of running two routines on one player.
    StopRoutine(routine_);
    routine_ = StartRoutine(Cheer());
}

engine::Routine StairsNPC::Cheer() { co_await CheerTwice(Kinora, SuccessAnimation, IdleAnimation); }

void StairsNPC::Describe(engine::TypeBuilder<StairsNPC>& t) {
    t.Base<BasicNPC>()
        .Field<&StairsNPC::Kinora>("Kinora")
        .Field<&StairsNPC::CarryAnimation>("CarryAnimation")
        .Field<&StairsNPC::SadAnimation>("SadAnimation")
        .Field<&StairsNPC::IdleAnimation>("IdleAnimation")
        .Field<&StairsNPC::SuccessAnimation>("SuccessAnimation");
}

} // namespace game
