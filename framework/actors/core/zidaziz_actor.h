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

#include "framework/actors/core/actor.h"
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
    StateField& initializeState() { return _initializeState; }
    StateField& beginningState() { return _beginningState; }
    StateField& runningState() { return _runningState; }
    StateField& stoppingState() { return _stoppingState; }
    StateField& alwaysState() { return _alwaysState; }
    StateField& alwaysBeforeInitializeState() { return _alwaysBeforeInitializeState; }
    void SetAlwaysOptions(bool useAlways, bool beforeInitialize) {
        _useAlwaysState = useAlways;
        _useAlwaysBeforeInitialize = beforeInitialize;
    }
    void SetStopOptions(bool returnPool, bool setActiveFalse) {
        _stopMeansReturnPool = returnPool;
        _stopMeansSetActiveFalse = setActiveFalse;
    }
    bool ShowAlwaysState() const { return _useAlwaysState; }
    bool ShowAlwaysAndBeforeInitializeAlways() const { return _useAlwaysState && _useAlwaysBeforeInitialize; }

    static void Describe(engine::TypeBuilder<ZidazizActor>& t);

protected:
    void InitializeAction() override;
    void FinishAction() override;
    void OnUpdateDataRecursively() override;

private:
    FrameEvents frameEvents_;
    bool BothAlways() const { return _useAlwaysState && _useAlwaysBeforeInitialize; }
    void OnBeginningFinish(IActorState* state);
    void OnStoppingFinish(IActorState* state);
    void EnterRunning();
    void ReturnToPool();

    bool _useAlwaysState = false;
    bool _useAlwaysBeforeInitialize = false;
    StateField _alwaysBeforeInitializeState;
    StateField _alwaysState;
    StateField _initializeState;
    StateField _beginningState;
    StateField _runningState;
    StateField _stoppingState;
    bool _stopMeansReturnPool = false;
    bool _stopMeansSetActiveFalse = false;
    bool _beginAtStart = false;
};

} // namespace kestrun
