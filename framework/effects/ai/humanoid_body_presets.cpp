#include "framework/effects/ai/humanoid_body_presets.h"

#include <utility>

#include "engine/animation/avatar.h"
#include "framework/blackboards/base_variable_blackboard.h"
#include "framework/effects/ai/install_steps.h"
#include "framework/foundation/extensions/k_transform_extension.h"

#define PRESET_ENTRY(S, member) .Field<&S::member>(#member, engine::FieldAccess::Private)

namespace kestrun {

namespace {

using engine::HumanBone;

void SetBone(TransformField& entry, const engine::Animator& animator, HumanBone bone) {
    entry.InitialValue = animator.GetBoneTransform(bone);
}

// The first transform under the hand (the hand itself first) whose name
// contains "grab"; a keyless entry is made ignorable instead.
void SetGrab(TransformField& entry, engine::Transform* hand) {
    if (!entry.Key) {
        entry.SetIgnorable(true);
        return;
    }
    entry.SetIgnorable(false);
    entry.InitialValue = hand != nullptr ? KTransformExtension::FindTransformContainsStringInChildren(*hand, "grab")
                                         : nullptr;
}

} // namespace

void HumanoidBodyVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, _hips, _spineLower, _spineMid, _spineUpper, _neck, _head, _shoulderRight,
                   _armUpperRight, _armLowerRight, _handRight, _shoulderLeft, _armUpperLeft, _armLowerLeft, _handLeft,
                   _legUpperRight, _legLowerRight, _footLowerRight, _legUpperLeft, _legLowerLeft, _footLowerLeft);
    if (_handRightGrab.Key) InstallEntries(blackboard, _handRightGrab);
    if (_handLeftGrab.Key) InstallEntries(blackboard, _handLeftGrab);
}

void HumanoidBodyVBO::SetBones(const engine::Animator& animator) {
    const std::pair<TransformField*, HumanBone> bones[] = {
        {&_hips, HumanBone::Hips},
        {&_spineLower, HumanBone::Spine},
        {&_spineMid, HumanBone::Chest},
        {&_spineUpper, HumanBone::UpperChest},
        {&_neck, HumanBone::Neck},
        {&_head, HumanBone::Head},
        {&_shoulderRight, HumanBone::RightShoulder},
        {&_armUpperRight, HumanBone::RightUpperArm},
        {&_armLowerRight, HumanBone::RightLowerArm},
        {&_handRight, HumanBone::RightHand},
        {&_shoulderLeft, HumanBone::LeftShoulder},
        {&_armUpperLeft, HumanBone::LeftUpperArm},
        {&_armLowerLeft, HumanBone::LeftLowerArm},
        {&_handLeft, HumanBone::LeftHand},
        {&_legUpperRight, HumanBone::RightUpperLeg},
        {&_legLowerRight, HumanBone::RightLowerLeg},
        {&_footLowerRight, HumanBone::RightFoot},
        {&_legUpperLeft, HumanBone::LeftUpperLeg},
        {&_legLowerLeft, HumanBone::LeftLowerLeg},
        {&_footLowerLeft, HumanBone::LeftFoot},
    };
    for (const auto& [entry, bone] : bones) SetBone(*entry, animator, bone);
    SetGrab(_handLeftGrab, animator.GetBoneTransform(HumanBone::LeftHand));
    SetGrab(_handRightGrab, animator.GetBoneTransform(HumanBone::RightHand));
}

void HumanoidBodyVBO::Describe(engine::TypeBuilder<HumanoidBodyVBO>& t) {
    using S = HumanoidBodyVBO;
    t.Base<VariableBlackboardOverrider>()
        PRESET_ENTRY(S, _hips) PRESET_ENTRY(S, _spineLower) PRESET_ENTRY(S, _spineMid) PRESET_ENTRY(S, _spineUpper)
        PRESET_ENTRY(S, _neck) PRESET_ENTRY(S, _head) PRESET_ENTRY(S, _shoulderRight) PRESET_ENTRY(S, _armUpperRight)
        PRESET_ENTRY(S, _armLowerRight) PRESET_ENTRY(S, _handRight) PRESET_ENTRY(S, _shoulderLeft)
        PRESET_ENTRY(S, _armUpperLeft) PRESET_ENTRY(S, _armLowerLeft) PRESET_ENTRY(S, _handLeft)
        PRESET_ENTRY(S, _legUpperRight) PRESET_ENTRY(S, _legLowerRight) PRESET_ENTRY(S, _footLowerRight)
        PRESET_ENTRY(S, _legUpperLeft) PRESET_ENTRY(S, _legLowerLeft) PRESET_ENTRY(S, _footLowerLeft)
        PRESET_ENTRY(S, _handRightGrab) PRESET_ENTRY(S, _handLeftGrab);
}

void LiteHumanoidBodyVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, _hips, _spineMid, _head, _handRight, _handLeft, _footLowerRight, _footLowerLeft);
}

void LiteHumanoidBodyVBO::SetBones(const engine::Animator& animator) {
    SetBone(_hips, animator, HumanBone::Hips);
    SetBone(_spineMid, animator, HumanBone::Chest);
    SetBone(_head, animator, HumanBone::Head);
    SetBone(_handRight, animator, HumanBone::RightHand);
    SetBone(_handLeft, animator, HumanBone::LeftHand);
    SetBone(_footLowerRight, animator, HumanBone::RightFoot);
    SetBone(_footLowerLeft, animator, HumanBone::LeftFoot);
}

void LiteHumanoidBodyVBO::Describe(engine::TypeBuilder<LiteHumanoidBodyVBO>& t) {
    using S = LiteHumanoidBodyVBO;
    t.Base<VariableBlackboardOverrider>()
        PRESET_ENTRY(S, _hips) PRESET_ENTRY(S, _spineMid) PRESET_ENTRY(S, _head) PRESET_ENTRY(S, _handRight)
        PRESET_ENTRY(S, _handLeft) PRESET_ENTRY(S, _footLowerRight) PRESET_ENTRY(S, _footLowerLeft);
}

} // namespace kestrun
