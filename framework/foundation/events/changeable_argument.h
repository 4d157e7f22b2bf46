#pragma once
// An authored override of one value: states that set several properties
// change only those marked, and pass the others through.

#include "engine/core/types/type_builder.h"

namespace kestrun {

template <class T>
struct ChangeableArgument {
    bool CanChange = false;
    T Value{};

    // Value when it may change, else inValue untouched.
    T Get(const T& inValue) const { return CanChange ? Value : inValue; }

    static void Describe(engine::TypeBuilder<ChangeableArgument>& t) {
        t.ValueType()
            .template Field<&ChangeableArgument::CanChange>("CanChange")
            .template Field<&ChangeableArgument::Value>("Value");
    }
};

} // namespace kestrun
