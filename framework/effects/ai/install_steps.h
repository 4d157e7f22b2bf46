#pragma once
// The install steps the AI and character presets share:
//
//   InstallEach(blackboard, _a, _b, _c);    // each single entry, in order
//   InstallHeld(blackboard, _knownMains);   // and a held collection is never null
//
// A single entry installs with no override; a collection variable left
// holding none (no authored initial value) is given an empty one, so every
// state that shares it sees the same object.

#include <memory>
#include <type_traits>

#include "framework/blackboards/base_variable_blackboard.h"
#include "framework/fields/variable_create_field.h"

namespace kestrun {

template <class... Fields>
void InstallEach(IVariableBlackboard& blackboard, const Fields&... fields) {
    (fields.InstallVariableTo(blackboard, false, {}), ...);
}

template <class Field>
void InstallHeld(IVariableBlackboard& blackboard, const Field& field) {
    using Held = std::remove_cvref_t<decltype(field.InitialValue)>;
    field.InstallVariableTo(blackboard, false, {});
    if (!field.Key) return;
    std::shared_ptr<IVariable<Held>> variable;
    field.Key->TryGet(&blackboard, variable);
    if (variable != nullptr && variable->Value() == nullptr)
        variable->SetValue(std::make_shared<typename Held::element_type>());
}

template <class... Fields>
void InstallEachHeld(IVariableBlackboard& blackboard, const Fields&... fields) {
    (InstallHeld(blackboard, fields), ...);
}

} // namespace kestrun
