#pragma once
// Animates one value between a hidden and a visible value along a show and a
// hide curve, reversing halfway when asked. A plain object its owner drives:
//
//   VisibilityOperator fade;        // authored on a component
//   fade.Begin();                   // once
//   fade.Show();                    // or Hide(), ToggleVisibility()
//   fade.Update();                  // every frame; onOutputChanged carries the value
//
// Every animation ends in three updates: the one that reaches the end raises
// the full event, the next marks it stopped, the one after deactivates it.

#include <utility>

#include "engine/core/objects/data_asset.h"
#include "engine/core/types/inspector_event.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/animation_curve.h"

namespace kestrun {

class VisibilityOperatorSettings : public engine::DataAsset {
public:
    float showDuration = 0.5f;
    float hideDuration = 0.5f;
    engine::AnimationCurve showCurve = engine::AnimationCurve::Default();
    engine::AnimationCurve hideCurve = engine::AnimationCurve::Default();
    float hiddenValue = 0.0f;
    float visibleValue = 1.0f;

    static void Describe(engine::TypeBuilder<VisibilityOperatorSettings>& t);
};

struct VisibilityEvents {
    engine::InspectorEvent<> onFullVisible;
    engine::InspectorEvent<> onFullHidden;
    engine::InspectorEvent<> onStartAppearing;
    engine::InspectorEvent<> onStartHiding;
    engine::InspectorEvent<> onBeginVisible;
    engine::InspectorEvent<> onBeginHidden;
    engine::FloatEvent onOutputChanged;

    static void Describe(engine::TypeBuilder<VisibilityEvents>& t);
};

class IVisibilityOperator {
public:
    virtual ~IVisibilityOperator() = default;

    virtual void Begin() = 0;
    virtual void ToggleVisibility() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetVisible() = 0;
    virtual void SetHidden() = 0;
    virtual void CompleteCurrent() = 0;
    virtual bool IsStopped() const = 0;
    virtual void SetIsStopped(bool stopped) = 0;
    virtual bool VisibleAtStart() const = 0;
    virtual void SetVisibleAtStart(bool visible) = 0;
    virtual bool IsCompletelyVisible() const = 0;
    virtual bool IsCompletelyHidden() const = 0;
    virtual bool IsAppearing() const = 0;
    virtual bool IsDisappearing() const = 0;
    virtual bool IsDone() const = 0;
    virtual float VisibilityPercentage() const = 0;
    virtual void SetVisibilityPercentage(float value) = 0;
    virtual float ShowDuration() const = 0;
    virtual void SetShowDuration(float seconds) = 0;
    virtual float ElapsedShowTime() const = 0;
    virtual void SetElapsedShowTime(float seconds) = 0;
    virtual float HideDuration() const = 0;
    virtual void SetHideDuration(float seconds) = 0;
    virtual float ElapsedHideTime() const = 0;
    virtual void SetElapsedHideTime(float seconds) = 0;
    virtual const engine::AnimationCurve& ShowCurve() const = 0;
    virtual void SetShowCurve(engine::AnimationCurve curve) = 0;
    virtual const engine::AnimationCurve& HideCurve() const = 0;
    virtual void SetHideCurve(engine::AnimationCurve curve) = 0;
    virtual VisibilityEvents& Events() = 0;
    virtual void SetEvents(VisibilityEvents events) = 0;

    static void Describe(engine::TypeBuilder<IVisibilityOperator>& t) { t.Interface(); }
};

class VisibilityOperator : public IVisibilityOperator {
public:
    enum class State : int { Visible = 0, Hiding = 1, Appearing = 2, Hidden = 3, RevertingAppear = 4, RevertingHiding = 5 };

    bool isUnscaledTime = false;
    State state = State::Visible;
    bool isStopped = false;
    bool visibleAtStart = false;
    bool isActive = false;
    float visibilityPercentage = 0.0f;
    bool useDataSettings = true;
    engine::Ref<VisibilityOperatorSettings> operatorSettings;
    float showDuration = 0.0f;
    float hideDuration = 0.0f;
    engine::AnimationCurve showCurve = engine::AnimationCurve::Default();
    engine::AnimationCurve hideCurve = engine::AnimationCurve::Default();
    float hiddenValue = 0.0f;
    float visibleValue = 1.0f;
    float elapsedShowTime = 0.0f;
    float elapsedHideTime = 0.0f;
    engine::BoolEvent onActiveStatusChanged;
    VisibilityEvents visibilityEvents;

    void Begin() override;
    void ToggleVisibility() override;
    void Show() override;
    void Hide() override;
    void SetVisible() override;
    void SetHidden() override;
    void CompleteCurrent() override;
    // True when the animation moved this frame.
    bool Update();

    bool IsStopped() const override { return isStopped; }
    void SetIsStopped(bool stopped) override { isStopped = stopped; }
    bool VisibleAtStart() const override { return visibleAtStart; }
    void SetVisibleAtStart(bool visible) override { visibleAtStart = visible; }
    bool IsActive() const { return isActive; }
    void SetIsActive(bool active);

    bool IsCompletelyVisible() const override { return state == State::Visible; }
    bool IsCompletelyHidden() const override { return state == State::Hidden; }
    bool IsAppearing() const override { return state == State::Appearing || state == State::RevertingHiding; }
    bool IsDisappearing() const override { return state == State::Hiding || state == State::RevertingAppear; }
    bool IsDone() const override { return state == State::Visible || state == State::Hidden; }
    bool IsAppearFlow() const {
        return state == State::Visible || state == State::Appearing || state == State::RevertingAppear;
    }

    float VisibilityPercentage() const override { return visibilityPercentage; }
    // Places the current flow's elapsed time so that the output reads value
    // (found on the curve by bisection), without raising events.
    void SetVisibilityPercentage(float value) override;
    float ShowDuration() const override { return showDuration; }
    void SetShowDuration(float seconds) override { showDuration = seconds; }
    float ElapsedShowTime() const override { return elapsedShowTime; }
    void SetElapsedShowTime(float seconds) override;
    float HideDuration() const override { return hideDuration; }
    void SetHideDuration(float seconds) override { hideDuration = seconds; }
    float ElapsedHideTime() const override { return elapsedHideTime; }
    void SetElapsedHideTime(float seconds) override;
    const engine::AnimationCurve& ShowCurve() const override { return showCurve; }
    void SetShowCurve(engine::AnimationCurve curve) override { showCurve = std::move(curve); }
    const engine::AnimationCurve& HideCurve() const override { return hideCurve; }
    void SetHideCurve(engine::AnimationCurve curve) override { hideCurve = std::move(curve); }
    VisibilityEvents& Events() override { return visibilityEvents; }
    void SetEvents(VisibilityEvents events) override { visibilityEvents = std::move(events); }

    static void Describe(engine::TypeBuilder<VisibilityOperator>& t);

private:
    float OutputOf(bool appearFlow, float elapsed) const;
    void SetOutput();
};

void RegisterVisibilityOperatorTypes();

} // namespace kestrun
