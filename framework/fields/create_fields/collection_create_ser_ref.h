#pragma once
// The create field whose initial value is a polymorphic object: the value
// type is a shared class (std::shared_ptr<Base>), and the stored form keeps
// the concrete class of the authored object. Everything else is the common
// create field's, step for step.

#include <memory>
#include "framework/foundation/base/generic_type_name.h"
#include "framework/fields/create_fields/variable_create_field.h"

namespace kestrun {

template <class TVariableKey, class TValue>
struct VariableCreateFieldSerRef : VariableCreateField<TVariableKey, TValue> {
    static_assert(create_field::IsSharedObject<TValue>::value,
                  "the initial value is a shared object");

    static void Describe(engine::TypeBuilder<VariableCreateFieldSerRef>& t) {
        t.ValueType().template Base<VariableCreateField<TVariableKey, TValue>>();
        t.info().fullName = GenericFullName<TVariableKey, TValue>("VariableCreateFieldSerRef");
    }
};

} // namespace kestrun
