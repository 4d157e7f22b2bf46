#include "game/rope/characters/humanoid_character_vbos.h"

#include "framework/blackboards/base_variable_blackboard.h"
#include "framework/blackboards/variable_class_table.h"

namespace game {
namespace {

template <class Field>
void Install(const Field& field, kestrun::BaseVariableBlackboard& blackboard) {
    field.InstallVariableTo(blackboard, false, decltype(field.InitialValue){});
}

} // namespace

void BaseHumanoidCharacterVBO::ApplyOverrides(kestrun::BaseVariableBlackboard& blackboard) {
    Install(_height, blackboard);
    Install(_facingDefiner, blackboard);
    Install(_animatorMotion, blackboard);
    Install(_kinora, blackboard);
    Install(_characterBodyParts, blackboard);
    Install(_kinoraLayerPlayer, blackboard);
    Install(_rigidbody, blackboard);
    Install(_chestRigidbody, blackboard);
    Install(_skinnedMeshRenderers, blackboard);
    Install(_controllerCollider, blackboard);
}

void BaseHumanoidCharacterVBO::Describe(engine::TypeBuilder<BaseHumanoidCharacterVBO>& t) {
    using V = BaseHumanoidCharacterVBO;
    using engine::FieldAccess;
    t.Base<kestrun::VariableBlackboardOverrider>()
        .Field<&V::_height>("_height", FieldAccess::Private)
        .Field<&V::_facingDefiner>("_facingDefiner", FieldAccess::Private)
        .Field<&V::_animatorMotion>("_animatorMotion", FieldAccess::Private)
        .Field<&V::_kinora>("_kinora", FieldAccess::Private)
        .Field<&V::_kinoraLayerPlayer>("_kinoraLayerPlayer", FieldAccess::Private)
        .Field<&V::_rigidbody>("_rigidbody", FieldAccess::Private)
        .Field<&V::_chestRigidbody>("_chestRigidbody", FieldAccess::Private)
        .Field<&V::_skinnedMeshRenderers>("_skinnedMeshRenderers", FieldAccess::Private)
        .Field<&V::_characterBodyParts>("_characterBodyParts", FieldAccess::Private)
        .Field<&V::_controllerCollider>("_controllerCollider", FieldAccess::Private);
}

void BaseHumanoidCharacterAutomatedExtraVBO::ApplyOverrides(kestrun::BaseVariableBlackboard& blackboard) {
    Install(_height, blackboard);
    Install(_kinoraLayerPlayer, blackboard);
    Install(_upperBodyLayerPlayer, blackboard);
}

void BaseHumanoidCharacterAutomatedExtraVBO::Describe(engine::TypeBuilder<BaseHumanoidCharacterAutomatedExtraVBO>& t) {
    using V = BaseHumanoidCharacterAutomatedExtraVBO;
    using engine::FieldAccess;
    t.Base<kestrun::VariableBlackboardOverrider>()
        .Field<&V::_height>("_height", FieldAccess::Private)
        .Field<&V::_kinoraLayerPlayer>("_kinoraLayerPlayer", FieldAccess::Private)
        .Field<&V::_upperBodyLayerPlayer>("_upperBodyLayerPlayer", FieldAccess::Private);
}

void SimpleTargeterCharacterVBO::ApplyOverrides(kestrun::BaseVariableBlackboard& blackboard) {
    Install(_mainTargetActor, blackboard);
    Install(_hasMainTargetActor, blackboard);
}

void SimpleTargeterCharacterVBO::Describe(engine::TypeBuilder<SimpleTargeterCharacterVBO>& t) {
    using V = SimpleTargeterCharacterVBO;
    using engine::FieldAccess;
    t.Base<kestrun::VariableBlackboardOverrider>()
        .Field<&V::_mainTargetActor>("_mainTargetActor", FieldAccess::Private)
        .Field<&V::_hasMainTargetActor>("_hasMainTargetActor", FieldAccess::Private);
}

void RegisterHumanoidCharacterVBOs() {
    engine::RegisterType<BaseHumanoidCharacterVBO>();
    engine::RegisterType<BaseHumanoidCharacterAutomatedExtraVBO>();
    engine::RegisterType<SimpleTargeterCharacterVBO>();
}

} // namespace game
