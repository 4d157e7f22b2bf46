#pragma once
// The record a delegated set hands to its change delegators and returns.
// Each variable owns exactly one and every delegated set overwrites it, so
// a caller that wants to keep an outcome copies the fields before the next
// delegated set of that variable. Delegators may write ShouldChange and
// FinalValue; they must not keep the record.

#include <string>

#include "framework/variables/core/variable_fwd.h"

namespace kestrun {

template <class T>
class VariableDelegateResult {
public:
    IVariable<T>* Variable = nullptr;
    bool HasTag = false;
    std::string Tag;
    T OldValue{};
    // What the caller asked for.
    T NewValue{};
    // False after the delegators: the change is refused.
    bool ShouldChange = false;
    // What will be stored.
    T FinalValue{};
};

} // namespace kestrun
