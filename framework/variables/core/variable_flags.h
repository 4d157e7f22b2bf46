#pragma once
// The flags every variable keeps, framework or graph: delegation, import,
// saving, equalization and the lock with its event. What each flag does is
// up to the variable class.

#include "framework/variables/core/variable.h"

namespace kestrun {

class VariableFlags : public virtual IVariable<> {
public:
    bool AllMustBeDelegated() const override { return allMustBeDelegated_; }
    void SetAllMustBeDelegated(bool on) override { allMustBeDelegated_ = on; }
    bool IsImportable() const override { return isInjectable_; }
    void SetIsImportable(bool on) override { isInjectable_ = on; }
    // Stored and reported; the variable itself does nothing with it.
    bool IsSavedDynamically() const override { return isSavedDynamically_; }
    void SetIsSavedDynamically(bool on) override { isSavedDynamically_ = on; }
    bool CanSendEqualizeEvents() const override { return canSendEqualizeEvents_; }
    void SetCanSendEqualizeEvents(bool on) override { canSendEqualizeEvents_ = on; }
    ChangedEvent& onVariableLockChanged() override { return onVariableLockChanged_; }
    bool IsLocked() const override { return isLocked_; }
    // Raises onVariableLockChanged when the flag really changes.
    void SetIsLocked(bool locked) override;

protected:
    VariableFlags() = default;

    bool isSavedDynamically_ = false;
    bool canSendEqualizeEvents_ = false;
    ChangedEvent onVariableLockChanged_;
    bool isLocked_ = false;
    bool isInjectable_ = false;
    bool allMustBeDelegated_ = false;
};

} // namespace kestrun
