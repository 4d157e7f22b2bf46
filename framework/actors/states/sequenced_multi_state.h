#pragma once
// A scene state that enters the state components of an object one after
// another, each when the previous one finishes, and finishes after the
// last, or loops:
//
//   cooldown loop:    the next pass starts _loopCooldown seconds (scaled)
//                     after the last sub-state finished
//   every-frame loop: passes start at once, at most _loopLimitPerFrame in
//                     one frame; the next one waits for the next frame
//
// In a looping sequence each sub-state is exited as it finishes, unless
// _checkoutExitStateOnStateFinished is off: then the sub-states stay
// entered until the routine before the next deferred pass exits them.
// Sub-states are gathered once, by Initialize, which also raises the
// cooldown to at least that frame's delta time.

#include <vector>

#include "engine/core/loop/routine.h"
#include "engine/core/scene/transform.h"
#include "framework/actors/states/multi_state_component.h"

namespace kestrun {

class SequencedMultiState : public MonoStateComponent, public IInitializedSubState {
public:
    bool IsInitialized() const override { return isInitialized_; }
    void Initialize(IScriptableObjectPool* pool) override;
    std::string Description() const override {
        return "Enters the states of an object one after another, finishing or looping after the last.";
    }

    const std::vector<ActorStateRef>& InstanceStates() const { return instanceStates_; }
    int CurrentStateIndex() const { return currentStateIndex_; }
    float LoopCooldown() const { return loopCooldown_; }
    void SetTransformToGetStates(engine::Transform* where) { transformToGetStates_ = where; }
    void SetLooping(bool on) { looping_ = on; }
    void SetCheckoutExitStateOnStateFinished(bool on) { checkoutExitStateOnStateFinished_ = on; }
    void SetLoopEveryFrame(bool on, int limitPerFrame) {
        loopEveryFrame_ = on;
        loopLimitPerFrame_ = limitPerFrame;
    }
    void SetLoopCooldown(float seconds) { loopCooldown_ = seconds; }

    static void Describe(engine::TypeBuilder<SequencedMultiState>& t);

protected:
    void OnRecursiveDataUpdate(IMainBehaviour* main) override;
    void OnAnyEnter() override;
    void OnAnyExit() override;

private:
    void CheckoutCurrentState();
    // Counts the finished sub-state and exits it when the loop says so.
    void AdvancePast(IActorState* finished);
    void OnSubStateFinish(IActorState* state);
    void ExitRunningStatesUnlessExitedOnFinish();
    engine::Routine UpdateNextFrame();
    engine::Routine UpdateAfterCooldown();

    engine::Ref<engine::Transform> transformToGetStates_;
    bool looping_ = false;
    bool checkoutExitStateOnStateFinished_ = true;
    bool loopEveryFrame_ = false;
    int loopLimitPerFrame_ = 1;
    float loopCooldown_ = 0.5f;
    std::vector<ActorStateRef> instanceStates_;
    int currentStateIndex_ = 0;
    int loopCountInFrame_ = 0;
    int lastUpdatedFrame_ = 0;
    engine::WaitForSeconds waitForLoopCooldown_;
    engine::RoutineHandle routine_;
    bool isInitialized_ = false;
};

} // namespace kestrun
