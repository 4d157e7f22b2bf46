/*
 * Waits for the end of the given state or, without one, until the frame count passes its value at
 * the call: called in frame 100, it ends in 101.
 */
#include "game/rope/characters/motion_wait.h"

#include "engine/core/loop/time.h"

namespace game {

engine::WaitUntil WaitForPlay(engine::AnimationState* state) {
    if (state != nullptr) return state->WaitForEnd();
    return engine::WaitUntil{[frame = engine::Time::frameCount()] { return engine::Time::frameCount() > frame; }};
}

} // namespace game
