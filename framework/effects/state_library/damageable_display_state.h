#pragma once
// A two-layer bar for a value that falls and rises (health): the layer on
// the side of the change moves at once, the other trails it after a delay,
// so a hit shows how much was lost and a heal how much was gained. The bar
// can fade out when nothing changes for a while, when empty or when full.
//
//   1 -> 0.4: the foreground animates to 0.4 at once; the background stays
//   at 1 for the follow delay (0.5 s), then animates to 0.4 too.
//
// The displayed fractions and timers are kept across enters.

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/effects/state_library/update_hook.h"
#include "framework/effects/state_library/value_watch.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/foundation/services/timer.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class FloatPercentageSliderDamageableDisplayState : public MonoStateComponent {
public:
    float foregroundValue() const { return foregroundValue_; }
    float backgroundValue() const { return backgroundValue_; }

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<FloatPercentageSliderDamageableDisplayState>& t);

protected:
    void OnGetVariablesFromActor() override;
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void Refresh(float ignored);
    void Increase(float percentage);
    void Decrease(float percentage);
    void CancelPendingFollows();
    void FollowForeground();
    void FollowBackground();
    void Step();
    void WriteFills();
    void WriteLayerAlphas();
    void WriteMainAlpha();
    void ReleaseWatches();

    VariableField<floatCVK> current_;
    VariableField<floatCVK> max_;
    VariableField<floatCVK> min_;
    engine::Ref<engine::CanvasGroup> mainAlphaGroup_;
    engine::Ref<engine::CanvasGroup> fgAlphaGroup_;
    engine::Ref<engine::CanvasGroup> bgAlphaGroup_;
    bool backgroundIsImageFill_ = false;
    engine::Ref<engine::Slider> backgroundSlider_;
    engine::Ref<engine::Image> backgroundFillImage_;
    bool foregroundIsImageFill_ = false;
    engine::Ref<engine::Slider> foregroundSlider_;
    engine::Ref<engine::Image> foregroundFillImage_;
    bool fadeOutAfterNoChange_ = false;
    Timer fadeOutAfterNoChangeTimer_;
    Timer animateTimer_;
    Timer bgAnimateTimer_;
    Timer fadeTimer_;
    bool alphaZeroAtMin_ = false;
    bool alphaZeroAtMax_ = false;

    float foregroundValue_ = 0.0f;
    float backgroundValue_ = 0.0f;
    float currentPercentage_ = 0.0f;
    float targetSliderValue_ = 0.0f;
    float startSliderValue_ = 0.0f;
    float targetBGSliderValue_ = 0.0f;
    float startBGSliderValue_ = 0.0f;
    Timer foregroundTimer_{0.5f, false};
    Timer backgroundTimer_{0.5f, false};

    ValueWatch<float> currentWatch_;
    ValueWatch<float> maxWatch_;
    ValueWatch<float> minWatch_;
    UpdateHook step_;
    UpdateHook foregroundFollow_;
    UpdateHook backgroundFollow_;
};

} // namespace kestrun
