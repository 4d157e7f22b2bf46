#pragma once
// A field over any numeric key (float, int or double variables) that reads
// and writes the value as a float through INumericVariable. The owner
// resolves it (Get, GetFromRelation, GetGlobal); Value then uses only the
// stored variable, or the default while none is stored.
//
//   NumericVariableField lives;            // Key: an intCVK
//   lives.Get(&ownBlackboard, nullptr, false);
//   lives.SetValue(2.5f);                  // the int variable holds 2
//
// A variable that is not numeric is stored as nothing. UseDefault only
// steers the editing tools: a field with a key always resolves. A missing
// link on the actor and relation roads ends in the key's lookup miss.

#include <memory>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/color.h"
#include "framework/blackboards/core/actor_variable.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/fields/relations/relation_key.h"
#include "framework/fields/relations/relation_object.h"
#include "framework/fields/relations/relation_stack_definition.h"
#include "framework/foundation/base/main_behaviour_interface.h"
#include "framework/variables/keys/custom_variable_key.h"
#include "framework/variables/core/numeric_variables.h"
#include "framework/variables/core/variable_blackboard.h"

namespace kestrun {

class NumericVariableField {
public:
    using VariablePtr = std::shared_ptr<INumericVariable>;

    // --- resolution
    // With no main, the global road; else the main's own blackboard, or the
    // blackboard component on its scene object.
    VariablePtr Get(IMainBehaviour* main, IRelationObject* overridingRelation, bool useOverridingRelation);
    VariablePtr Get(IVariableBlackboard* localBlackboard, IRelationObject* overridingRelation,
                    bool useOverridingRelation);
    // Through the relation stack definition's own starting object.
    VariablePtr GetFromRelation();
    // The blackboard of the main owning the object reached from
    // relationObject through relationStack.
    VariablePtr GetFromRelation(IRelationObject* relationObject, const RelationStack& relationStack);
    // requestingObject is only the context of the error line.
    VariablePtr GetGlobal(const engine::Object* requestingObject = nullptr);

    // --- the value as a float; 0 and no writes while not playing
    float Value() const;
    // Converted to the variable's own numeric type (ints round halves to even).
    void SetValue(float value);

    // --- hints for the editing tools
    // Clears a key that is not a numeric key.
    void EvaluateKey();
    bool IsKeyFieldNull() const { return !Key; }
    bool FromRelation() const { return fromRelation_; }
    bool FromRelationOrUseDefault() const { return fromRelation_ || UseDefault; }
    bool ShouldGlobal() const { return IsGlobal && !UseDefault; }
    engine::Color GetValidateColor() const;

    // --- authored fields kept private in their stored form
    void SetFromRelation(bool on) { fromRelation_ = on; }
    float DefaultValue() const { return defaultValue_; }
    void SetDefaultValue(float value) { defaultValue_ = value; }
    RelationStackDefinition* RelationStackDefiner() const { return relationStackDefiner_.get(); }
    void SetRelationStackDefiner(RelationStackDefinition* definer) { relationStackDefiner_ = definer; }

    static void Describe(engine::TypeBuilder<NumericVariableField>& t);

    // A numeric key (one that is an INumericVariableKey).
    engine::Ref<CustomVariableKey<>> Key;
    bool IsGlobal = false;
    // Steers the editing tools only.
    bool UseDefault = false;
    bool ByActorCVK = false;
    // Read by no operation.
    bool IntentionalNull = false;
    bool CanBeAddedAtRuntime = false;
    engine::Ref<ActorVariableKey> ActorCVK;
    engine::Ref<kestrun::BlackboardKey> BlackboardKey;
    // Run-time: what the last resolution stored.
    VariablePtr Variable;

private:
    IVariableBlackboard* RelationRoadTarget(IVariableBlackboard* localBlackboard, IRelationObject* overridingRelation);
    IVariableBlackboard* GlobalActorRoadTarget();
    // Anything but a numeric variable is stored as nothing.
    VariablePtr Store(const std::shared_ptr<IVariable<>>& variable);

    bool fromRelation_ = false;
    float defaultValue_ = 0.0f;
    engine::Ref<RelationStackDefinition> relationStackDefiner_;
};

} // namespace kestrun
