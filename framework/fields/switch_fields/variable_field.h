#pragma once
// The older variable field, configured by separate switches instead of a
// flag set. The owner resolves it when it starts to work (Get,
// GetFromRelation or GetGlobal); Value then uses only the stored Variable,
// or DefaultValue when there is none or UseDefault is set.
//
//   VariableField<floatCVK, float> speed;        // authored
//   VariableField<ISceneObjectPoolKeeperCVK, PoolKeeper> pool(true);  // always global
//   speed.Get(&ownBlackboard);
//   speed.SetValue(speed.Value() + 1.0f);
//
// The three-parameter form, VariableField<Key, Abs, Def>, holds a variable
// of the abstract reference type Abs with a default of the concrete type
// Def: its plain global road makes no registration test, and a write
// without a variable keeps the value only when it is a Def.
//
// Early returns (UseDefault, no key, no local blackboard, a global key that
// is not present, GetGlobal on a field that is not global) keep the stored
// variable. A missing link on the actor and relation roads (no ActorCVK, no
// actor, no owner, no blackboard) ends in the key's own lookup miss.

#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/color.h"
#include "framework/blackboards/core/actor_variable.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/fields/relations/relation_key.h"
#include "framework/fields/relations/relation_links.h"
#include "framework/fields/relations/relation_object.h"
#include "framework/fields/var_field/var_field_messages.h"
#include "framework/fields/switch_fields/variable_field_roads.h"
#include "framework/foundation/base/main_behaviour_interface.h"
#include "framework/variables/keys/typed_variable_key.h"
#include "framework/variables/core/variable.h"
#include "framework/variables/core/variable_blackboard.h"

namespace kestrun {

template <class TVariableKey, class TValue = typename TVariableKey::ValueT, class TDefaultValue = void>
class VariableField {
    static constexpr bool kAbstractValue = !std::is_void_v<TDefaultValue>;

public:
    using KeyType = TVariableKey;
    using ValueType = TValue;
    using DefaultType = std::conditional_t<kAbstractValue, TDefaultValue, TValue>;
    using VariablePtr = std::shared_ptr<IVariable<TValue>>;

    static_assert(std::is_base_of_v<CustomVariableKey<TValue>, TVariableKey>,
                  "the key class must be a key of the field's value type");

    // Authored fields start cleared and not forced global.
    VariableField() = default;
    // Pool fields are built forced global: every resolution is global.
    explicit VariableField(bool forceGlobal) : IsGlobal(forceGlobal), forceGlobal_(forceGlobal) {}

    // --- resolution
    VariablePtr Get(IVariableBlackboard* localBlackboard) {
        ApplyForcedGlobal();
        if (UseDefault || !Key) return nullptr;
        if (IsGlobal) return GetGlobalRoad();
        if (localBlackboard == nullptr) return nullptr;
        if (!ByActorCVK) return Store(Key->Get(localBlackboard));
        return Store(Key->Get(VariableFieldRoads::HeldActorBlackboard(ActorCVK, localBlackboard)));
    }

    // The blackboard of the main owning the object reached from
    // relationObject through relationStack.
    VariablePtr GetFromRelation(IRelationObject* relationObject, const RelationStack& relationStack) {
        if (!Key) return nullptr;
        return Store(Key->Get(VariableFieldRoads::RelationOwnerBlackboard(relationObject, relationStack)));
    }

    // requestingObject is only the context of the error line.
    VariablePtr GetGlobal(const engine::Object* requestingObject = nullptr) {
        ApplyForcedGlobal();
        if (!IsGlobal) {
            LogFieldNotGlobal(Key.get(), requestingObject);
            return nullptr;
        }
        if (!Key) return nullptr;
        return Store(Key->GetGlobal(BlackboardKey.get()));
    }

    // Straight to the key; no switch and no stored variable is involved.
    TValue GetValue(const IMainBehaviour* main) const { return Key ? Key->GetValue(main) : TValue{}; }
    void SetValue(const IMainBehaviour* main, TValue value) const {
        if (Key) Key->SetValue(main, std::move(value));
    }

    // --- the value; the zero value and no writes while not playing
    TValue Value() const {
        if (!engine::Application::isPlaying()) return TValue{};
        if (!UseDefault && Variable) return Variable->Value();
        return DefaultValue;
    }
    void SetValue(TValue value) {
        if (!engine::Application::isPlaying()) return;
        if (!UseDefault && Variable) {
            Variable->SetValue(std::move(value));
        } else if constexpr (kAbstractValue) {
            DefaultValue = VariableFieldRoads::AsDerived<DefaultType>(value);
        } else {
            DefaultValue = std::move(value);
        }
    }

    // --- hints for the editing tools
    bool ShouldGlobal() const { return IsGlobal || forceGlobal_; }
    bool ShouldShowForcedGlobalInfo() const { return ShouldGlobal() && !BlackboardKey; }
    engine::Color GetValidateColor() const {
        if (IntentionalNull) return engine::Color::Black();
        return Key ? engine::Color::Green() : engine::Color::Red();
    }
    bool ForceGlobal() const { return forceGlobal_; }

    static void Describe(engine::TypeBuilder<VariableField>& t) {
        t.ValueType()
            .template Field<&VariableField::Key>("Key")
            .template Field<&VariableField::IsGlobal>("IsGlobal")
            .template Field<&VariableField::UseDefault>("UseDefault")
            .template Field<&VariableField::DefaultValue>("DefaultValue")
            .template Field<&VariableField::BlackboardKey>("BlackboardKey")
            .template Field<&VariableField::ByActorCVK>("ByActorCVK")
            .template Field<&VariableField::IntentionalNull>("IntentionalNull")
            .template Field<&VariableField::ActorCVK>("ActorCVK")
            .template Field<&VariableField::defaultValue_>("_defaultValue", engine::FieldAccess::Private)
            .template Field<&VariableField::forceGlobal_>("_forceGlobal", engine::FieldAccess::Private)
            .template RuntimeField<&VariableField::Variable>("Variable", engine::FieldAccess::Public);
        std::string name = "VariableField<" + engine::TypeOf<TVariableKey>().fullName + "," +
                           engine::TypeOf<TValue>().fullName;
        if constexpr (kAbstractValue) name += "," + engine::TypeOf<TDefaultValue>().fullName;
        t.info().fullName = name + ">";
    }

    engine::Ref<TVariableKey> Key;
    bool IsGlobal = false;
    // Run without a variable: resolution finds nothing, Value uses DefaultValue.
    bool UseDefault = false;
    DefaultType DefaultValue{};
    engine::Ref<kestrun::BlackboardKey> BlackboardKey;
    // Run-time: what the last resolution stored.
    VariablePtr Variable;
    bool ByActorCVK = false;
    // Read only by the editing colour.
    bool IntentionalNull = false;
    engine::Ref<ActorVariableKey> ActorCVK;

private:
    // The author cannot undo a forced global field: every call sets it again.
    void ApplyForcedGlobal() {
        if (forceGlobal_) IsGlobal = true;
    }

    VariablePtr GetGlobalRoad() {
        if (ByActorCVK)
            return Store(Key->Get(VariableFieldRoads::GlobalHeldActorBlackboard(ActorCVK, BlackboardKey.get())));
        // The two-parameter field keeps its variable, silently, while the
        // global blackboard is missing or lacks the key.
        if constexpr (!kAbstractValue) {
            if (!Key->GlobalContains(BlackboardKey.get())) return Variable;
        }
        return Store(Key->GetGlobal(BlackboardKey.get()));
    }

    VariablePtr Store(VariablePtr variable) {
        Variable = std::move(variable);
        return Variable;
    }

    // Cleared by construction and read by nothing.
    TValue defaultValue_{};
    bool forceGlobal_ = false;
};

} // namespace kestrun
