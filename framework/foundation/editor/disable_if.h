#pragma once
// Disabling conditions for inspector fields: grey a field out while named
// properties equal (or differ from) a bool or enumeration value.
//
//   DisableIf byFlag("_useDefault", engine::Boxed::Of(true));        // equal to true
//   DisableIfAny byMode({"_a", "_b"}, {}, engine::Boxed::Of(Mode::Off)); // not equal
//
// Exactly one of the two comparison values must be given (a null box counts
// as not given), and it must be a bool or an enumeration value; anything
// else is a fault of the declaring code and throws engine::ArgumentError.
// How the tooling evaluates the condition against the properties is its own
// business: the attributes only carry the data.

#include <string>
#include <vector>

#include "engine/core/types/boxed.h"
#include "framework/foundation/editor/combinable_property_attribute.h"

namespace kestrun {

class DisableIfBase : public CombinablePropertyAttribute {
public:
    static constexpr const char* kExactlyOneError = "Must specify exactly one of 'equalTo' or 'notEqualTo'.";
    static constexpr const char* kValueKindError =
        "Only values of bool or Enum are allowed in comparisons using DisableIf.";

    DrawerRole Role() const override { return DrawerRole::Disabler; }

    std::vector<std::string> propertyNames;
    engine::Boxed testValue;
    // True: disabled when the properties equal testValue; false: when they differ.
    bool disableResult = false;
    // And-combination of the properties (else or).
    bool isAndOperation = true;

protected:
    DisableIfBase(std::vector<std::string> names, bool andOperation, const engine::Boxed& isEqualTo,
                  const engine::Boxed& isNotEqualTo);
};

class DisableIf final : public DisableIfBase {
public:
    DisableIf(std::string propertyName, const engine::Boxed& isEqualTo, const engine::Boxed& isNotEqualTo = {})
        : DisableIfBase({std::move(propertyName)}, true, isEqualTo, isNotEqualTo) {}
};

// Two to four properties, all of which must match.
class DisableIfAll final : public DisableIfBase {
public:
    DisableIfAll(std::vector<std::string> names, const engine::Boxed& areEqualTo,
                 const engine::Boxed& areNotEqualTo = {});
};

// Two to four properties, any of which may match.
class DisableIfAny final : public DisableIfBase {
public:
    DisableIfAny(std::vector<std::string> names, const engine::Boxed& areEqualTo,
                 const engine::Boxed& areNotEqualTo = {});
};

} // namespace kestrun
