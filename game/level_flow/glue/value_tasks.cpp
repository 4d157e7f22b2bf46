/*
 * Implements graph tasks that write their result into a graph parameter and then end. Three
 * complete within OnExecute; RequestRV waits for an answer from RewardedVideoProxy. It shares a
 * small token with the callback, a pointer to itself that is nulled when the request is answered,
 * restarted, stopped or destroyed, so a late answer never touches a dead task.
 */
#include "game/level_flow/glue/value_tasks.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/time.h"
#include "engine/graph/graph_owner.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "game/level_flow/results/result_services.h"
#include "game/rope/aids/rewarded_video_proxy.h"

namespace game {

// --- GetBlackboardVariable

void GetBlackboardVariable::OnExecute() {
    std::shared_ptr<kestrun::IVariable<>> variable;
    if (!Blackboard || !VariableKey) {
        engine::Debug::LogError("GetBlackboardVariable: Blackboard and VariableKey must both be set.");
    } else if (!kestrun::GlobalBlackboardKeeper::Contains(Blackboard.get())) {
        engine::Debug::LogError("GetBlackboardVariable: no global blackboard \"" + Blackboard->BlackboardID() +
                                "\" is registered.");
    } else {
        variable = kestrun::GlobalBlackboardKeeper::GetVariableBoxed(Blackboard.get(), *VariableKey);
    }
    // Written on failure too, as an empty object, so the parameter does not keep a variable from
    // an earlier run; the task still ends with success.
    SetValue.SetValue(variable ? engine::GraphObject::Of(variable) : engine::GraphObject());
    EndAction(true);
}

void GetBlackboardVariable::Describe(engine::TypeBuilder<GetBlackboardVariable>& t) {
    t.Base<engine::ActionTask>()
        .Field<&GetBlackboardVariable::Blackboard>("Blackboard")
        .Field<&GetBlackboardVariable::VariableKey>("VariableKey")
        .Field<&GetBlackboardVariable::SetValue>("SetValue");
}

// --- GetTime

void GetTime::OnExecute() {
    TimeValue.SetValue(engine::Time::time());
    EndAction(true);
}

void GetTime::Describe(engine::TypeBuilder<GetTime>& t) {
    t.Base<engine::ActionTask>().Field<&GetTime::TimeValue>("TimeValue");
}

// --- SetBoolValue

void SetBoolValue::OnExecute() {
    Target.SetValue(Value.Value());
    EndAction(true);
}

void SetBoolValue::Describe(engine::TypeBuilder<SetBoolValue>& t) {
    t.Base<engine::ActionTask>().Field<&SetBoolValue::Target>("Target").Field<&SetBoolValue::Value>("Value");
}

// --- RequestRV

RequestRV::~RequestRV() {
    if (pending_) *pending_ = nullptr;
}

void RequestRV::OnExecute() {
    // Cancels the previous request before its token is replaced, so only the newest one can
    // answer.
    if (pending_) *pending_ = nullptr;
    // The token must exist before ShowRV, since the answer can arrive during that call.
    pending_ = std::make_shared<RequestRV*>(this);
    // The callback holds only a weak reference, so the token goes away with the task or its stop.
    std::weak_ptr<RequestRV*> request = pending_;
    RewardedVideoProxy::ShowRV(
        [request](bool rewarded) {
            std::shared_ptr<RequestRV*> alive = request.lock();
            if (!alive || *alive == nullptr) return;
            // The pointer is taken out and the token nulled before the answer is handled, so a
            // second answer to the same request is ignored.
            RequestRV* self = *alive;
            *alive = nullptr;
            self->OnVideoEnded(rewarded);
        },
        RVPlacement.Value());
}

void RequestRV::OnVideoEnded(bool rewarded) {
    // Stored before the event is sent, so a graph reacting to RVClosedEvent already reads the new
    // result. An empty event name sends nothing.
    RVSucceed.SetValue(rewarded);
    const std::string closed = RVClosedEvent.Value();
    if (engine::GraphOwner* receiver = owner(); receiver != nullptr && !closed.empty()) receiver->SendEvent(closed);
    if (IResultAds* ads = ResultServices::Ads()) ads->CloseNativeAd();
    EndAction(true);
}

// A stopped request ignores the video's later answer.
void RequestRV::OnStop() {
    if (pending_) *pending_ = nullptr;
    pending_.reset();
}

void RequestRV::Describe(engine::TypeBuilder<RequestRV>& t) {
    t.Base<engine::ActionTask>()
        .Field<&RequestRV::RVPlacement>("RVPlacement")
        .Field<&RequestRV::RequestRVSignal>("RequestRVSignal")
        .Field<&RequestRV::RVFailedToDisplaySignal>("RVFailedToDisplaySignal")
        .Field<&RequestRV::RVHiddenSignal>("RVHiddenSignal")
        .Field<&RequestRV::RVReceivedRewardSignal>("RVReceivedRewardSignal")
        .Field<&RequestRV::RVSucceed>("RVSucceed")
        .Field<&RequestRV::RVClosedEvent>("RVClosedEvent");
}

} // namespace game
