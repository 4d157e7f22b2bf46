#pragma once
// The create fields whose initial value has another type than the
// variable's:
//
//   VariableCreateField<K, V, C>         C converts to V (a concrete class
//                                        for an interface-typed variable)
//   VariableCreateField<K, V, C, Conv>   Conv{}.GetInitialValue(C) gives the V
//                                        (a key asset for its id text)
//
// Unlike the common form, Global does not hold the initial value back (only
// Runtime does), the delegation flag is not copied, and installing with
// CanOverrideWhenExists builds a fresh variable whose value is copied into
// the present one: the result is then not the blackboard's variable.
// A four-parameter field without an initial value hands nothing to its
// converter; its variable keeps the default.

#include <concepts>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "framework/fields/create_fields/variable_create_field.h"

namespace kestrun {

// What the two variants share: the fields and the steps. Derived supplies
// StartingValue(), the value a new variable receives, or none.
template <class Derived, class TVariableKey, class TValue, class TInitialConcreteValue>
struct ConvertedCreateField : CreateOptionsView<ConvertedCreateField<Derived, TVariableKey, TValue, TInitialConcreteValue>> {
    static_assert(std::is_base_of_v<CustomVariableKey<TValue>, TVariableKey>,
                  "the key must be a key of the field's value type");
    using Variable = std::shared_ptr<IVariable<TValue>>;

    engine::Ref<TVariableKey> Key;
    TInitialConcreteValue InitialValue{};
    VariableCreateOptions CreateOptions{};

    bool CanOverrideWhenExists() const { return this->Has(VariableCreateOptions::CanOverrideWhenExists); }
    bool MustHaveInitialValue() const { return this->Has(VariableCreateOptions::MustHaveInitialValue); }

    Variable CreateVariable() const {
        Variable variable = create_field::NewMarkedVariable(*this);
        if (variable && !this->IsRuntime())
            if (std::optional<TValue> starting = static_cast<const Derived&>(*this).StartingValue())
                variable->SetValue(std::move(*starting));
        return variable;
    }

    // The new variable, also when the blackboard only copied its value into
    // the one it holds; null when nothing was installed.
    Variable InstallVariableTo(IVariableBlackboard& blackboard, bool overrideInitialValue,
                               TValue initialValueOverride) const {
        const TVariableKey* key = create_field::KeyToInstall(*this, blackboard);
        if (key == nullptr) return nullptr;
        if (!CanOverrideWhenExists() && blackboard.HasKey(*key, false)) return nullptr;
        return create_field::InstallCreated(blackboard, *key, CreateVariable(), overrideInitialValue,
                                            std::move(initialValueOverride));
    }

    engine::Color GetValidateColor() const { return Key ? CreateFieldColors::Green() : CreateFieldColors::Red(); }

    static void Describe(engine::TypeBuilder<ConvertedCreateField>& t) {
        t.ValueType()
            .template Field<&ConvertedCreateField::Key>("Key")
            .template Field<&ConvertedCreateField::InitialValue>("InitialValue")
            .template Field<&ConvertedCreateField::CreateOptions>("CreateOptions");
        t.info().fullName = GenericFullName<TVariableKey, TValue, TInitialConcreteValue>("ConvertedCreateField");
    }
};

template <class TVariableKey, class TValue, class TInitialConcreteValue>
struct VariableCreateField<TVariableKey, TValue, TInitialConcreteValue, void>
    : ConvertedCreateField<VariableCreateField<TVariableKey, TValue, TInitialConcreteValue>, TVariableKey, TValue,
                           TInitialConcreteValue> {
    static_assert(std::is_convertible_v<TInitialConcreteValue, TValue>,
                  "the initial value must be of a subclass of the value type");

    std::optional<TValue> StartingValue() const { return TValue(this->InitialValue); }

    static void Describe(engine::TypeBuilder<VariableCreateField>& t) {
        t.ValueType().template Base<typename VariableCreateField::ConvertedCreateField>();
        t.info().fullName = GenericFullName<TVariableKey, TValue, TInitialConcreteValue>("VariableCreateField");
    }
};

// A converter from the authored value to the variable's: made fresh, with
// its parameterless constructor, for each variable.
template <class TConverter, class TIn, class TOut>
concept InitialValueConverter = std::default_initializable<TConverter> && requires(const TConverter c, const TIn in) {
    { c.GetInitialValue(in) } -> std::convertible_to<TOut>;
};

template <class TVariableKey, class TValue, class TInitialConcreteValue, class TInitialVariableValueConverter>
struct VariableCreateField
    : ConvertedCreateField<
          VariableCreateField<TVariableKey, TValue, TInitialConcreteValue, TInitialVariableValueConverter>,
          TVariableKey, TValue, TInitialConcreteValue> {
    static_assert(InitialValueConverter<TInitialVariableValueConverter, TInitialConcreteValue, TValue>,
                  "the converter must turn the initial value into the value type");

    std::optional<TValue> StartingValue() const {
        if (create_field::IsUnset(this->InitialValue)) return std::nullopt;
        const TInitialVariableValueConverter converter{};
        return TValue(converter.GetInitialValue(this->InitialValue));
    }

    static void Describe(engine::TypeBuilder<VariableCreateField>& t) {
        t.ValueType().template Base<typename VariableCreateField::ConvertedCreateField>();
        t.info().fullName =
            GenericFullName<TVariableKey, TValue, TInitialConcreteValue, TInitialVariableValueConverter>(
                "VariableCreateField");
    }
};

} // namespace kestrun
