/*
 * Fades a graphic's alpha through a routine that CrossFadeAlpha starts and holds in fade_, so that
 * a later call can stop it.
 */
#include "engine/ui/graphic.h"

#include "engine/core/loop/time.h"

namespace engine {

namespace {

Routine FadeAlpha(Graphic* graphic, float from, float to, float duration, bool unscaled) {
    float elapsed = 0.0f;
    while (true) {
        co_await NextFrame{};
        elapsed += unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
        // Fading from 1 to 0 over 2 seconds, 0.5 elapsed gives t = 0.25 and alpha 0.75. Overshoot
        // is capped at 1.
        float t = elapsed >= duration ? 1.0f : elapsed / duration;
        graphic->color.a = from + (to - from) * t;
        if (t >= 1.0f) co_return;
    }
}

} // namespace

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    if (fade_.IsRunning()) StopRoutine(fade_);
    fade_ = RoutineHandle{};
    // The negated test also catches a NaN duration.
    if (!(duration > 0.0f) || sceneObject() == nullptr || !isActiveAndEnabled()) {
        color.a = alpha;
        return;
    }
    fade_ = StartRoutine(FadeAlpha(this, color.a, alpha, duration, ignoreTimeScale));
}

} // namespace engine
