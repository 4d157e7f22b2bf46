#pragma once
// The base of the states that report objects entering and leaving, each
// judged by an enter/exit evaluator tree:
//
//   state->SubscribeOnEnter({this, &Guard::OnSpotted});
//   for (const EnterExitDetectedInfo& info : state->DetectedInfoList()) ...
//
// A concrete state prepares its evaluator with its blackboard on enter,
// asks it on every find and loss, and on leaving asks it for the exit of
// everything still recorded (or clears it when configured to reset).

#include <vector>

#include "engine/core/types/type_builder.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/detection/evaluators/enter_exit_evaluator.h"
#include "framework/foundation/events/action.h"

namespace kestrun {

class EnterExitDetectorState : public MonoStateComponent {
public:
    using InfoAction = Action<EnterExitDetectedInfo>;

    virtual void SubscribeOnEnter(InfoAction action) = 0;
    virtual void UnsubscribeOnEnter(const InfoAction& action) = 0;
    virtual void SubscribeOnExit(InfoAction action) = 0;
    virtual void UnsubscribeOnExit(const InfoAction& action) = 0;
    virtual std::vector<EnterExitDetectedInfo>& DetectedInfoList() = 0;

    static void Describe(engine::TypeBuilder<EnterExitDetectorState>& t) { t.Base<MonoStateComponent>(); }
};

} // namespace kestrun
