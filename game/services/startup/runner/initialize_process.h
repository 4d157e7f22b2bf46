#pragma once
// A start-up process: a data asset the start-up runner loads from
// "InitializeProcesses", orders by priority and runs one at a time, waiting
// for each until it reports finished or its time-out (unscaled seconds)
// runs out.
//
//   {"type": "InitializeAdjustProcess", "fields": {"_priority": 1, "_processTimeOut": 15, "_isEnabled": true, ...}}
//
//   class MyProcess : public InitializeProcess {
//       void OnProcess() override { Start(); TryNotifyFinished(); }   // now or later
//   };
//
// Process() runs it (a disabled one logs that it is not enabled and never
// finishes); TryNotifyFinished() reports the run finished once: the log
// line "INIT PROCESS FINISH : <name>", IsFinished(), then onFinished. A
// process reports through the start-up blackboard the runner hands it in
// Blackboard() (possibly none) and through event assets.
//
// A process that throws is given up by whoever runs it: ReleaseAfterFailure()
// writes what the process reports with its "not initialised" values and
// reports it finished, so nothing stays waiting for it.

#include "engine/core/objects/data_asset.h"
#include "engine/core/objects/interface_ref.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/events/action.h"
#include "framework/foundation/events/multicast_action.h"
#include "framework/variables/core/variable_blackboard.h"

namespace game {

class InitializeProcess : public engine::DataAsset {
public:
    static constexpr float kDefaultTimeOut = 15.0f;

    int Priority() const { return priority_; }
    // 0 or less: the runner does not wait for it.
    float ProcessTimeOut() const { return processTimeOut_; }
    bool IsEnabled() const { return isEnabled_; }
    bool IsFinished() const { return isFinished_; }
    kestrun::IVariableBlackboard* Blackboard() const { return blackboard_.get(); }
    void SetBlackboard(kestrun::IVariableBlackboard* blackboard) { blackboard_ = blackboard; }

    void SubscribeOnFinished(kestrun::Action<InitializeProcess*> callback) {
        onFinished_.Subscribe(std::move(callback));
    }
    void UnsubscribeOnFinished(const kestrun::Action<InitializeProcess*>& callback) {
        onFinished_.Unsubscribe(callback);
    }

    void Process();
    void TryNotifyFinished();
    void ReleaseAfterFailure();

    // --- authored settings, for content made in code
    void SetPriority(int priority) { priority_ = priority; }
    void SetProcessTimeOut(float seconds) { processTimeOut_ = seconds; }
    void SetEnabled(bool enabled) { isEnabled_ = enabled; }

    static void Describe(engine::TypeBuilder<InitializeProcess>& t);

protected:
    // The process's own work; it reports finished now or later.
    virtual void OnProcess() = 0;
    // Writes its report variables and raises its events as "not
    // initialised"; nothing by default.
    virtual void OnReleaseAfterFailure() {}

private:
    int priority_ = 0;
    float processTimeOut_ = kDefaultTimeOut;
    bool isEnabled_ = true;
    bool isFinished_ = false;
    kestrun::MulticastAction<InitializeProcess*> onFinished_;
    engine::InterfaceRef<kestrun::IVariableBlackboard> blackboard_;
};

} // namespace game
