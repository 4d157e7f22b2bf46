#pragma once
// A machine that activates and deactivates something through authored
// states: initial, activating, activated, deactivating, deactivated, and a
// revert state for each of the two moving ones. Which way it goes is left
// to ten decisions; the boolean form answers them from one bool variable.
//
//   initial -> activating | activated | deactivating | deactivated
//   activated -> deactivating -> deactivated -> activating -> activated
//   activating <-> revert activating (finishing: deactivated)
//   deactivating <-> revert deactivating (finishing: activated)
//
// The moving states and the revert states also end on their own finish.

#include <cstdint>
#include <memory>

#include "framework/actors/ready_made/code_wired_machine_component.h"
#include "framework/variables/key_families/scalar_keys_fwd.h"

namespace kestrun {

class ActivationStateMachineComponent : public CodeWiredMachineComponent {
public:
    static void Describe(engine::TypeBuilder<ActivationStateMachineComponent>& t);

    // --- set-up in code (tests, tools)
    StateField& ActivatedSlot() { return optActivatedState_; }
    StateField& DeactivatedSlot() { return optDeactivatedState_; }
    StateField& InitialStateSlot() { return optInitialState_; }
    StateField& RevertActivatingSlot() { return optRevertActivatingState_; }
    StateField& ActivatingSlot() { return optActivatingState_; }
    StateField& RevertDeactivatingSlot() { return optRevertDeactivatingState_; }
    StateField& DeactivatingSlot() { return optDeactivatingState_; }

protected:
    virtual bool DecideBeginDeactivate() = 0;
    virtual bool DecideBeginActivate() = 0;
    virtual bool DecideInitiallyActivating() = 0;
    virtual bool DecideInitiallyActivated() = 0;
    virtual bool DecideInitiallyDeactivated() = 0;
    virtual bool DecideInitiallyDeactivating() = 0;
    virtual bool DecideRevertActivating() = 0;
    virtual bool DecideContinueActivating() = 0;
    virtual bool DecideContinueDeactivating() = 0;
    virtual bool DecideRevertDeactivating() = 0;

    StateField& InitialSlot() override { return optInitialState_; }
    void InitializeSlots(IScriptableObjectPool* pool) override;
    void WireTransitions() override;

private:
    StateField optActivatedState_;
    StateField optDeactivatedState_;
    StateField optInitialState_;
    StateField optRevertActivatingState_;
    StateField optActivatingState_;
    StateField optRevertDeactivatingState_;
    StateField optDeactivatingState_;
};

enum class InitialActivatedShouldBeActiveMode : int32_t {
    ShouldBeActiveMeansActivated = 0,
    ShouldBeActiveMeansActivating = 1,
};

enum class InitialDeactivatedShouldBeActiveMode : int32_t {
    FalseShouldBeActiveMeansDeactivated = 0,
    FalseShouldBeActiveMeansDeactivating = 1,
};

// Every decision from one bool, b = _shouldBeActive, resolved in the
// machine's blackboard on every enter. A missing variable reads as false.
class BooleanBasedActivationStateMachineComponent : public ActivationStateMachineComponent {
public:
    void SetShouldBeActiveKey(boolCVK* key);
    void SetInitialModes(InitialActivatedShouldBeActiveMode activated, InitialDeactivatedShouldBeActiveMode deactivated) {
        initialActivatedMode_ = activated;
        initialDeactivatedMode_ = deactivated;
    }

    static void Describe(engine::TypeBuilder<BooleanBasedActivationStateMachineComponent>& t);

protected:
    void OnVariableBlackboardReceivedAtEnter() override;

    bool DecideBeginDeactivate() override { return !ShouldBeActive(); }
    bool DecideBeginActivate() override { return ShouldBeActive(); }
    bool DecideInitiallyActivating() override;
    bool DecideInitiallyActivated() override;
    bool DecideInitiallyDeactivated() override;
    bool DecideInitiallyDeactivating() override;
    bool DecideRevertActivating() override { return !ShouldBeActive(); }
    bool DecideContinueActivating() override { return ShouldBeActive(); }
    bool DecideContinueDeactivating() override { return !ShouldBeActive(); }
    bool DecideRevertDeactivating() override { return ShouldBeActive(); }

private:
    bool ShouldBeActive() const { return shouldBeActive_ != nullptr && shouldBeActive_->Value(); }

    engine::Ref<boolCVK> shouldBeActiveCVK_;
    std::shared_ptr<IVariable<bool>> shouldBeActive_;
    InitialActivatedShouldBeActiveMode initialActivatedMode_ =
        InitialActivatedShouldBeActiveMode::ShouldBeActiveMeansActivated;
    InitialDeactivatedShouldBeActiveMode initialDeactivatedMode_ =
        InitialDeactivatedShouldBeActiveMode::FalseShouldBeActiveMeansDeactivated;
};

} // namespace kestrun
