#pragma once
// A create field: a key, the initial value its variable starts with and the
// create options. Embedded by value in overriders, blackboards and assets,
// it creates its variable through the key and installs it into a
// blackboard:
//
//   VariableCreateField<floatCVK, float> speed;
//   speed.Key = speedKey;
//   speed.InitialValue = 2.5f;
//   speed.InstallVariableTo(blackboard, false, 0.0f);   // null when nothing was installed
//
// Installing leaves a key the blackboard already holds alone, unless the
// field CanOverrideWhenExists: then that very variable takes InitialValue.
// An absent key gets a new variable, marked for import when Global, holding
// InitialValue unless Global or Runtime.
//
// The variants with a third parameter (an initial value of a subclass of the
// value type) and a fourth (a converter from the initial value) are in
// variable_create_field_variants.h.

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/color.h"
#include "framework/foundation/base/generic_type_name.h"
#include "framework/fields/create_fields/variable_create_colors.h"
#include "framework/fields/create_fields/variable_create_options.h"
#include "framework/fields/create_fields/variable_create_steps.h"
#include "framework/variables/keys/typed_variable_key.h"
#include "framework/variables/core/variable_blackboard.h"

namespace kestrun {

template <class TVariableKey, class TValue, class TInitialConcreteValue = void,
          class TInitialVariableValueConverter = void>
struct VariableCreateField;

template <class TVariableKey, class TValue>
struct VariableCreateField<TVariableKey, TValue, void, void>
    : CreateOptionsView<VariableCreateField<TVariableKey, TValue>> {
    static_assert(std::is_base_of_v<CustomVariableKey<TValue>, TVariableKey>,
                  "the key must be a key of the field's value type");
    using Variable = std::shared_ptr<IVariable<TValue>>;

    engine::Ref<TVariableKey> Key;
    TValue InitialValue{};
    VariableCreateOptions CreateOptions{};

    bool CanOverrideWhenExists() const { return this->Has(VariableCreateOptions::CanOverrideWhenExists); }
    bool MustHaveInitialValue() const { return this->Has(VariableCreateOptions::MustHaveInitialValue); }
    bool CanHaveInitialValue() const { return !this->IsGlobal() && !this->IsRuntime(); }
    // Sets or clears the one flag.
    void SetIgnorable(bool on) { CreateOptions = WithCreateOption(CreateOptions, VariableCreateOptions::Ignorable, on); }

    // A new variable in no blackboard yet; null without a key. The
    // delegation flag is set before the initial value, so a delegated
    // variable receives it through its delegated set.
    Variable CreateVariable() const {
        Variable variable = create_field::NewMarkedVariable(*this);
        if (!variable) return nullptr;
        variable->SetAllMustBeDelegated(this->AllMustBeDelegated());
        if (CanHaveInitialValue()) variable->SetValue(InitialValue);
        return variable;
    }

    // The installed or overridden variable, or null when nothing was
    // installed. A key held only through a finder counts as absent.
    Variable InstallVariableTo(IVariableBlackboard& blackboard, bool overrideInitialValue,
                               TValue initialValueOverride) const {
        const TVariableKey* key = create_field::KeyToInstall(*this, blackboard);
        if (key == nullptr) return nullptr;
        if (blackboard.HasKey(*key, false)) {
            if (!CanOverrideWhenExists()) return nullptr;
            // The present variable keeps its identity, listeners and places.
            Variable present = create_field::PresentVariable<TValue>(blackboard, *key);
            if (present) present->SetValue(InitialValue);
            return present;
        }
        return create_field::InstallCreated(blackboard, *key, CreateVariable(), overrideInitialValue,
                                            std::move(initialValueOverride));
    }

    void SetInitialValue(TValue initialValue) { InitialValue = std::move(initialValue); }
    // Installs, then writes initialValue into what was installed; the
    // field's own InitialValue stays.
    void SetInitialValueAndInstallTo(TValue initialValue, IVariableBlackboard& blackboard) const {
        if (Variable variable = InstallVariableTo(blackboard, false, TValue{}))
            variable->SetValue(std::move(initialValue));
    }

    // --- authoring colours
    engine::Color GetIgnorableColor() const {
        return this->Ignorable() ? CreateFieldColors::Yellow() : CreateFieldColors::White();
    }
    engine::Color GetValidateColor() const {
        if (Key) return CreateFieldColors::PaleGreen();
        return this->Ignorable() ? CreateFieldColors::Yellow() : CreateFieldColors::Red();
    }
    engine::Color GetValidateColorValue() const {
        if (!CanHaveInitialValue()) return CreateFieldColors::PaleGreen();
        const bool unset = create_field::IsUnset(InitialValue);
        if (MustHaveInitialValue()) {
            if (unset) return CreateFieldColors::Red();
            if (create_field::IsEmptyCollection(InitialValue)) return CreateFieldColors::Yellow();
        }
        if (unset) return this->Ignorable() ? CreateFieldColors::Yellow() : CreateFieldColors::Red();
        return CreateFieldColors::SeaGreen();
    }

    static void Describe(engine::TypeBuilder<VariableCreateField>& t) {
        t.ValueType()
            .template Field<&VariableCreateField::Key>("Key")
            .template Field<&VariableCreateField::InitialValue>("InitialValue")
            .template Field<&VariableCreateField::CreateOptions>("CreateOptions");
        t.info().fullName = GenericFullName<TVariableKey, TValue>("VariableCreateField");
    }
};

} // namespace kestrun
