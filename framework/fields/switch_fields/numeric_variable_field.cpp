/*
 * Finds a numeric variable through a key, then reads and writes it as a float. The resolving
 * methods choose a blackboard (local, global, a held actor's or a related object's), ask the key
 * for the variable there and pass the answer to Store, which keeps it in Variable. Value and
 * SetValue look nothing up: they use that stored pointer, or defaultValue_ while it is empty, so
 * the owner has to resolve first. Exits taken before Store leave the earlier variable in place.
 */
#include "framework/fields/switch_fields/numeric_variable_field.h"

#include "engine/core/loop/application.h"
#include "framework/fields/relations/relation_links.h"
#include "framework/fields/var_field/var_field_messages.h"
#include "framework/fields/switch_fields/variable_field_roads.h"
#include "framework/variables/keys/numeric_variable_key.h"

namespace kestrun {

NumericVariableField::VariablePtr NumericVariableField::Get(IMainBehaviour* main, IRelationObject* overridingRelation,
                                                            bool useOverridingRelation) {
    // GetGlobal does not consult ByActorCVK, and it returns null after logging when IsGlobal is
    // off.
    if (main == nullptr) return GetGlobal();
    return Get(MainBlackboard(main), overridingRelation, useOverridingRelation);
}

NumericVariableField::VariablePtr NumericVariableField::Get(IVariableBlackboard* localBlackboard,
                                                            IRelationObject* overridingRelation,
                                                            bool useOverridingRelation) {
    if (!Key) return nullptr;
    // Tested before fromRelation_, so global wins; with ByActorCVK also on, the relation is still
    // followed, inside GlobalActorRoadTarget.
    if (IsGlobal) {
        if (ByActorCVK) return Store(Key->GetCustomVariableBoxed(GlobalActorRoadTarget()));
        return Store(Key->GetGlobalBoxed(BlackboardKey.get()));
    }
    if (fromRelation_) {
        // With both switches off the definer begins at its own object and overridingRelation is
        // ignored.
        if (!ByActorCVK && !useOverridingRelation) return GetFromRelation();
        return Store(Key->GetCustomVariableBoxed(RelationRoadTarget(localBlackboard, overridingRelation)));
    }
    return Store(Key->GetCustomVariableBoxed(localBlackboard));
}

NumericVariableField::VariablePtr NumericVariableField::GetFromRelation() {
    if (!Key) return nullptr;
    RelationStackDefinition* definer = relationStackDefiner_.get();
    // Without a definer the key is still asked, with a null blackboard, so Store replaces the
    // earlier variable with the outcome of that miss.
    return Store(Key->GetCustomVariableBoxed(definer == nullptr ? nullptr : definer->GetBlackboard()));
}

NumericVariableField::VariablePtr NumericVariableField::GetFromRelation(IRelationObject* relationObject,
                                                                        const RelationStack& relationStack) {
    if (!Key) return nullptr;
    return Store(Key->GetCustomVariableBoxed(VariableFieldRoads::RelationOwnerBlackboard(relationObject, relationStack)));
}

NumericVariableField::VariablePtr NumericVariableField::GetGlobal(const engine::Object* requestingObject) {
    // Comes before the key test, so a field that is not global logs even when Key is empty.
    if (!IsGlobal) {
        LogFieldNotGlobal(Key.get(), requestingObject);
        return nullptr;
    }
    if (!Key) return nullptr;
    return Store(Key->GetGlobalBoxed(BlackboardKey.get()));
}

float NumericVariableField::Value() const {
    if (!engine::Application::isPlaying()) return 0.0f;
    return Variable ? Variable->GetFloatValue() : defaultValue_;
}

void NumericVariableField::SetValue(float value) {
    if (!engine::Application::isPlaying()) return;
    // Only one of the two is written. Without a variable, SetValue(2.5f) puts 2.5 in defaultValue_
    // and Value then returns 2.5; a variable resolved later takes over reads without receiving
    // that number.
    if (Variable) {
        Variable->SetWithFloat(value);
    } else {
        defaultValue_ = value;
    }
}

void NumericVariableField::EvaluateKey() {
    // Key is declared as the general key type, so only this run-time cast tells whether it is
    // numeric.
    if (Key && dynamic_cast<const INumericVariableKey*>(Key.get()) == nullptr) Key = nullptr;
}

engine::Color NumericVariableField::GetValidateColor() const {
    // A present key is green whatever UseDefault says; the switch only decides whether a missing
    // key is white or red.
    if (Key) return engine::Color::Green();
    return UseDefault ? engine::Color::White() : engine::Color::Red();
}

// The related actor's blackboard: from the actor held under ActorCVK in
// the own blackboard, else from the overriding relation.
IVariableBlackboard* NumericVariableField::RelationRoadTarget(IVariableBlackboard* localBlackboard,
                                                             IRelationObject* overridingRelation) {
    RelationStackDefinition* definer = relationStackDefiner_.get();
    if (definer == nullptr) return nullptr;
    // The held actor takes precedence here, leaving overridingRelation unused.
    if (ByActorCVK)
        return VariableFieldRoads::RelatedToActorBlackboard(*definer,
                                                            VariableFieldRoads::HeldActor(ActorCVK, localBlackboard));
    return definer->GetBlackboard(overridingRelation);
}

// The blackboard of the actor held under ActorCVK in the global blackboard,
// or of the actor related to it when the field is also from relation.
IVariableBlackboard* NumericVariableField::GlobalActorRoadTarget() {
    ActorValue actor = VariableFieldRoads::GlobalHeldActor(ActorCVK, BlackboardKey.get());
    if (!fromRelation_) return BlackboardOfActor(actor);
    RelationStackDefinition* definer = relationStackDefiner_.get();
    return definer == nullptr ? nullptr : VariableFieldRoads::RelatedToActorBlackboard(*definer, actor);
}

NumericVariableField::VariablePtr NumericVariableField::Store(const std::shared_ptr<IVariable<>>& variable) {
    // The cast shares ownership with the source pointer and yields an empty one for a variable
    // that is not numeric. That empties Variable, so Value falls back to defaultValue_ instead of
    // reading an older result.
    Variable = std::dynamic_pointer_cast<INumericVariable>(variable);
    return Variable;
}

void NumericVariableField::Describe(engine::TypeBuilder<NumericVariableField>& t) {
    // Variable is left out of this list because it is only the result of the last resolution.
    t.Field<&NumericVariableField::Key>("Key")
        .Field<&NumericVariableField::fromRelation_>("_fromRelation", engine::FieldAccess::Private)
        .Field<&NumericVariableField::IsGlobal>("IsGlobal")
        .Field<&NumericVariableField::UseDefault>("UseDefault")
        .Field<&NumericVariableField::ByActorCVK>("ByActorCVK")
        .Field<&NumericVariableField::IntentionalNull>("IntentionalNull")
        .Field<&NumericVariableField::CanBeAddedAtRuntime>("CanBeAddedAtRuntime")
        .Field<&NumericVariableField::defaultValue_>("_defaultValue", engine::FieldAccess::Private)
        .Field<&NumericVariableField::ActorCVK>("ActorCVK")
        .Field<&NumericVariableField::BlackboardKey>("BlackboardKey")
        .Field<&NumericVariableField::relationStackDefiner_>("_relationStackDefiner", engine::FieldAccess::Private);
}

} // namespace kestrun
