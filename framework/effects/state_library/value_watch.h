#pragma once
// One subscription to a variable's value changes, kept with the variable it
// was made on, so that Release takes it back from that variable even when
// the field has resolved another one since (or the state is destroyed).
//
//   watch_.Watch(value_.Variable, Action<float>(this, &FloatFlagState::OnChange));
//   watch_.Release();    // at exit and in the destroy hook

#include <memory>
#include <utility>

#include "framework/foundation/events/action.h"
#include "framework/variables/core/variable.h"

namespace kestrun {

template <class T>
class ValueWatch {
public:
    ValueWatch() = default;
    ValueWatch(const ValueWatch&) {}
    ValueWatch& operator=(const ValueWatch&) { return *this; }
    ~ValueWatch() { Release(); }

    // Nothing for a missing variable.
    void Watch(const std::shared_ptr<IVariable<T>>& variable, Action<T> action) {
        Release();
        if (!variable) return;
        variable->onVariableValueChanged().Subscribe(action);
        variable_ = variable;
        action_ = std::move(action);
    }
    void Release() {
        if (std::shared_ptr<IVariable<T>> variable = variable_.lock())
            variable->onVariableValueChanged().Unsubscribe(action_);
        variable_.reset();
    }
    bool IsWatching() const { return !variable_.expired(); }

private:
    std::weak_ptr<IVariable<T>> variable_;
    Action<T> action_;
};

} // namespace kestrun
