#pragma once
// A scene state that enters every other state component on its own object
// together and finishes when each has reported finishing in this run. The
// states are gathered once, by Initialize; none gathered finishes on enter.
// Sub-states stay entered until the composite exits.

#include <vector>

#include "framework/actors/states/multi_state_component.h"

namespace kestrun {

class SceneObjectMultiState : public MonoStateComponent, public IInitializedSubState {
public:
    bool IsInitialized() const override { return isInitialized_; }
    void Initialize(IScriptableObjectPool* pool) override;
    std::string Description() const override {
        return "Enters every state on its object and finishes when all of them have finished.";
    }

    const std::vector<ActorStateRef>& InstanceStates() const { return instanceStates_; }

    static void Describe(engine::TypeBuilder<SceneObjectMultiState>& t) { t.Base<MonoStateComponent>(); }

protected:
    void OnRecursiveDataUpdate(IMainBehaviour* main) override;
    void OnAnyEnter() override;
    void OnAnyExit() override;

private:
    void OnSubStateFinish(IActorState* state);

    std::vector<ActorStateRef> instanceStates_;
    int finishCount_ = 0;
    bool isInitialized_ = false;
};

} // namespace kestrun
