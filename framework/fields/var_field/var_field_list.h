#pragma once
// Several fields of one kind, resolved together, each in place.

#include <vector>

#include "engine/core/types/type_builder.h"
#include "framework/fields/var_field/var_field.h"

namespace kestrun {

template <class TVariableKey, class TValue = typename TVariableKey::ValueT>
class VarFieldList {
public:
    std::vector<VarField<TVariableKey, TValue>> List;

    // Each element resolves where it is stored, so it keeps its variable.
    void Get(IVariableBlackboard* localBlackboard) {
        for (VarField<TVariableKey, TValue>& field : List) field.Get(localBlackboard);
    }

    static void Describe(engine::TypeBuilder<VarFieldList>& t) {
        t.template Field<&VarFieldList::List>("List");
        t.info().fullName = "VarFieldList<" + engine::TypeOf<TVariableKey>().fullName + "," +
                            engine::TypeOf<TValue>().fullName + ">";
    }
};

} // namespace kestrun
