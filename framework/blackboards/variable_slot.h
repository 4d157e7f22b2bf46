#pragma once
// One variable filed in a blackboard, with the typed view that typed
// lookups hand out: the first typed Get of the value type makes a
// std::shared_ptr<IVariable<T>> sharing the variable and keeps it, so the
// next ones answer it without a cast. Replacing the variable drops it.

#include <memory>
#include <utility>

#include "framework/variables/variable.h"
#include "framework/variables/variable_blackboard.h"

namespace kestrun {

class VariableSlot {
public:
    VariableSlot() = default;
    explicit VariableSlot(std::shared_ptr<IVariable<>> variable) : _variable(std::move(variable)) {}
    VariableSlot(const VariableSlot& other) : _variable(other._variable) {}
    VariableSlot(VariableSlot&& other) noexcept
        : _variable(std::move(other._variable)), _kind(std::exchange(other._kind, nullptr)),
          _holder(std::exchange(other._holder, nullptr)) {}
    VariableSlot& operator=(VariableSlot other) noexcept {
        std::swap(_variable, other._variable);
        std::swap(_kind, other._kind);
        std::swap(_holder, other._holder);
        return *this;
    }
    ~VariableSlot() { Release(); }

    const std::shared_ptr<IVariable<>>& Variable() const { return _variable; }
    IVariable<>* get() const { return _variable.get(); }
    void Replace(std::shared_ptr<IVariable<>> variable) {
        Release();
        _variable = std::move(variable);
    }

    // The value type whose typed view is kept, if any.
    const VariableValueKind* HolderKind() const { return _kind; }
    // The kept std::shared_ptr<IVariable<T>> of kind's T, or null when the
    // variable holds another value type.
    const void* TypedHolder(const VariableValueKind& kind) {
        if (_kind == &kind) return _holder;
        return MakeHolder(kind);
    }

private:
    const void* MakeHolder(const VariableValueKind& kind);
    void Release() {
        if (_holder != nullptr) _kind->destroyHolder(_holder);
        _kind = nullptr;
        _holder = nullptr;
    }

    std::shared_ptr<IVariable<>> _variable;
    const VariableValueKind* _kind = nullptr;
    void* _holder = nullptr;
};

} // namespace kestrun
