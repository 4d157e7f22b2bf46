/*
 * Hands the fields of three character presets to a blackboard and describes the same fields to the
 * type system. Each ApplyOverrides sends its fields one at a time through Install, so the order of
 * the calls is the order of installation. Describe is a separate list that has to be kept in step
 * by hand: a field added to one is not picked up by the other.
 */
#include "game/rope/characters/humanoid_character_vbos.h"

#include "framework/blackboards/core/base_variable_blackboard.h"
#include "framework/blackboards/core/variable_class_table.h"

namespace game {
namespace {

// A template, since each field has its own key and value type. The last argument is a fresh,
// value-initialised object of the type of the field's InitialValue member, not the value stored in
// that member.
template <class Field>
void Install(const Field& field, kestrun::BaseVariableBlackboard& blackboard) {
    field.InstallVariableTo(blackboard, false, decltype(field.InitialValue){});
}

} // namespace

void BaseHumanoidCharacterVBO::ApplyOverrides(kestrun::BaseVariableBlackboard& blackboard) {
    Install(height_, blackboard);
    Install(_facingDefiner, blackboard);
    Install(animatorMotion_, blackboard);
    Install(kinora_, blackboard);
    // Body parts go in before the layer player, unlike in Describe, where they come after the
    // renderers.
    Install(characterBodyParts_, blackboard);
    Install(_kinoraLayerPlayer, blackboard);
    Install(rigidbody_, blackboard);
    Install(_chestRigidbody, blackboard);
    Install(_skinnedMeshRenderers, blackboard);
    Install(controllerCollider_, blackboard);
}

void BaseHumanoidCharacterVBO::Describe(engine::TypeBuilder<BaseHumanoidCharacterVBO>& t) {
    using V = BaseHumanoidCharacterVBO;
    using engine::FieldAccess;
    // The strings are the described names and differ from the members, as "_height" does from
    // height_. Renaming a member leaves its described name alone.
    t.Base<kestrun::VariableBlackboardOverrider>()
        .Field<&V::height_>("_height", FieldAccess::Private)
        .Field<&V::_facingDefiner>("_facingDefiner", FieldAccess::Private)
        .Field<&V::animatorMotion_>("_animatorMotion", FieldAccess::Private)
        .Field<&V::kinora_>("_kinora", FieldAccess::Private)
        .Field<&V::_kinoraLayerPlayer>("_kinoraLayerPlayer", FieldAccess::Private)
        .Field<&V::rigidbody_>("_rigidbody", FieldAccess::Private)
        .Field<&V::_chestRigidbody>("_chestRigidbody", FieldAccess::Private)
        .Field<&V::_skinnedMeshRenderers>("_skinnedMeshRenderers", FieldAccess::Private)
        .Field<&V::characterBodyParts_>("_characterBodyParts", FieldAccess::Private)
        .Field<&V::controllerCollider_>("_controllerCollider", FieldAccess::Private);
}

void BaseHumanoidCharacterAutomatedExtraVBO::ApplyOverrides(kestrun::BaseVariableBlackboard& blackboard) {
    Install(height_, blackboard);
    // Height and layer player are fields of BaseHumanoidCharacterVBO as well; each preset has its
    // own copies, so setting one does not set the other.
    Install(_kinoraLayerPlayer, blackboard);
    Install(_upperBodyLayerPlayer, blackboard);
}

void BaseHumanoidCharacterAutomatedExtraVBO::Describe(engine::TypeBuilder<BaseHumanoidCharacterAutomatedExtraVBO>& t) {
    using V = BaseHumanoidCharacterAutomatedExtraVBO;
    using engine::FieldAccess;
    t.Base<kestrun::VariableBlackboardOverrider>()
        .Field<&V::height_>("_height", FieldAccess::Private)
        .Field<&V::_kinoraLayerPlayer>("_kinoraLayerPlayer", FieldAccess::Private)
        .Field<&V::_upperBodyLayerPlayer>("_upperBodyLayerPlayer", FieldAccess::Private);
}

void SimpleTargeterCharacterVBO::ApplyOverrides(kestrun::BaseVariableBlackboard& blackboard) {
    // The actor goes in before its flag.
    Install(mainTargetActor_, blackboard);
    Install(hasMainTargetActor_, blackboard);
}

void SimpleTargeterCharacterVBO::Describe(engine::TypeBuilder<SimpleTargeterCharacterVBO>& t) {
    using V = SimpleTargeterCharacterVBO;
    using engine::FieldAccess;
    t.Base<kestrun::VariableBlackboardOverrider>()
        .Field<&V::mainTargetActor_>("_mainTargetActor", FieldAccess::Private)
        .Field<&V::hasMainTargetActor_>("_hasMainTargetActor", FieldAccess::Private);
}

// Registration is an explicit call, not a static initialiser, so it has to run before code that
// relies on these types being registered.
void RegisterHumanoidCharacterVBOs() {
    engine::RegisterType<BaseHumanoidCharacterVBO>();
    engine::RegisterType<BaseHumanoidCharacterAutomatedExtraVBO>();
    engine::RegisterType<SimpleTargeterCharacterVBO>();
}

} // namespace game
