#pragma once
// The field through which states, abilities and components reach one
// variable: a key, options saying where the variable lives, and a default.
// The owner calls Get with its own blackboard when it starts to work; Get
// resolves anew every time and keeps what it found. Value, its setter and
// the event forwarding never look anything up: they use the kept variable.
//
//   VarField<floatCVK> speed{VariableFieldOptions::CanBeNull, 2.0f};
//   speed.Key = speedKey;
//   speed.Get(&ownBlackboard);   // on state enter
//   speed.SetValue(speed.Value() * 2.0f);
//
// Resolution, first match wins: no key or Direct (nothing); Global (the
// registered blackboard, or the actor held in its ActorCVK variable, ByMain
// read as ByActor); then, with an own blackboard, FromRelation (from the
// actor or main held in the own blackboard, the overriding relation, or the
// stack's own start) or the own blackboard (ByMain: the held main's). A
// local road that ends without a variable logs the field's error unless
// CanBeNull. A missing link on any road is a lookup miss, never a fault.
//
// The field is a value: every copy keeps its own variable, so the owner
// resolves and uses the member itself, not a copy.

#include <memory>
#include <utility>

#include "engine/core/loop/application.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/color.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/fields/relations/relation_links.h"
#include "framework/fields/relations/relation_stack_definition.h"
#include "framework/fields/var_field/var_field_messages.h"
#include "framework/fields/var_field/var_field_options.h"
#include "framework/foundation/events/action.h"
#include "framework/variables/core/variable.h"

namespace kestrun {

template <class TVariableKey, class TValue = typename TVariableKey::ValueT>
class VarField {
public:
    using VariablePtr = std::shared_ptr<IVariable<TValue>>;

    engine::Ref<TVariableKey> Key;
    VariableFieldOptions Options = VariableFieldOptions::None;
    // Meant to write a per-tag contribution; the run-time code never reads it.
    bool ContributionIntended = false;
    engine::Ref<ActorVariableKey> ActorCVK;
    engine::Ref<MainVariableKey> MainCVK;
    engine::Ref<kestrun::BlackboardKey> BlackboardKey;

    // The author's form: a local field without flags.
    VarField() = default;
    // A Direct field: no variable, the default is the value.
    explicit VarField(TValue defaultValue, bool contributionIntended = false)
        : Options(VariableFieldOptions::Direct), ContributionIntended(contributionIntended),
          defaultValue_(std::move(defaultValue)) {}
    explicit VarField(VariableFieldOptions options) : Options(options) {}
    VarField(VariableFieldOptions options, TValue defaultValue)
        : Options(options), defaultValue_(std::move(defaultValue)) {}

    VariablePtr Get(IVariableBlackboard* localBlackboard, IRelationObject* overridingRelation = nullptr,
                    bool useOverridingRelation = false, bool ignorable = false) {
        variableNullChecked_ = false;
        if (!Key || UseDefault()) return nullptr;
        if (IsGlobal()) return ResolveGlobal(ignorable);
        if (localBlackboard == nullptr) return nullptr;
        if (FromRelation()) {
            ResolveFromRelation(*localBlackboard, overridingRelation, useOverridingRelation, ignorable);
        } else {
            ResolveLocal(*localBlackboard, ignorable);
        }
        if (!CanBeNull() && !variable_) LogFieldVariableIsNull(*Key, LogContext());
        return variable_;
    }
    // The stack's own blackboard; with ignorable a target lacking the key
    // keeps the kept variable.
    VariablePtr GetFromRelation(bool ignorable = false) {
        if (!Key) return nullptr;
        StoreFrom(RelationStackBlackboard(), ignorable);
        return variable_;
    }
    // The stack followed from relationObject, in the owner main's blackboard.
    VariablePtr GetFromRelation(IRelationObject* relationObject, const RelationStack& relationStack) {
        if (!Key) return nullptr;
        StoreFrom(OwnerMainBlackboard(RelationStackWalk::Relation(relationObject, relationStack)), false);
        return variable_;
    }
    // The key in the global blackboard; no other flag is consulted.
    VariablePtr GetGlobal(const engine::Object* requestingObject = nullptr) {
        if (!IsGlobal()) {
            LogFieldNotGlobal(Key.get(), requestingObject);
            return nullptr;
        }
        if (!Key) return nullptr;
        Store(Key->GetGlobal(BlackboardKey.get()));
        return variable_;
    }

    // Outside play mode the zero value. Without a variable: the default with
    // CanBeNull or Direct, else the zero value (logged unless IntentionalNull
    // or no key, on every read).
    TValue Value() const {
        if (!engine::Application::isPlaying()) return TValue{};
        if (HasVariable()) return variable_->Value();
        if (CanBeNull() || UseDefault()) return defaultValue_;
        if (!IntentionalNull() && Key) LogFieldVariableIsNull(*Key, LogContext());
        return TValue{};
    }
    // Without a variable: this copy's default with CanBeNull or Direct, else
    // dropped (logged with a key).
    void SetValue(TValue value) {
        if (!engine::Application::isPlaying()) return;
        if (HasVariable()) {
            variable_->SetValue(std::move(value));
        } else if (CanBeNull() || UseDefault()) {
            defaultValue_ = std::move(value);
        } else if (Key) {
            LogFieldVariableIsNull(*Key, LogContext());
        }
    }
    // Tests the kept variable once per resolution.
    void NullCheckVariable() const {
        if (variableNullChecked_) return;
        variableNullChecked_ = true;
        variableIsNull_ = variable_ == nullptr;
    }

    // Passed straight to the kept variable: without one (before Get) a
    // subscription is dropped, and a later Get does not move it.
    void SubscribeVariableValueChanged(const Action<TValue>& callback) {
        if (variable_) variable_->onVariableValueChanged() += callback;
    }
    void UnsubscribeVariableValueChanged(const Action<TValue>& callback) {
        if (variable_) variable_->onVariableValueChanged() -= callback;
    }
    // (old value, new value)
    void SubscribeValueChanged(const Action<TValue, TValue>& callback) {
        if (variable_) variable_->onValueChangedOldValue() += callback;
    }
    void UnsubscribeValueChanged(const Action<TValue, TValue>& callback) {
        if (variable_) variable_->onValueChangedOldValue() -= callback;
    }

    // --- over the options, computed on each call
    bool FromRelation() const { return Has(VariableFieldOptions::FromRelation); }
    bool IsGlobal() const { return Has(VariableFieldOptions::Global); }
    bool UseDefault() const { return Has(VariableFieldOptions::Direct); }
    bool ByActorCVK() const { return Has(VariableFieldOptions::ByActor); }
    bool ByMainCVK() const { return Has(VariableFieldOptions::ByMain); }
    bool IntentionalNull() const { return Has(VariableFieldOptions::IntentionalNull); }
    bool CanBeAddedAtRuntime() const { return Has(VariableFieldOptions::CanBeAddedAtRuntime); }
    bool CanBeNull() const { return Has(VariableFieldOptions::CanBeNull); }
    // --- hints for editing tools
    bool HideKey() const { return UseDefault() || IntentionalNull(); }
    bool FromRelationOrUseDefault() const { return FromRelation() || UseDefault(); }
    bool ShouldGlobal() const { return IsGlobal() && !UseDefault(); }
    bool IsKeyFieldNull() const { return !Key; }
    engine::Color GetValidateColor() const {
        if (Key) return engine::Color::Green();
        return UseDefault() ? engine::Color::White() : engine::Color::Red();
    }

    // The object holding the field (its component): the context of the
    // field's log lines, so a reader finds whose authoring is at fault.
    // Without one the key asset is the context.
    void SetOwner(const engine::Object* owner) { owner_ = const_cast<engine::Object*>(owner); }
    const engine::Object* Owner() const { return owner_.get(); }

    const VariablePtr& Variable() const { return variable_; }
    const TValue& DefaultValue() const { return defaultValue_; }
    void SetDefaultValue(TValue value) { defaultValue_ = std::move(value); }
    RelationStackDefinition* RelationStackDefiner() const { return relationStackDefiner_.get(); }
    void SetRelationStackDefiner(RelationStackDefinition* definer) { relationStackDefiner_ = definer; }

    static void Describe(engine::TypeBuilder<VarField>& t) {
        using engine::FieldAccess;
        t.ValueType()
            .template Field<&VarField::Key>("Key")
            .template Field<&VarField::Options>("Options")
            .template Field<&VarField::ContributionIntended>("ContributionIntended")
            .template Field<&VarField::defaultValue_>("_defaultValue", FieldAccess::Private)
            .template Field<&VarField::ActorCVK>("ActorCVK")
            .template Field<&VarField::MainCVK>("MainCVK")
            .template Field<&VarField::BlackboardKey>("BlackboardKey")
            .template Field<&VarField::relationStackDefiner_>("_relationStackDefiner", FieldAccess::Private)
            .template RuntimeField<&VarField::variable_>("_variable")
            .template RuntimeField<&VarField::variableNullChecked_>("_variableNullChecked")
            .template RuntimeField<&VarField::variableIsNull_>("_variableIsNull")
            .template RuntimeField<&VarField::owner_>("_owner");
        t.info().fullName =
            "VarField<" + engine::TypeOf<TVariableKey>().fullName + "," + engine::TypeOf<TValue>().fullName + ">";
    }

private:
    bool Has(VariableFieldOptions flag) const { return HasOptions(Options, flag); }
    const engine::Object* LogContext() const {
        if (const engine::Object* owner = owner_.get()) return owner;
        return Key.get();
    }
    bool HasVariable() const {
        NullCheckVariable();
        return !variableIsNull_;
    }
    bool TargetHasKey(IVariableBlackboard* target) const { return target != nullptr && target->HasKey(*Key, true); }

    // Every store restarts the emptiness test, so Value never trusts a test
    // made before the kept variable changed.
    void Store(VariablePtr variable) {
        variable_ = std::move(variable);
        variableNullChecked_ = false;
    }
    // The lookup in target (a null target is a logged miss); with ignorable
    // a target that lacks the key keeps the kept variable, silently.
    void StoreFrom(IVariableBlackboard* target, bool ignorable) {
        if (ignorable && !TargetHasKey(target)) return;
        Store(Key->Get(target));
    }
    // A new variable of the key's class at the zero value, filed in target.
    VariablePtr AddCreated(IVariableBlackboard& target) const {
        VariablePtr created = Key->CreateVariable();
        if (created) target.SetValueOrCreateNewAndSet(*Key, created);
        return created;
    }

    VariablePtr ResolveGlobal(bool ignorable) {
        IVariableBlackboard* target = nullptr;
        if (ByActorCVK() || ByMainCVK()) {
            const ActorValue actor = ActorHeldGlobally(ActorCVK.get(), BlackboardKey.get());
            target = FromRelation() ? RelatedActorBlackboard(RelationStackDefiner(), RelationObjectOf(actor))
                                    : BlackboardOfActor(actor);
        } else {
            target = GlobalBlackboardKeeper::Get(BlackboardKey.get());
            if (target == nullptr) {
                LogFieldGlobalBlackboardMissing(BlackboardKey.get(), *Key, LogContext());
                return variable_;
            }
            if (CanBeAddedAtRuntime() && !TargetHasKey(target)) Store(AddCreated(*target));
        }
        StoreFrom(target, ignorable);
        return variable_;
    }

    void ResolveFromRelation(IVariableBlackboard& local, IRelationObject* overridingRelation,
                             bool useOverridingRelation, bool ignorable) {
        IVariableBlackboard* target = nullptr;
        if (ByActorCVK()) {
            target = RelatedActorBlackboard(RelationStackDefiner(),
                                            RelationObjectOf(ActorHeldIn(ActorCVK.get(), &local)));
        } else if (ByMainCVK()) {
            auto* main = dynamic_cast<IRelationObject*>(MainHeldIn(MainCVK.get(), &local));
            IRelationObject* related = RelationStackDefiner() == nullptr ? nullptr : RelationStackDefiner()->GetRelation(main);
            target = related == nullptr ? nullptr : OwnerBlackboard(related->OwnerMain(), true);
        } else if (!useOverridingRelation) {
            GetFromRelation(ignorable);
            return;
        } else {
            target = RelatedActorBlackboard(RelationStackDefiner(), overridingRelation);
        }
        StoreFrom(target, ignorable);
    }

    void ResolveLocal(IVariableBlackboard& local, bool ignorable) {
        if (ignorable && TargetHasKey(&local)) {
            Store(Key->Get(&local));
            return;
        }
        // Created in the own blackboard even when a held main's answers.
        if (CanBeAddedAtRuntime() && !TargetHasKey(&local)) AddCreated(local);
        IVariableBlackboard* target = ByMainCVK() ? OwnerBlackboard(MainHeldIn(MainCVK.get(), &local), true) : &local;
        Store(Key->Get(target));
    }

    IVariableBlackboard* RelationStackBlackboard() const {
        return RelationStackDefiner() == nullptr ? nullptr : RelationStackDefiner()->GetBlackboard();
    }

    TValue defaultValue_{};
    engine::Ref<RelationStackDefinition> relationStackDefiner_;
    VariablePtr variable_;
    mutable bool variableNullChecked_ = false;
    mutable bool variableIsNull_ = false;
    engine::Ref<engine::Object> owner_;
};

} // namespace kestrun
