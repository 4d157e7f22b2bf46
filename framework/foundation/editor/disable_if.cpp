/*
 * Checks a declared condition and reduces its two optional comparison values to one test value
 * plus a flag for equal or not equal.
 */
#include "framework/foundation/editor/disable_if.h"

#include "engine/core/diagnostics/errors.h"

namespace kestrun {

namespace {

bool IsComparable(const engine::Boxed& value) {
    // An empty box may have no type, so the pointer is tested before its fields are read.
    const engine::TypeInfo* type = value.type();
    return type != nullptr && (type->isEnum || type->primitive == engine::PrimitiveKind::Bool);
}

// The condition takes two to four properties, as its declarations allow.
std::vector<std::string> CheckedNames(std::vector<std::string> names, const char* attribute) {
    if (names.size() < 2 || names.size() > 4)
        throw engine::ArgumentError(std::string(attribute) + " takes two to four property names.");
    return names;
}

} // namespace

DisableIfBase::DisableIfBase(std::vector<std::string> names, bool andOperation, const engine::Boxed& isEqualTo,
                             const engine::Boxed& isNotEqualTo)
    : propertyNames(std::move(names)), isAndOperation(andOperation) {
    const bool hasEqual = !isEqualTo.IsNull();
    const bool hasNotEqual = !isNotEqualTo.IsNull();
    // The two flags match when both values are given or when neither is, so one comparison rejects
    // both cases.
    if (hasEqual == hasNotEqual) throw engine::ArgumentError(kExactlyOneError);
    testValue = hasEqual ? isEqualTo : isNotEqualTo;
    // With isEqualTo empty and isNotEqualTo holding false, testValue becomes false and
    // disableResult is false: the field is disabled while the properties differ from false.
    disableResult = hasEqual;
    if (!IsComparable(testValue)) throw engine::ArgumentError(kValueKindError);
}

// CheckedNames runs while the base arguments are built, so a wrong name count throws before the
// comparison values are checked.
DisableIfAll::DisableIfAll(std::vector<std::string> names, const engine::Boxed& areEqualTo,
                           const engine::Boxed& areNotEqualTo)
    : DisableIfBase(CheckedNames(std::move(names), "DisableIfAll"), true, areEqualTo, areNotEqualTo) {}

DisableIfAny::DisableIfAny(std::vector<std::string> names, const engine::Boxed& areEqualTo,
                           const engine::Boxed& areNotEqualTo)
    : DisableIfBase(CheckedNames(std::move(names), "DisableIfAny"), false, areEqualTo, areNotEqualTo) {}

} // namespace kestrun
