/*
 * Puts the animation layer's starting variables on a blackboard. The ApplyOverrides methods here
 * all go through SetOrCreate, which asks the key to build a variable around the value and passes
 * both to the blackboard. The two list overriders walk authored entries, while the three actor
 * overriders install a fixed set of keys, some with authored values and some with zeros. The
 * component and player-state overriders only name their base here, which carries their single
 * field.
 */
#include "framework/animation/animation_overriders.h"

#include "framework/blackboards/core/base_variable_blackboard.h"

namespace kestrun {

namespace {

// TKey is deduced from the key pointer alone, since TKey::ValueT cannot take part in deduction.
// The value argument therefore converts to whatever type the key holds.
template <class TKey>
void SetOrCreate(BaseVariableBlackboard& blackboard, const TKey* key, typename TKey::ValueT value) {
    // An unset key skips just that variable, so an overrider may be filled in partly.
    if (key == nullptr) return;
    if (auto variable = key->CreateVariable(std::move(value))) blackboard.SetValueOrCreateNewAndSet(*key, variable);
}

} // namespace

void KinoraComponentVBO::Describe(engine::TypeBuilder<KinoraComponentVBO>& t) {
    t.Base<OwnCreateFieldVBO<VariableCreateField<KinoraComponentCVK, KinoraComponentRef>, kKinoraField>>();
}

void KinoraLayerPlayerStateVBO::Describe(engine::TypeBuilder<KinoraLayerPlayerStateVBO>& t) {
    t.Base<OwnCreateFieldVBO<VariableCreateField<KinoraLayerPlayerStateCVK, KinoraLayerPlayerStateCVK::ValueT>,
                             kPlayerStateField>>();
}

void ClipTransitionVBOList::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    // Copied first: an install may change the list.
    const std::vector<ClipTransitionCVK::Field> entries = variables_;
    // Entries apply in list order: when two of them carry the same key, the second writes over the
    // variable the first one set, and its value stays.
    for (const ClipTransitionCVK::Field& entry : entries) SetOrCreate(blackboard, entry.Key.get(), entry.Value);
}

void ClipTransitionVBOList::Describe(engine::TypeBuilder<ClipTransitionVBOList>& t) {
    t.Base<VariableBlackboardOverrider>().Field<&ClipTransitionVBOList::variables_>("_variables",
                                                                                    engine::FieldAccess::Private);
}

void KinoraPlayDataSetupEntry::Describe(engine::TypeBuilder<KinoraPlayDataSetupEntry>& t) {
    t.Field<&KinoraPlayDataSetupEntry::Key>("Key").Field<&KinoraPlayDataSetupEntry::Setup>("Setup");
}

void KinoraPlayDataVBOList::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    // A copy for the same reason as in ClipTransitionVBOList: installing a variable may lead to a
    // change of setupList_ while the loop runs.
    const std::vector<KinoraPlayDataSetupEntry> entries = setupList_;
    for (const KinoraPlayDataSetupEntry& entry : entries) {
        const KinoraPlayDataSetup* setup = entry.Setup.get();
        if (setup == nullptr) continue;
        // The instance is created anew on each apply, so blackboards that use the same Setup do
        // not share play state. The argument is evaluated before SetOrCreate looks at the key, so
        // an instance is built even when the key is unset.
        SetOrCreate(blackboard, entry.Key.get(), setup->CreatePlayDataInstance());
    }
}

void KinoraPlayDataVBOList::Describe(engine::TypeBuilder<KinoraPlayDataVBOList>& t) {
    t.Base<VariableBlackboardOverrider>().Field<&KinoraPlayDataVBOList::setupList_>("_setupList",
                                                                                    engine::FieldAccess::Private);
}

void LocomotionActorVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    // Applying again writes these zeros over a variable that is already present, so it also resets
    // the parameter and the speed.
    SetOrCreate(blackboard, locomotionAnimParamCVK_.get(), 0.0f);
    SetOrCreate(blackboard, locomotionAnimSpeedCVK_.get(), 0.0f);
    // The transition is a shared_ptr: what is handed over here is the authored object itself, not
    // a clone of it.
    SetOrCreate(blackboard, mixerTransitionCVK_.get(), mixerTransition_);
}

void LocomotionActorVBO::Describe(engine::TypeBuilder<LocomotionActorVBO>& t) {
    using S = LocomotionActorVBO;
    t.Base<VariableBlackboardOverrider>()
        .Field<&S::mixerTransitionCVK_>("MixerTransitionCVK")
        .Field<&S::mixerTransition_>("MixerTransition")
        .Field<&S::locomotionAnimParamCVK_>("LocomotionAnimParamCVK")
        .Field<&S::locomotionAnimSpeedCVK_>("LocomotionAnimSpeedCVK");
}

// The two-axis counterpart of LocomotionActorVBO: X and Y each have their own key, and both start
// at 0 together with the speed.
void Locomotion2DActorVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    SetOrCreate(blackboard, locomotionAnimParamXCVK_.get(), 0.0f);
    SetOrCreate(blackboard, locomotionAnimParamYCVK_.get(), 0.0f);
    SetOrCreate(blackboard, locomotionAnimSpeedCVK_.get(), 0.0f);
    SetOrCreate(blackboard, mixerTransition2DCVK_.get(), mixerTransition2D_);
}

void Locomotion2DActorVBO::Describe(engine::TypeBuilder<Locomotion2DActorVBO>& t) {
    using S = Locomotion2DActorVBO;
    t.Base<VariableBlackboardOverrider>()
        .Field<&S::mixerTransition2DCVK_>("MixerTransition2DCVK")
        .Field<&S::mixerTransition2D_>("MixerTransition2D")
        .Field<&S::locomotionAnimParamXCVK_>("LocomotionAnimParamXCVK")
        .Field<&S::locomotionAnimParamYCVK_>("LocomotionAnimParamYCVK")
        .Field<&S::locomotionAnimSpeedCVK_>("LocomotionAnimSpeedCVK");
}

void MovementActorVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    SetOrCreate(blackboard, moveTransformCVK_.get(), moveTransform_);
    SetOrCreate(blackboard, desiredVelocityCVK_.get(), engine::Vector3::Zero());
    // The ground normal starts as the zero vector, not as an up vector, so a reader cannot count
    // on unit length until something else has written it.
    SetOrCreate(blackboard, groundNormalCVK_.get(), engine::Vector3::Zero());
    SetOrCreate(blackboard, currentPhysicsVelocityCVK_.get(), engine::Vector3::Zero());
    SetOrCreate(blackboard, baseMoveSpeedCVK_.get(), baseMoveSpeed_);
    // The current speed has its own authored value and is not derived from the base speed. With a
    // base of 5 and the current speed left at its default, the actor starts at 0. Neither is
    // clamped to the minimum and maximum installed below.
    SetOrCreate(blackboard, currentMoveSpeedCVK_.get(), currentMoveSpeed_);
    SetOrCreate(blackboard, maxMoveSpeedCVK_.get(), maxMoveSpeed_);
    SetOrCreate(blackboard, minMoveSpeedCVK_.get(), minMoveSpeed_);
    SetOrCreate(blackboard, groundFrictionCVK_.get(), groundFriction_);
    SetOrCreate(blackboard, airFrictionCVK_.get(), airFriction_);
    SetOrCreate(blackboard, mainRigidbodyCVK_.get(), mainRigidbody_);
    SetOrCreate(blackboard, isOnGroundCVK_.get(), false);
}

void MovementActorVBO::Describe(engine::TypeBuilder<MovementActorVBO>& t) {
    using S = MovementActorVBO;
    // Velocities, ground normal and the ground flag register a key without a value, because
    // ApplyOverrides gives them fixed starts. The registered strings are separate from the member
    // names, so a member can be renamed without changing the name its field goes by.
    t.Base<VariableBlackboardOverrider>()
        .Field<&S::desiredVelocityCVK_>("DesiredVelocityCVK")
        .Field<&S::groundNormalCVK_>("GroundNormalCVK")
        .Field<&S::currentPhysicsVelocityCVK_>("CurrentPhysicsVelocityCVK")
        .Field<&S::baseMoveSpeedCVK_>("BaseMoveSpeedCVK")
        .Field<&S::baseMoveSpeed_>("BaseMoveSpeed")
        .Field<&S::currentMoveSpeedCVK_>("CurrentMoveSpeedCVK")
        .Field<&S::currentMoveSpeed_>("CurrentMoveSpeed")
        .Field<&S::maxMoveSpeedCVK_>("MaxMoveSpeedCVK")
        .Field<&S::maxMoveSpeed_>("MaxMoveSpeed")
        .Field<&S::minMoveSpeedCVK_>("MinMoveSpeedCVK")
        .Field<&S::minMoveSpeed_>("MinMoveSpeed")
        .Field<&S::groundFrictionCVK_>("GroundFrictionCVK")
        .Field<&S::groundFriction_>("GroundFriction")
        .Field<&S::airFrictionCVK_>("AirFrictionCVK")
        .Field<&S::airFriction_>("AirFriction")
        .Field<&S::mainRigidbodyCVK_>("MainRigidbodyCVK")
        .Field<&S::mainRigidbody_>("MainRigidbody")
        .Field<&S::moveTransformCVK_>("MoveTransformCVK")
        .Field<&S::moveTransform_>("MoveTransform")
        .Field<&S::isOnGroundCVK_>("IsOnGroundCVK");
}

} // namespace kestrun
