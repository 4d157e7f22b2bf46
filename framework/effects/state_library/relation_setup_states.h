/*
 * Declares one-shot states that read or change relations when an actor enters. Their lists and
 * references are filled beforehand, by registration through Describe or, where a class offers one,
 * through a mutable accessor. The float and int copy states share one class template, and the
 * subclasses only fix the key type. Variables are resolved during the enter itself, so a change
 * made later to a source is not followed.
 */
#pragma once
// States that relate mains to each other at an actor's enter: place and
// relate one object per setup (a pooled instance of a template, or a live
// instance), replace the actor's relations by relations to one object,
// copy floats or ints along relations, and turn a related actor's tag into
// a bool.
//
//   SetupRelationsState  _setups [{TemplateOrInstance: "weaponTemplate",
//                                  RelationFromThisToOther: ["Weapon"], RelationFromOtherToThis: ["Owner"]}]

#include <vector>

#include "engine/core/objects/interface_ref.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/core/mains/main_behaviour.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/relations/relation_key.h"
#include "framework/fields/relations/relation_stack_definition.h"
#include "framework/fields/relations/relation_variable_field.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

// Runs its setups in list order and then finishes. Each one is independent, so a failed setup does
// not hold up the rest.
class SetupRelationsState : public MonoStateComponent {
public:
    struct Setup {
        // True parents the object to the main's movement transform, false to the actor's
        // transform.
        bool IsMoveTransformParented = false;
        // Resolved on each enter; whether the object is a template decides between a pooled
        // instance and the object itself.
        VariableField<SceneObjectCVK> TemplateOrInstance;
        std::vector<engine::Ref<RelationKey>> RelationFromOtherToThis;
        std::vector<engine::Ref<RelationKey>> RelationFromThisToOther;

        static void Describe(engine::TypeBuilder<Setup>& t);
    };

    // Gives the live list, not a copy. Entries must be in place before the enter, which is when
    // they are read.
    std::vector<Setup>& Setups() { return setups_; }
    std::vector<engine::Ref<GenericKey>>& AddedTags() { return addedTags_; }

    static void Describe(engine::TypeBuilder<SetupRelationsState>& t);

protected:
    void OnActorEnter() override;

private:
    void Prepare(Setup& setup);

    // Added to each prepared instance that is an Actor, not to the actor that owns this state.
    std::vector<engine::Ref<GenericKey>> addedTags_;
    std::vector<Setup> setups_;
};

// Makes the actor's relations consist of the listed keys, all pointing to one target.
class SetRelationsState : public MonoStateComponent {
public:
    static void Describe(engine::TypeBuilder<SetRelationsState>& t);

protected:
    void OnActorEnter() override;

private:
    engine::Ref<MainBehaviour> mainBehaviour_;
    // Used in preference to mainBehaviour_ when both are set.
    engine::Ref<RelationStackDefinition> stackDefinition_;
    std::vector<engine::Ref<RelationKey>> relationKeys_;
};

template <class TKey>
struct RelationValueSetup {
    // Set is the variable written to and Target the one read from, so a value flows from Target to
    // Set.
    RelationVariableField<TKey> Set;
    RelationVariableField<TKey> Target;

    static void Describe(engine::TypeBuilder<RelationValueSetup>& t) {
        // The template keyword is required, since the builder's type depends on TKey.
        t.ValueType().template Field<&RelationValueSetup::Set>("Set").template Field<&RelationValueSetup::Target>(
            "Target");
    }
};

// Per setup: Set := Target, each resolved in the state's blackboard
// (through relations where authored); then finishes.
template <class TKey>
class RelationValueListState : public MonoStateComponent {
public:
    std::vector<RelationValueSetup<TKey>>& Setups() { return setups_; }

    static void Describe(engine::TypeBuilder<RelationValueListState>& t) {
        t.template Base<MonoStateComponent>().template Field<&RelationValueListState::setups_>(
            "_setups", engine::FieldAccess::Private);
    }

protected:
    void OnActorEnter() override {
        MonoStateComponent::OnActorEnter();
        for (RelationValueSetup<TKey>& setup : setups_) {
            auto set = setup.Set.Get(VariableBlackboard());
            setup.Target.Get(VariableBlackboard());
            // A Set that resolves to no variable is skipped. Setups run in order: with a := b
            // followed by c := a on the same variables, b = 3 ends up in c as well.
            if (set) set->SetValue(setup.Target.Value());
        }
        FinishIfNot();
    }

private:
    std::vector<RelationValueSetup<TKey>> setups_;
};

// Gives the float version a concrete type of its own to register; the behaviour and the setups
// field come from the base.
class OnEnterSetRelationFloatListState : public RelationValueListState<floatCVK> {
public:
    static void Describe(engine::TypeBuilder<OnEnterSetRelationFloatListState>& t) {
        t.Base<RelationValueListState<floatCVK>>();
    }
};

class OnEnterSetRelationIntListState : public RelationValueListState<intCVK> {
public:
    static void Describe(engine::TypeBuilder<OnEnterSetRelationIntListState>& t) {
        t.Base<RelationValueListState<intCVK>>();
    }
};

// Writes the tag test to a bool on each enter and keeps the actor it looked at.
class RelativeActorTagToBooleanState : public MonoStateComponent {
public:
    // Null before the first enter, and after an enter that found no related actor.
    IActor* RelativeActor() const { return relativeActor_.get(); }

    static void Describe(engine::TypeBuilder<RelativeActorTagToBooleanState>& t);

protected:
    void OnActorEnter() override;

private:
    engine::Ref<RelationStackDefinition> actorRelation_;
    engine::Ref<GenericKey> requiredTag_;
    RelationVariableField<boolCVK> boolean_;
    engine::InterfaceRef<IActor> relativeActor_;
};

} // namespace kestrun
