#pragma once
// States that compare two variables at enter and store the answer in a
// bool, then finish. The compare type is a flag set: Bigger, Equal and
// Smaller each add one test; none gives false, all three true.
//
//   compareType = Bigger | Equal;     // first >= second

#include <cstdint>

#include "engine/core/containers/flag_enum.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

enum class CompareType : int32_t { None = 0, Bigger = 2, Equal = 4, Smaller = 8 };

ENGINE_FLAG_ENUM(CompareType)
constexpr bool HasFlag(CompareType set, CompareType flag) { return HasAnyFlag(set, flag); }

// The three-way comparison of first against second answers each flag.
template <class T>
bool CompareByType(const T& first, const T& second, CompareType type) {
    const int order = first < second ? -1 : (second < first ? 1 : 0);
    if (type == CompareType::Bigger) return order > 0;
    if (type == CompareType::Smaller) return order < 0;
    return order == 0;
}

template <class T>
bool CompareVariables(const T& first, const T& second, CompareType set) {
    return (HasFlag(set, CompareType::Bigger) && CompareByType(first, second, CompareType::Bigger)) ||
           (HasFlag(set, CompareType::Equal) && CompareByType(first, second, CompareType::Equal)) ||
           (HasFlag(set, CompareType::Smaller) && CompareByType(first, second, CompareType::Smaller));
}

class IntValueCompareState : public MonoStateComponent {
public:
    CompareType compareType = CompareType::None;
    VarField<boolCVK> storeVariable;
    VarField<intCVK> firstVariable;
    VarField<intCVK> secondVariable;

    bool isBigger() const { return HasFlag(compareType, CompareType::Bigger); }
    bool isEqual() const { return HasFlag(compareType, CompareType::Equal); }
    bool isSmaller() const { return HasFlag(compareType, CompareType::Smaller); }

    static void Describe(engine::TypeBuilder<IntValueCompareState>& t);

protected:
    void OnGetVariablesFromAny() override;
    void OnAnyEnter() override;
};

} // namespace kestrun
