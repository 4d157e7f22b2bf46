#pragma once
// A scene state that stands in for another scene state: entering it enters
// the target, and it finishes when the target finishes. Without a target it
// finishes as soon as it is entered and touches nothing on exit.

#include "framework/actors/core/state_components/mono_state_component.h"

namespace kestrun {

class RedirectedState : public MonoStateComponent, public IInitializedSubState {
public:
    const std::string& name() const override { return MonoStateComponent::name(); }
    bool IsInitialized() const override { return isInitialized_; }
    void Initialize(IScriptableObjectPool* pool) override;
    void SetTarget(MonoStateComponent* target) { monoState_ = target; }
    bool IsNull();

    static void Describe(engine::TypeBuilder<RedirectedState>& t);

protected:
    void OnRecursiveDataUpdate(IMainBehaviour* main) override;
    void OnAnyEnter() override;
    void OnAnyExit() override;

private:
    void OnTargetFinish(IActorState* state);

    engine::Ref<MonoStateComponent> monoState_;
    bool isNull_ = false;
    bool isPreparedNull_ = false;
    bool isInitialized_ = false;
};

} // namespace kestrun
