#pragma once
// The flags every variable keeps, framework or graph: delegation, import,
// saving, equalization and the lock with its event. What each flag does is
// up to the variable class.

#include "framework/variables/variable.h"

namespace kestrun {

class VariableFlags : public virtual IVariable<> {
public:
    bool AllMustBeDelegated() const override { return _allMustBeDelegated; }
    void SetAllMustBeDelegated(bool on) override { _allMustBeDelegated = on; }
    bool IsImportable() const override { return _isInjectable; }
    void SetIsImportable(bool on) override { _isInjectable = on; }
    // Stored and reported; the variable itself does nothing with it.
    bool IsSavedDynamically() const override { return _isSavedDynamically; }
    void SetIsSavedDynamically(bool on) override { _isSavedDynamically = on; }
    bool CanSendEqualizeEvents() const override { return _canSendEqualizeEvents; }
    void SetCanSendEqualizeEvents(bool on) override { _canSendEqualizeEvents = on; }
    ChangedEvent& onVariableLockChanged() override { return _onVariableLockChanged; }
    bool IsLocked() const override { return _isLocked; }
    // Raises onVariableLockChanged when the flag really changes.
    void SetIsLocked(bool locked) override;

protected:
    VariableFlags() = default;

    bool _isSavedDynamically = false;
    bool _canSendEqualizeEvents = false;
    ChangedEvent _onVariableLockChanged;
    bool _isLocked = false;
    bool _isInjectable = false;
    bool _allMustBeDelegated = false;
};

} // namespace kestrun
