#include "framework/actors/ready_made/character_smc_vbos.h"

#include "framework/blackboards/core/base_variable_blackboard.h"

namespace kestrun {

void AbilitySMCFlagsVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    for (const BoolField* field : {&isOnGround_, &canAndShouldUseAbility_, &isBusyUsingAbility_, &isDisabled_})
        field->InstallVariableTo(blackboard, false, false);
}

void AbilitySMCFlagsVBO::Describe(engine::TypeBuilder<AbilitySMCFlagsVBO>& t) {
    using V = AbilitySMCFlagsVBO;
    using engine::FieldAccess;
    t.Base<VariableBlackboardOverrider>()
        .Field<&V::isOnGround_>("_isOnGround", FieldAccess::Private)
        .Field<&V::canAndShouldUseAbility_>("_canAndShouldUseAbility", FieldAccess::Private)
        .Field<&V::isBusyUsingAbility_>("_isBusyUsingAbility", FieldAccess::Private)
        .Field<&V::isDisabled_>("_isDisabled", FieldAccess::Private);
}

void CharacterControllerVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    for (const ObjectField* field : {&characterTemplate_, &assignedLeftWeapon_, &assignedRightWeapon_})
        field->InstallVariableTo(blackboard, false, nullptr);
}

void CharacterControllerVBO::Describe(engine::TypeBuilder<CharacterControllerVBO>& t) {
    using V = CharacterControllerVBO;
    using engine::FieldAccess;
    t.Base<VariableBlackboardOverrider>()
        .Field<&V::characterTemplate_>("_characterTemplate", FieldAccess::Private)
        .Field<&V::assignedLeftWeapon_>("_assignedLeftWeapon", FieldAccess::Private)
        .Field<&V::assignedRightWeapon_>("_assignedRightWeapon", FieldAccess::Private);
}

} // namespace kestrun
