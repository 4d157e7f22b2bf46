#pragma once
// Overriders that write one whole list by value: set-or-create with the
// overrider's own list object, so the variable and the overrider then share
// that list (an item added through the variable shows in the overrider),
// also when the key was already present.
// A missing key writes nothing.

#include <type_traits>

#include "engine/core/types/boxed.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/blackboards/core/base_variable_blackboard.h"
#include "framework/blackboards/typed_overriders/entry_list_overriders.h"
#include "framework/blackboards/overriders/variable_blackboard_overrider.h"
#include "framework/foundation/base/generic_type_name.h"
#include "framework/variables/collections/collection_key_classes.h"

namespace kestrun {

// TKey is a key of a list (std::shared_ptr<std::vector<E>>); the list is
// stored under ListField and the key under KeyField.
// The name is a reference to its array: a pointer to the array's first
// character is mangled in a form the runtime demangler cannot read, and the
// class's type name is made from its demangled name.
template <class TKey, const auto& ListField, const auto& KeyField>
class WholeListVBO : public VariableBlackboardOverrider {
public:
    using List = typename TKey::ValueT;
    using VariableBlackboardOverrider::ApplyOverrides;

    TKey* Key() const { return key_.get(); }
    void SetKey(TKey* key) { key_ = key; }
    // The overrider's own list: the one every application writes.
    const List& GetList() {
        if (!list_) list_ = detail::NewEntryValue<List>();
        return list_;
    }

    void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
        const TKey* key = key_.get();
        if (key == nullptr) return;
        blackboard.SetValueOrCreateNewAndSet(*key, engine::Boxed::Of(GetList()));
    }

    static void Describe(engine::TypeBuilder<WholeListVBO>& t) {
        t.template Base<VariableBlackboardOverrider>()
            .template Field<&WholeListVBO::list_>(ListField, engine::FieldAccess::Private)
            .template Field<&WholeListVBO::key_>(KeyField, engine::FieldAccess::Private);
        t.info().fullName = GenericFullName<TKey>("WholeListVBO");
    }

private:
    List list_ = detail::NewEntryValue<List>();
    engine::Ref<TKey> key_;
};

inline constexpr char kButtonsField[] = "_buttons";
inline constexpr char kButtonCVKField[] = "_buttonCVK";

class ListButtonVBO : public WholeListVBO<ListButtonCVK, kButtonsField, kButtonCVKField> {
public:
    static void Describe(engine::TypeBuilder<ListButtonVBO>& t) {
        t.Base<WholeListVBO<ListButtonCVK, kButtonsField, kButtonCVKField>>();
    }
};

} // namespace kestrun
