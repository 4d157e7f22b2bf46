#pragma once
// Graph tasks that read the game's state into graph parameters, and the
// rewarded-video request:
//
//   GetBlackboardVariable  SetValue := the variable object (not its value) that
//                          the global blackboard Blackboard holds under VariableKey
//   GetTime                TimeValue := the scaled game time
//   SetBoolValue           Target := Value (a constant or another graph bool); a
//                          grant carried into a level attempt is consumed this way
//   RequestRV              one rewarded video for RVPlacement; then RVSucceed :=
//                          rewarded, the graph event RVClosedEvent, the native ad closed
//
//   {"class": "RequestRV", "fields": {"RVPlacement": {"value": "RV_Request_Extra_Rope_Endgame"},
//    "RVSucceed": {"name": "rewarded"}, "RVClosedEvent": {"value": "RVClosed"}}}
//
// RequestRV goes through RewardedVideoProxy, so the reward is granted only
// when a video was watched to its reward; without an ad layer it reports
// no reward at once. The four ad signals are kept for the ad layer's
// wiring and not used here.

#include <memory>
#include <string>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/graph/blackboard_param.h"
#include "engine/graph/graph_object.h"
#include "engine/graph/graph_task.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/variables/keys/custom_variable_key.h"

namespace game {

class GetBlackboardVariable : public engine::ActionTask {
public:
    engine::Ref<kestrun::BlackboardKey> Blackboard;
    engine::Ref<kestrun::CustomVariableKey<>> VariableKey;
    engine::BlackboardParam<engine::GraphObject> SetValue;

    static void Describe(engine::TypeBuilder<GetBlackboardVariable>& t);

protected:
    void OnExecute() override;
};

class GetTime : public engine::ActionTask {
public:
    engine::BlackboardParam<float> TimeValue;

    static void Describe(engine::TypeBuilder<GetTime>& t);

protected:
    void OnExecute() override;
};

class SetBoolValue : public engine::ActionTask {
public:
    engine::BlackboardParam<bool> Target;
    engine::BlackboardParam<bool> Value;

    std::string InfoText() const override { return Target.ParameterText() + " = " + Value.ParameterText(); }

    static void Describe(engine::TypeBuilder<SetBoolValue>& t);

protected:
    void OnExecute() override;
};

class RequestRV : public engine::ActionTask {
public:
    engine::BlackboardParam<std::string> RVPlacement;
    engine::Ref<kestrun::BaseEventSignalContainer> RequestRVSignal;
    engine::Ref<kestrun::BaseEventSignalContainer> RVFailedToDisplaySignal;
    engine::Ref<kestrun::BaseEventSignalContainer> RVHiddenSignal;
    engine::Ref<kestrun::BaseEventSignalContainer> RVReceivedRewardSignal;
    engine::BlackboardParam<bool> RVSucceed;
    engine::BlackboardParam<std::string> RVClosedEvent;

    ~RequestRV() override;
    std::string InfoText() const override { return "Request RV " + RVPlacement.ParameterText(); }

    static void Describe(engine::TypeBuilder<RequestRV>& t);

protected:
    void OnExecute() override;
    void OnStop() override;

private:
    void OnVideoEnded(bool rewarded);

    // Lets a late answer of the ad layer find out that this request is over.
    std::shared_ptr<RequestRV*> pending_;
};

} // namespace game
