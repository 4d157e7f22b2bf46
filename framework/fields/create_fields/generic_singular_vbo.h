#pragma once
// An overrider of one variable: its create field installs into the
// blackboard that applies its overrides (a present key is left alone
// unless the field CanOverrideWhenExists). The typed overriders are
// one-line subclasses that fix the key and value types.

#include "engine/core/types/type_builder.h"
#include "framework/blackboards/core/base_variable_blackboard.h"
#include "framework/blackboards/overriders/variable_blackboard_overrider.h"
#include "framework/foundation/base/generic_type_name.h"
#include "framework/fields/create_fields/variable_create_field.h"

namespace kestrun {

template <class TKey, class TValue>
class GenericSingularVBO : public VariableBlackboardOverrider {
public:
    using Field = VariableCreateField<TKey, TValue>;

    using VariableBlackboardOverrider::ApplyOverrides;
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override { field_.InstallVariableTo(blackboard, false, TValue{}); }

    Field& CreateField() { return field_; }
    const Field& CreateField() const { return field_; }

    static void Describe(engine::TypeBuilder<GenericSingularVBO>& t) {
        t.template Base<VariableBlackboardOverrider>().template Field<&GenericSingularVBO::field_>(
            "_field", engine::FieldAccess::Private);
        t.info().fullName = GenericFullName<TKey, TValue>("GenericSingularVBO");
    }

private:
    Field field_;
};

} // namespace kestrun
