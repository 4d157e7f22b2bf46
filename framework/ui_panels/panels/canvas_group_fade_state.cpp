/*
 * Runs one alpha fade per enter and finishes the state when the fade is over. Entering either
 * starts a tween or goes straight to Arrive, which sets the end values; leaving kills a tween that
 * is still active.
 */
#include "framework/ui_panels/panels/canvas_group_fade_state.h"

#include "engine/ui/ui_tweens.h"

namespace kestrun {

void CanvasGroupFadeState::Configure(engine::CanvasGroup* group, float targetAlpha, float duration) {
    canvasGroup_ = group;
    targetAlpha_ = targetAlpha;
    duration_ = duration;
}

void CanvasGroupFadeState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    engine::CanvasGroup* group = canvasGroup_.get();
    // With no group there is nothing to fade, but the state still finishes so that the panel
    // machine does not get stuck here.
    if (group == nullptr) return FinishIfNot();
    group->blocksRaycasts = false;
    // Written as a negation so that a NaN duration, which fails every comparison, also arrives at
    // once.
    if (!(duration_ > 0.0f)) return Arrive();
    fade_ = engine::UiTweens::Fade(group, targetAlpha_, duration_).SetEase(engine::Ease::Linear).SetTarget(this);
    fade_.OnComplete([this] { Arrive(); });
}

// A fade cut short by a new state leaves the alpha where it got to.
void CanvasGroupFadeState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    // The completion callback captures this state; a tween left running would call Arrive after
    // the state was left.
    if (fade_.IsActive()) fade_.Kill();
}

void CanvasGroupFadeState::Arrive() {
    if (engine::CanvasGroup* group = canvasGroup_.get()) {
        // On the path without a tween this is the one place that writes the alpha.
        group->SetAlpha(targetAlpha_);
        // A target of 1 turns the pointer on, while 0.5 or 0 leaves it off as set on enter.
        group->blocksRaycasts = targetAlpha_ >= 1.0f;
    }
    // Finishing comes last because it can move the machine on, and the group must have its end
    // values by then.
    FinishIfNot();
}

void CanvasGroupFadeState::Describe(engine::TypeBuilder<CanvasGroupFadeState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&CanvasGroupFadeState::canvasGroup_>("_canvasGroup", FieldAccess::Private)
        .Field<&CanvasGroupFadeState::targetAlpha_>("_targetAlpha", FieldAccess::Private)
        .Field<&CanvasGroupFadeState::duration_>("_duration", FieldAccess::Private)
        .NotNegative();
}

} // namespace kestrun
