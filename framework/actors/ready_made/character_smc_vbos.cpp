#include "framework/actors/ready_made/character_smc_vbos.h"

#include "framework/blackboards/base_variable_blackboard.h"

namespace kestrun {

void AbilitySMCFlagsVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    for (const BoolField* field : {&_isOnGround, &_canAndShouldUseAbility, &_isBusyUsingAbility, &_isDisabled})
        field->InstallVariableTo(blackboard, false, false);
}

void AbilitySMCFlagsVBO::Describe(engine::TypeBuilder<AbilitySMCFlagsVBO>& t) {
    using V = AbilitySMCFlagsVBO;
    using engine::FieldAccess;
    t.Base<VariableBlackboardOverrider>()
        .Field<&V::_isOnGround>("_isOnGround", FieldAccess::Private)
        .Field<&V::_canAndShouldUseAbility>("_canAndShouldUseAbility", FieldAccess::Private)
        .Field<&V::_isBusyUsingAbility>("_isBusyUsingAbility", FieldAccess::Private)
        .Field<&V::_isDisabled>("_isDisabled", FieldAccess::Private);
}

void CharacterControllerVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    for (const ObjectField* field : {&_characterTemplate, &_assignedLeftWeapon, &_assignedRightWeapon})
        field->InstallVariableTo(blackboard, false, nullptr);
}

void CharacterControllerVBO::Describe(engine::TypeBuilder<CharacterControllerVBO>& t) {
    using V = CharacterControllerVBO;
    using engine::FieldAccess;
    t.Base<VariableBlackboardOverrider>()
        .Field<&V::_characterTemplate>("_characterTemplate", FieldAccess::Private)
        .Field<&V::_assignedLeftWeapon>("_assignedLeftWeapon", FieldAccess::Private)
        .Field<&V::_assignedRightWeapon>("_assignedRightWeapon", FieldAccess::Private);
}

} // namespace kestrun
