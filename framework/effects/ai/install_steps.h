#pragma once
// The one installer of the AI and character presets: each entry in the
// order given, by its own install operation.
//
//   InstallEntries(blackboard, _a, _b, _tags, _list);
//
// A single entry installs with no override value and leaves a present key
// alone (unless CanOverrideWhenExists); a list or tag-set entry always
// writes its collection. A single entry whose variable is left holding no
// collection or handler (none authored) is given an empty one, so every
// state that shares the variable shares one object.

#include <memory>
#include <type_traits>

#include "framework/fields/create_fields/variable_create_field.h"

namespace kestrun {

namespace install_detail {

// Whether a fresh value can stand for none: a shared, default-constructible object.
template <class T>
constexpr bool kGivesEmpty = false;
template <class T>
constexpr bool kGivesEmpty<std::shared_ptr<T>> = std::is_default_constructible_v<T>;

template <class Field>
void GiveEmptyIfNone(IVariableBlackboard& blackboard, const Field& field) {
    using Held = std::remove_cvref_t<decltype(field.InitialValue)>;
    if constexpr (kGivesEmpty<Held>) {
        std::shared_ptr<IVariable<Held>> variable;
        if (field.Key && field.Key->TryGet(&blackboard, variable) && variable->Value() == nullptr)
            variable->SetValue(std::make_shared<typename Held::element_type>());
    }
}

template <class Field>
void InstallEntry(IVariableBlackboard& blackboard, const Field& field) {
    if constexpr (requires { field.InstallVariableTo(blackboard); }) {
        field.InstallVariableTo(blackboard);
    } else {
        field.InstallVariableTo(blackboard, false, {});
        GiveEmptyIfNone(blackboard, field);
    }
}

} // namespace install_detail

template <class... Fields>
void InstallEntries(IVariableBlackboard& blackboard, const Fields&... fields) {
    (install_detail::InstallEntry(blackboard, fields), ...);
}

} // namespace kestrun
