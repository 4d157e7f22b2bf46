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

#include "engine/core/object.h"
#include "engine/core/type_builder.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "framework/actors/core/mono_state_component.h"
#include "framework/effects/state_library/update_hook.h"
#include "framework/effects/state_library/value_watch.h"
#include "framework/fields/variable_field.h"
#include "framework/foundation/services/timer.h"
#include "framework/variables/scalar_keys.h"

namespace kestrun {

class FloatPercentageSliderDamageableDisplayState : public MonoStateComponent {
public:
    float foregroundValue() const { return _foregroundValue; }
    float backgroundValue() const { return _backgroundValue; }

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

    VariableField<floatCVK> _current;
    VariableField<floatCVK> _max;
    VariableField<floatCVK> _min;
    engine::Ref<engine::CanvasGroup> _mainAlphaGroup;
    engine::Ref<engine::CanvasGroup> _fgAlphaGroup;
    engine::Ref<engine::CanvasGroup> _bgAlphaGroup;
    bool _backgroundIsImageFill = false;
    engine::Ref<engine::Slider> _backgroundSlider;
    engine::Ref<engine::Image> _backgroundFillImage;
    bool _foregroundIsImageFill = false;
    engine::Ref<engine::Slider> _foregroundSlider;
    engine::Ref<engine::Image> _foregroundFillImage;
    bool _fadeOutAfterNoChange = false;
    Timer _fadeOutAfterNoChangeTimer;
    Timer _animateTimer;
    Timer _bgAnimateTimer;
    Timer _fadeTimer;
    bool _alphaZeroAtMin = false;
    bool _alphaZeroAtMax = false;

    float _foregroundValue = 0.0f;
    float _backgroundValue = 0.0f;
    float _currentPercentage = 0.0f;
    float _targetSliderValue = 0.0f;
    float _startSliderValue = 0.0f;
    float _targetBGSliderValue = 0.0f;
    float _startBGSliderValue = 0.0f;
    Timer _foregroundTimer{0.5f, false};
    Timer _backgroundTimer{0.5f, false};

    ValueWatch<float> currentWatch_;
    ValueWatch<float> maxWatch_;
    ValueWatch<float> minWatch_;
    UpdateHook step_;
    UpdateHook foregroundFollow_;
    UpdateHook backgroundFollow_;
};

} // namespace kestrun
