#pragma once
// Overriders that install the variables a character with abilities runs
// on: the body's and the mind's four flags (the same four for both), and
// the character controller's template and two weapon objects. Each field
// installs in field order with no override value; a key the blackboard
// already holds is left alone unless its field may override.

#include "engine/core/scene/scene_object.h"
#include "framework/blackboards/overriders/variable_blackboard_overrider.h"
#include "framework/fields/create_fields/variable_create_field.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

// The four flags shared by the body and the mind overriders.
class AbilitySMCFlagsVBO : public VariableBlackboardOverrider {
public:
    using BoolField = VariableCreateField<boolCVK, bool>;
    using VariableBlackboardOverrider::ApplyOverrides;
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;

    BoolField& IsOnGround() { return isOnGround_; }
    BoolField& CanAndShouldUseAbility() { return canAndShouldUseAbility_; }
    BoolField& IsBusyUsingAbility() { return isBusyUsingAbility_; }
    BoolField& IsDisabled() { return isDisabled_; }

    static void Describe(engine::TypeBuilder<AbilitySMCFlagsVBO>& t);

private:
    BoolField isOnGround_;
    BoolField canAndShouldUseAbility_;
    BoolField isBusyUsingAbility_;
    BoolField isDisabled_;
};

class BodySMCVBO : public AbilitySMCFlagsVBO {
public:
    static void Describe(engine::TypeBuilder<BodySMCVBO>& t) { t.Base<AbilitySMCFlagsVBO>(); }
};

class MindSMCVBO : public AbilitySMCFlagsVBO {
public:
    static void Describe(engine::TypeBuilder<MindSMCVBO>& t) { t.Base<AbilitySMCFlagsVBO>(); }
};

class CharacterControllerVBO : public VariableBlackboardOverrider {
public:
    using ObjectField = VariableCreateField<SceneObjectCVK, engine::Ref<engine::SceneObject>>;
    using VariableBlackboardOverrider::ApplyOverrides;
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;

    ObjectField& CharacterTemplate() { return characterTemplate_; }
    ObjectField& AssignedLeftWeapon() { return assignedLeftWeapon_; }
    ObjectField& AssignedRightWeapon() { return assignedRightWeapon_; }

    static void Describe(engine::TypeBuilder<CharacterControllerVBO>& t);

private:
    ObjectField characterTemplate_;
    ObjectField assignedLeftWeapon_;
    ObjectField assignedRightWeapon_;
};

} // namespace kestrun
