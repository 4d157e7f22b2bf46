#pragma once
// Create fields whose variable holds a collection filled with the authored
// items:
//
//   VariableCreateFieldList<K, T>            the field's own InitialValues list
//   VariableCreateFieldIList<K, T>           the same, for a list-interface key
//   VariableCreateFieldListHashSet<K, T, I, Conv>  a new set of Conv{}.GetInitialValue(item),
//                                            unset items skipped, each value once
//   VariableCreateFieldSignalingList<K, A, C>  the key's fresh signaling list,
//                                            every item added, repeats kept
//
// The list forms share their list: the field, every variable created from
// it and every blackboard that holds those variables see one list object.
// Installing always writes, whether or not the blackboard holds the key: a
// present variable keeps its identity and takes the new collection. With
// Global or Runtime the variable keeps the key's fresh empty collection.
// The delegation flag and IsUnique are not copied into the variable.

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/color.h"
#include "framework/foundation/base/generic_type_name.h"
#include "framework/fields/create_fields/fill_list_by_children.h"
#include "framework/fields/create_fields/variable_create_colors.h"
#include "framework/fields/create_fields/variable_create_field_variants.h"
#include "framework/fields/create_fields/variable_create_steps.h"
#include "framework/variables/collections/collection_keys.h"
#include "framework/variables/collections/list_variables.h"
#include "framework/variables/core/variable_blackboard.h"

namespace kestrun {

// The layout and steps of the four forms. Derived may supply
// PutInitialValues(variable); the default shares InitialValues itself.
template <class Derived, class TVariableKey, class TElement>
struct CollectionCreateField : CreateOptionsView<CollectionCreateField<Derived, TVariableKey, TElement>> {
    using Held = typename TVariableKey::ValueT;
    using Variable = std::shared_ptr<IVariable<Held>>;

    engine::Ref<TVariableKey> Key;
    ListOf<TElement> InitialValues = std::make_shared<std::vector<TElement>>();
    VariableCreateOptions CreateOptions{};

    bool CanHaveInitialValue() const { return !this->IsGlobal() && !this->IsRuntime(); }
    bool ClearFirst() const { return clearFirst_; }
    void SetClearFirst(bool on) { clearFirst_ = on; }
    engine::Transform* Parent() const { return parent_.get(); }
    void SetParent(engine::Transform* parent) { parent_ = parent; }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    // A new variable in no blackboard yet; null without a key.
    Variable CreateVariable() const {
        Variable variable = create_field::NewMarkedVariable(*this);
        if (variable && CanHaveInitialValue()) static_cast<const Derived&>(*this).PutInitialValues(*variable);
        return variable;
    }

    void InstallVariableTo(IVariableBlackboard& blackboard) const {
        const TVariableKey* key = create_field::KeyToInstall(*this, blackboard);
        if (key == nullptr) return;
        if (Variable variable = CreateVariable()) blackboard.SetValueOrCreateNewAndSet(*key, variable);
    }

    // Authoring only: refills InitialValues from the hierarchy under Parent.
    void FillListByChildren() {
        if (!InitialValues) InitialValues = std::make_shared<std::vector<TElement>>();
        kestrun::FillListByChildren(*InitialValues, clearFirst_, parent_.get(), tag_);
    }

    engine::Color GetValidateColor() const { return Key ? CreateFieldColors::PaleGreen() : CreateFieldColors::Red(); }

    // The list forms: the variable holds the field's own list.
    void PutInitialValues(IVariable<Held>& variable) const {
        if (InitialValues) variable.SetValue(InitialValues);
    }

    static void Describe(engine::TypeBuilder<CollectionCreateField>& t) {
        using engine::FieldAccess;
        t.ValueType()
            .template Field<&CollectionCreateField::Key>("Key")
            .template Field<&CollectionCreateField::InitialValues>("InitialValues")
            .template Field<&CollectionCreateField::CreateOptions>("CreateOptions")
            .template Field<&CollectionCreateField::clearFirst_>("_clearFirst", FieldAccess::Private)
            .template Field<&CollectionCreateField::parent_>("_parent", FieldAccess::Private)
            .template Field<&CollectionCreateField::tag_>("_tag", FieldAccess::Private);
        t.info().fullName = GenericFullName<TVariableKey, TElement>("CollectionCreateField");
    }

private:
    bool clearFirst_ = false;
    engine::Ref<engine::Transform> parent_;
    std::string tag_;
};

// Describes a form as its shared layout under its own name.
#define KESTRUN_COLLECTION_FORM_DESCRIBE(Form, ...)                                   \
    static void Describe(::engine::TypeBuilder<Form>& t) {                            \
        t.ValueType().template Base<typename Form::CollectionCreateField>();          \
        t.info().fullName = ::kestrun::GenericFullName<__VA_ARGS__>(#Form);           \
    }

template <class TVariableKey, class TValue>
struct VariableCreateFieldList
    : CollectionCreateField<VariableCreateFieldList<TVariableKey, TValue>, TVariableKey, TValue> {
    static_assert(std::is_base_of_v<ListCustomVariableKey<TValue>, TVariableKey>, "a list key of TValue");
    KESTRUN_COLLECTION_FORM_DESCRIBE(VariableCreateFieldList, TVariableKey, TValue)
};

template <class TVariableKey, class TValue>
struct VariableCreateFieldIList
    : CollectionCreateField<VariableCreateFieldIList<TVariableKey, TValue>, TVariableKey, TValue> {
    static_assert(std::is_base_of_v<IListCustomVariableKey<TValue>, TVariableKey>, "a list-interface key of TValue");
    KESTRUN_COLLECTION_FORM_DESCRIBE(VariableCreateFieldIList, TVariableKey, TValue)
};

template <class TVariableKey, class TValue, class TInitialValue, class TInitialVariableValueConverter>
struct VariableCreateFieldListHashSet
    : CollectionCreateField<
          VariableCreateFieldListHashSet<TVariableKey, TValue, TInitialValue, TInitialVariableValueConverter>,
          TVariableKey, TInitialValue> {
    static_assert(std::is_base_of_v<ListHashSetCustomVariableKey<TValue>, TVariableKey>, "a list-hash-set key");
    static_assert(InitialValueConverter<TInitialVariableValueConverter, TInitialValue, TValue>,
                  "the converter must turn an item into the set's value type");

    // A new set of the converted items, in the order of first occurrence.
    void PutInitialValues(IVariable<std::shared_ptr<ListHashSet<TValue>>>& variable) const {
        auto set = std::make_shared<ListHashSet<TValue>>();
        variable.SetValue(set);
        if (!this->InitialValues) return;
        const TInitialVariableValueConverter converter{};
        for (const TInitialValue& item : *this->InitialValues) {
            if (create_field::IsUnset(item)) continue;
            TValue converted = converter.GetInitialValue(item);
            if (!set->Contains(converted)) set->AddItem(converted);
        }
    }

    KESTRUN_COLLECTION_FORM_DESCRIBE(VariableCreateFieldListHashSet, TVariableKey, TValue, TInitialValue,
                                     TInitialVariableValueConverter)
};

template <class TVariableKey, class TAbstractValue, class TConcreteValue>
struct VariableCreateFieldSignalingList
    : CollectionCreateField<VariableCreateFieldSignalingList<TVariableKey, TAbstractValue, TConcreteValue>,
                            TVariableKey, TConcreteValue> {
    static_assert(std::is_base_of_v<SignalingListCustomVariableKey<TAbstractValue, TConcreteValue>, TVariableKey>,
                  "a signaling-list key");

    // Stored only: the variable's list stays as the key made it.
    bool IsUnique = false;

    // Every item, unset ones and repeats included, into the key's fresh list.
    void PutInitialValues(IVariable<std::shared_ptr<SignalingList<TAbstractValue, TConcreteValue>>>& variable) const {
        const auto list = variable.Value();
        if (!list || !this->InitialValues) return;
        for (const TConcreteValue& item : *this->InitialValues) list->Add(item);
    }

    static void Describe(engine::TypeBuilder<VariableCreateFieldSignalingList>& t) {
        t.ValueType()
            .template Base<typename VariableCreateFieldSignalingList::CollectionCreateField>()
            .template Field<&VariableCreateFieldSignalingList::IsUnique>("IsUnique");
        t.info().fullName =
            GenericFullName<TVariableKey, TAbstractValue, TConcreteValue>("VariableCreateFieldSignalingList");
    }
};

#undef KESTRUN_COLLECTION_FORM_DESCRIBE

} // namespace kestrun
