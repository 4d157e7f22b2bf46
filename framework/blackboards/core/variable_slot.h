#pragma once
// One variable filed in a blackboard, with the typed view that typed
// lookups hand out: the first typed Get of the value type makes a
// std::shared_ptr<IVariable<T>> sharing the variable and keeps it, so the
// next ones answer it without a cast. Replacing the variable drops it.

#include <memory>
#include <utility>

#include "framework/variables/core/variable.h"
#include "framework/variables/core/variable_blackboard.h"

namespace kestrun {

class VariableSlot {
public:
    VariableSlot() = default;
    explicit VariableSlot(std::shared_ptr<IVariable<>> variable) : variable_(std::move(variable)) {}
    VariableSlot(const VariableSlot& other) : variable_(other.variable_) {}
    VariableSlot(VariableSlot&& other) noexcept
        : variable_(std::move(other.variable_)), kind_(std::exchange(other.kind_, nullptr)),
          holder_(std::exchange(other.holder_, nullptr)) {}
    VariableSlot& operator=(VariableSlot other) noexcept {
        std::swap(variable_, other.variable_);
        std::swap(kind_, other.kind_);
        std::swap(holder_, other.holder_);
        return *this;
    }
    ~VariableSlot() { Release(); }

    const std::shared_ptr<IVariable<>>& Variable() const { return variable_; }
    IVariable<>* get() const { return variable_.get(); }
    void Replace(std::shared_ptr<IVariable<>> variable) {
        Release();
        variable_ = std::move(variable);
    }

    // The value type whose typed view is kept, if any.
    const VariableValueKind* HolderKind() const { return kind_; }
    // The kept std::shared_ptr<IVariable<T>> of kind's T, or null when the
    // variable holds another value type.
    const void* TypedHolder(const VariableValueKind& kind) {
        if (kind_ == &kind) return holder_;
        return MakeHolder(kind);
    }

private:
    const void* MakeHolder(const VariableValueKind& kind);
    void Release() {
        if (holder_ != nullptr) kind_->destroyHolder(holder_);
        kind_ = nullptr;
        holder_ = nullptr;
    }

    std::shared_ptr<IVariable<>> variable_;
    const VariableValueKind* kind_ = nullptr;
    void* holder_ = nullptr;
};

} // namespace kestrun
