#pragma once
// The placeholder state of a state field that stands for "no state": it
// runs between enter and exit and does nothing, or finishes itself at once
// when entered (an immediate empty state).

#include <string>

#include "framework/fields/states/state_field.h"
#include "framework/foundation/events/multicast_action.h"

namespace kestrun {

class ZidazizEmptyState : public IEmptyState {
public:
    ZidazizEmptyState() = default;
    ZidazizEmptyState(bool finishSelfOnEnter, std::string name)
        : finishSelfOnEnter_(finishSelfOnEnter), name_(std::move(name)) {}

    const std::string& name() const override { return name_; }
    void SetEmptyName(std::string name) override { name_ = std::move(name); }
    bool FinishSelfOnEnter() const { return finishSelfOnEnter_; }

    bool IsRunning() const override { return isRunning_; }
    bool IsFinished() const override { return isFinished_; }
    bool IsPoolableScriptableObject() const override { return false; }
    void CheckoutEnter(IMainBehaviour* main) override;
    void CheckoutExit() override;
    void CheckoutInstant(IMainBehaviour* main) override {
        CheckoutEnter(main);
        CheckoutExit();
    }
    IActorState* RealReference() override { return this; }
    void SubscribeOnStateFinish(StateAction action) override { onStateFinish_.Subscribe(std::move(action)); }
    void UnsubscribeOnStateFinish(const StateAction& action) override { onStateFinish_.Unsubscribe(action); }
    IActorState* GetPluggableInstance(IScriptableObjectPool*, ISceneObjectPoolKeeper*) override { return this; }
    void UpdateDataRecursively(IMainBehaviour*) override {}
    void HandleIfPluggableInstance() override {}

    // The maker the state fields use.
    static std::shared_ptr<IEmptyState> Make(bool finishSelfOnEnter, const std::string& name);

private:
    bool finishSelfOnEnter_ = false;
    std::string name_;
    bool isRunning_ = false;
    bool isFinished_ = false;
    MulticastAction<IActorState*> onStateFinish_;
};

} // namespace kestrun
