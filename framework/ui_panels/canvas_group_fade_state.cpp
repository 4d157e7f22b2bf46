/*
 * Fades a canvas group linearly to a target alpha for as long as the state runs, and finishes the
 * state once it gets there. Entering starts the tween, whose completion calls Arrive; a missing
 * group finishes at once.
 */
#include "framework/ui_panels/canvas_group_fade_state.h"

#include "engine/ui/ui_tweens.h"

namespace kestrun {

void CanvasGroupFadeState::Configure(engine::CanvasGroup* group, float targetAlpha, float duration) {
    _canvasGroup = group;
    _targetAlpha = targetAlpha;
    _duration = duration;
}

void CanvasGroupFadeState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    engine::CanvasGroup* group = _canvasGroup.get();
    if (group == nullptr) return FinishIfNot();
    // Arrive is the one place here that can turn blocking back on, so a fade cut short leaves it
    // off.
    group->blocksRaycasts = false;
    // Written as a negation so that a NaN duration, like zero or a negative one, goes straight to
    // Arrive.
    if (!(_duration > 0.0f)) return Arrive();
    fade_ = engine::UiTweens::Fade(group, _targetAlpha, _duration).SetEase(engine::Ease::Linear).SetTarget(this);
    fade_.OnComplete([this] { Arrive(); });
}

// A fade cut short by a new state leaves the alpha where it got to.
void CanvasGroupFadeState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    if (fade_.IsActive()) fade_.Kill();
}

void CanvasGroupFadeState::Arrive() {
    if (engine::CanvasGroup* group = _canvasGroup.get()) {
        group->SetAlpha(_targetAlpha);
        // A target of 1 blocks raycasts again, while 0.99 leaves them passing through.
        group->blocksRaycasts = _targetAlpha >= 1.0f;
    }
    FinishIfNot();
}

void CanvasGroupFadeState::Describe(engine::TypeBuilder<CanvasGroupFadeState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&CanvasGroupFadeState::_canvasGroup>("_canvasGroup", FieldAccess::Private)
        .Field<&CanvasGroupFadeState::_targetAlpha>("_targetAlpha", FieldAccess::Private)
        .Field<&CanvasGroupFadeState::_duration>("_duration", FieldAccess::Private);
}

} // namespace kestrun
