#pragma once
// An actor whose begin and stop are a fixed sequence of state slots:
//
//   initialize: [always-before-initialize] initialize [always]
//   begin:      beginning --finish--> running, then the running states
//   stop:       initialize, beginning, running exited; stopping entered
//
// A stopping state that finishes at once returns the object to its pool
// and/or deactivates it before the running states are exited; one that
// finishes later only returns it to its pool.

#include "framework/actors/core/mains/actor.h"
#include "framework/foundation/services/frame_events.h"
#include "framework/foundation/services/update_behaviour.h"

namespace kestrun {

class ZidazizActor : public Actor,
                     public IUpdateBehaviour,
                     public IFixedUpdateBehaviour,
                     public ILateUpdateBehaviour {
public:
    void SubscribeOnUpdate(Action<> action) override;
    void UnsubscribeOnUpdate(const Action<>& action) override;
    void SubscribeOnFixedUpdate(Action<> action) override;
    void UnsubscribeOnFixedUpdate(const Action<>& action) override;
    void SubscribeOnLateUpdate(Action<> action) override;
    void UnsubscribeOnLateUpdate(const Action<>& action) override;
    void Begin() override;
    void Stop() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    // --- authored set-up (content sets the fields; these are for code)
    StateField& initializeState() { return initializeState_; }
    StateField& beginningState() { return beginningState_; }
    StateField& runningState() { return runningState_; }
    StateField& stoppingState() { return stoppingState_; }
    StateField& alwaysState() { return alwaysState_; }
    StateField& alwaysBeforeInitializeState() { return alwaysBeforeInitializeState_; }
    void SetAlwaysOptions(bool useAlways, bool beforeInitialize) {
        useAlwaysState_ = useAlways;
        useAlwaysBeforeInitialize_ = beforeInitialize;
    }
    void SetStopOptions(bool returnPool, bool setActiveFalse) {
        stopMeansReturnPool_ = returnPool;
        stopMeansSetActiveFalse_ = setActiveFalse;
    }
    bool ShowAlwaysState() const { return useAlwaysState_; }
    bool ShowAlwaysAndBeforeInitializeAlways() const { return useAlwaysState_ && useAlwaysBeforeInitialize_; }

    static void Describe(engine::TypeBuilder<ZidazizActor>& t);

protected:
    void InitializeAction() override;
    void FinishAction() override;
    void OnUpdateDataRecursively() override;

private:
    FrameEvents frameEvents_;
    bool BothAlways() const { return useAlwaysState_ && useAlwaysBeforeInitialize_; }
    void OnBeginningFinish(IActorState* state);
    void OnStoppingFinish(IActorState* state);
    void EnterRunning();
    void ReturnToPool();

    bool useAlwaysState_ = false;
    bool useAlwaysBeforeInitialize_ = false;
    StateField alwaysBeforeInitializeState_;
    StateField alwaysState_;
    StateField initializeState_;
    StateField beginningState_;
    StateField runningState_;
    StateField stoppingState_;
    bool stopMeansReturnPool_ = false;
    bool stopMeansSetActiveFalse_ = false;
    bool beginAtStart_ = false;
};

} // namespace kestrun
