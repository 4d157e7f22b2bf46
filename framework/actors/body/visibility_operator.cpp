#include "framework/actors/body/visibility_operator.h"

#include <algorithm>

#include "engine/core/loop/time.h"
#include "engine/core/types/type_registry.h"
#include "engine/math/mathf.h"

namespace kestrun {

using engine::Mathf;

float VisibilityOperator::OutputOf(bool appearFlow, float elapsed) const {
    if (appearFlow) return Mathf::Lerp(hiddenValue, visibleValue, showCurve.Evaluate(elapsed / showDuration));
    return Mathf::Lerp(visibleValue, hiddenValue, hideCurve.Evaluate(elapsed / hideDuration));
}

void VisibilityOperator::SetOutput() {
    const bool appear = IsAppearFlow();
    visibilityPercentage = OutputOf(appear, appear ? elapsedShowTime : elapsedHideTime);
    visibilityEvents.onOutputChanged.Invoke(visibilityPercentage);
}

void VisibilityOperator::Begin() {
    if (useDataSettings && operatorSettings) {
        const VisibilityOperatorSettings& s = *operatorSettings;
        showDuration = s.showDuration;
        hideDuration = s.hideDuration;
        showCurve = s.showCurve;
        hideCurve = s.hideCurve;
        hiddenValue = s.hiddenValue;
        visibleValue = s.visibleValue;
    }
    if (visibleAtStart) {
        SetVisible();
        visibilityEvents.onBeginVisible.Invoke();
    } else {
        SetHidden();
        visibilityEvents.onBeginHidden.Invoke();
    }
}

void VisibilityOperator::SetVisible() {
    state = State::Visible;
    elapsedShowTime = showDuration;
    elapsedHideTime = 0.0f;
    visibilityEvents.onFullVisible.Invoke();
    SetOutput();
}

void VisibilityOperator::SetHidden() {
    state = State::Hidden;
    elapsedShowTime = 0.0f;
    elapsedHideTime = hideDuration;
    visibilityEvents.onFullHidden.Invoke();
    SetOutput();
}

void VisibilityOperator::Show() {
    switch (state) {
    case State::Visible:
    case State::Appearing:
    case State::RevertingHiding: return;
    case State::Hidden:
    case State::RevertingAppear:
        state = State::Appearing;
        elapsedHideTime = 0.0f;
        break;
    case State::Hiding: state = State::RevertingHiding; break;
    }
    visibilityEvents.onStartAppearing.Invoke();
    SetIsActive(true);
    isStopped = false;
}

void VisibilityOperator::Hide() {
    switch (state) {
    case State::Hiding:
    case State::Hidden:
    case State::RevertingAppear: return;
    case State::Visible:
    case State::RevertingHiding:
        state = State::Hiding;
        elapsedShowTime = 0.0f;
        break;
    case State::Appearing: state = State::RevertingAppear; break;
    }
    visibilityEvents.onStartHiding.Invoke();
    SetIsActive(true);
    isStopped = false;
}

void VisibilityOperator::ToggleVisibility() {
    if (state == State::Visible || state == State::Appearing || state == State::RevertingHiding) Hide();
    else Show();
}

void VisibilityOperator::CompleteCurrent() {
    if (IsAppearFlow()) elapsedShowTime = showDuration;
    else elapsedHideTime = hideDuration;
    SetOutput();
}

void VisibilityOperator::SetIsActive(bool active) {
    if (active == isActive) return;
    isActive = active;
    onActiveStatusChanged.Invoke(active);
}

void VisibilityOperator::SetElapsedShowTime(float seconds) {
    elapsedShowTime = seconds;
    if (IsAppearFlow()) SetOutput();
}

void VisibilityOperator::SetElapsedHideTime(float seconds) {
    elapsedHideTime = seconds;
    if (!IsAppearFlow()) SetOutput();
}

void VisibilityOperator::SetVisibilityPercentage(float value) {
    visibilityPercentage = value;
    const bool appear = IsAppearFlow();
    const float duration = appear ? showDuration : hideDuration;
    if (duration <= 0.0f) return;
    // The output runs from the flow's start value to its end value as the
    // elapsed time grows; bisect for the time that gives value.
    float low = 0.0f, high = duration;
    const bool rising = OutputOf(appear, duration) >= OutputOf(appear, 0.0f);
    for (int i = 0; i < 32; ++i) {
        const float mid = 0.5f * (low + high);
        if ((OutputOf(appear, mid) < value) == rising) low = mid;
        else high = mid;
    }
    (appear ? elapsedShowTime : elapsedHideTime) = 0.5f * (low + high);
}

bool VisibilityOperator::Update() {
    if (!isActive) return false;
    if (isStopped) {
        SetIsActive(false);
        return false;
    }
    if (state == State::Visible || state == State::Hidden) {
        isStopped = true;
        return false;
    }
    const float dt = isUnscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    switch (state) {
    case State::Appearing: elapsedShowTime = std::min(elapsedShowTime + dt, showDuration); break;
    case State::Hiding: elapsedHideTime = std::min(elapsedHideTime + dt, hideDuration); break;
    case State::RevertingHiding: elapsedHideTime = std::max(elapsedHideTime - dt, 0.0f); break;
    case State::RevertingAppear: elapsedShowTime = std::max(elapsedShowTime - dt, 0.0f); break;
    default: break;
    }
    SetOutput();
    if (visibilityPercentage == hiddenValue) {
        state = State::Hidden;
        visibilityEvents.onFullHidden.Invoke();
    } else if (visibilityPercentage == visibleValue) {
        state = State::Visible;
        visibilityEvents.onFullVisible.Invoke();
    }
    return true;
}

void VisibilityOperatorSettings::Describe(engine::TypeBuilder<VisibilityOperatorSettings>& t) {
    using S = VisibilityOperatorSettings;
    t.Base<engine::DataAsset>()
        .Field<&S::showDuration>("showDuration")
        .Field<&S::hideDuration>("hideDuration")
        .Field<&S::showCurve>("showCurve")
        .Field<&S::hideCurve>("hideCurve")
        .Field<&S::hiddenValue>("hiddenValue")
        .Field<&S::visibleValue>("visibleValue");
}

void VisibilityEvents::Describe(engine::TypeBuilder<VisibilityEvents>& t) {
    using E = VisibilityEvents;
    t.Field<&E::onFullVisible>("onFullVisible")
        .Field<&E::onFullHidden>("onFullHidden")
        .Field<&E::onStartAppearing>("onStartAppearing")
        .Field<&E::onStartHiding>("onStartHiding")
        .Field<&E::onBeginVisible>("onBeginVisible")
        .Field<&E::onBeginHidden>("onBeginHidden")
        .Field<&E::onOutputChanged>("onOutputChanged");
}

void VisibilityOperator::Describe(engine::TypeBuilder<VisibilityOperator>& t) {
    using V = VisibilityOperator;
    t.Implements<IVisibilityOperator>()
        .Field<&V::isUnscaledTime>("isUnscaledTime")
        .Field<&V::state>("state")
        .Field<&V::isStopped>("isStopped")
        .Field<&V::visibleAtStart>("visibleAtStart")
        .Field<&V::isActive>("isActive")
        .Field<&V::visibilityPercentage>("visibilityPercentage")
        .Field<&V::useDataSettings>("useDataSettings")
        .Field<&V::operatorSettings>("operatorSettings")
        .Field<&V::showDuration>("showDuration")
        .Field<&V::hideDuration>("hideDuration")
        .Field<&V::showCurve>("showCurve")
        .Field<&V::hideCurve>("hideCurve")
        .Field<&V::hiddenValue>("hiddenValue")
        .Field<&V::visibleValue>("visibleValue")
        .Field<&V::elapsedShowTime>("elapsedShowTime")
        .Field<&V::elapsedHideTime>("elapsedHideTime")
        .Field<&V::onActiveStatusChanged>("onActiveStatusChanged")
        .Field<&V::visibilityEvents>("visibilityEvents");
}

void RegisterVisibilityOperatorTypes() {
    engine::RegisterEnum<VisibilityOperator::State>({{"Visible", 0},
                                                     {"Hiding", 1},
                                                     {"Appearing", 2},
                                                     {"Hidden", 3},
                                                     {"RevertingAppear", 4},
                                                     {"RevertingHiding", 5}},
                                                    "VisibilityOperator.State");
    engine::RegisterType<VisibilityOperatorSettings>();
    engine::RegisterType<VisibilityEvents>();
    engine::RegisterType<VisibilityOperator>();
}

} // namespace kestrun
