#pragma once
// What a character's routine awaits after playing a motion: the end of
// that play, or, when nothing played (an empty clip), the next frame. A
// loop of "play, then wait" thus never spins within one frame.
//
//   co_await WaitForPlay(motions.Play(BasicAnimType::LevelSucceed, 0.25f));

#include "engine/animation/animation_state.h"
#include "engine/core/loop/routine.h"

namespace game {

engine::WaitUntil WaitForPlay(engine::AnimationState* state);

} // namespace game
