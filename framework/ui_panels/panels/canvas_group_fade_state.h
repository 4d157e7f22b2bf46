#pragma once
// A panel actor's visual state: fades a canvas group to an alpha over a
// duration (linear, scaled time) and then finishes, which moves the panel
// machine on (showing -> visible, hiding -> hidden). The group takes the
// pointer only once faded in; a duration of 0 or less finishes inside the
// enter.
//
//   showing: {"_canvasGroup": {"ref": 12}, "_targetAlpha": 1, "_duration": 0.25}

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "framework/actors/core/state_components/mono_state_component.h"

namespace kestrun {

class CanvasGroupFadeState : public MonoStateComponent {
public:
    void Configure(engine::CanvasGroup* group, float targetAlpha, float duration);
    static void Describe(engine::TypeBuilder<CanvasGroupFadeState>& t);

protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

private:
    void Arrive();

    engine::Ref<engine::CanvasGroup> canvasGroup_;
    float targetAlpha_ = 1.0f;
    float duration_ = 0.25f;
    engine::Tween fade_;
};

} // namespace kestrun
