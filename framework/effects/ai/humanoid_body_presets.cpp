/*
 * Fills bone entries from an animator and installs them into a blackboard, in a full and a reduced
 * set. The two steps are separate: SetBones only writes each entry's InitialValue, and
 * ApplyOverrides hands the entries to InstallEntries. SetBones therefore has to run first if the
 * animator's bones are to be what gets installed; otherwise the entries go in with whatever values
 * they already hold. Grab points are optional and depend on their key in both steps.
 */
#include "framework/effects/ai/humanoid_body_presets.h"

#include <utility>

#include "engine/animation/avatar.h"
#include "framework/blackboards/core/base_variable_blackboard.h"
#include "framework/effects/ai/install_steps.h"
#include "framework/foundation/extensions/k_transform_extension.h"

// The content name is the member's with a leading underscore: "_name" for name_.
#define PRESET_ENTRY(S, name) .Field<&S::name##_>("_" #name, engine::FieldAccess::Private)

namespace kestrun {

namespace {

using engine::HumanBone;

// Overwrites the entry's earlier value even when the animator has no such bone, so running
// SetBones again with another animator leaves no transform of the previous one behind.
void SetBone(TransformField& entry, const engine::Animator& animator, HumanBone bone) {
    entry.InitialValue = animator.GetBoneTransform(bone);
}

// The first transform under the hand (the hand itself first) whose name
// contains "grab"; a keyless entry is made ignorable instead.
void SetGrab(TransformField& entry, engine::Transform* hand) {
    // Without a key the function returns before touching InitialValue, so an earlier value stays
    // in the entry.
    if (!entry.Key) {
        entry.SetIgnorable(true);
        return;
    }
    // Clears the flag again, since an earlier call may have set it while the entry still had no
    // key.
    entry.SetIgnorable(false);
    entry.InitialValue = hand != nullptr ? KTransformExtension::FindTransformContainsStringInChildren(*hand, "grab")
                                         : nullptr;
}

} // namespace

void HumanoidBodyVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    // The argument order is the install order, from the hips upwards, then the arms and the legs.
    InstallEntries(blackboard, hips_, spineLower_, spineMid_, spineUpper_, neck_, head_, shoulderRight_,
                   armUpperRight_, armLowerRight_, handRight_, shoulderLeft_, armUpperLeft_, armLowerLeft_, handLeft_,
                   legUpperRight_, legLowerRight_, footLowerRight_, legUpperLeft_, legLowerLeft_, footLowerLeft_);
    // Tests the key itself rather than the ignorable flag, so a keyless grab point is left out
    // even if SetBones never ran.
    if (handRightGrab_.Key) InstallEntries(blackboard, handRightGrab_);
    if (handLeftGrab_.Key) InstallEntries(blackboard, handLeftGrab_);
}

void HumanoidBodyVBO::SetBones(const engine::Animator& animator) {
    // Pairs each entry with its bone by address, so the loop below writes into the members
    // themselves. The names differ in places: Spine fills spineLower_, Chest fills spineMid_,
    // UpperChest fills spineUpper_, and the Foot bones fill the footLower entries.
    const std::pair<TransformField*, HumanBone> bones[] = {
        {&hips_, HumanBone::Hips},
        {&spineLower_, HumanBone::Spine},
        {&spineMid_, HumanBone::Chest},
        {&spineUpper_, HumanBone::UpperChest},
        {&neck_, HumanBone::Neck},
        {&head_, HumanBone::Head},
        {&shoulderRight_, HumanBone::RightShoulder},
        {&armUpperRight_, HumanBone::RightUpperArm},
        {&armLowerRight_, HumanBone::RightLowerArm},
        {&handRight_, HumanBone::RightHand},
        {&shoulderLeft_, HumanBone::LeftShoulder},
        {&armUpperLeft_, HumanBone::LeftUpperArm},
        {&armLowerLeft_, HumanBone::LeftLowerArm},
        {&handLeft_, HumanBone::LeftHand},
        {&legUpperRight_, HumanBone::RightUpperLeg},
        {&legLowerRight_, HumanBone::RightLowerLeg},
        {&footLowerRight_, HumanBone::RightFoot},
        {&legUpperLeft_, HumanBone::LeftUpperLeg},
        {&legLowerLeft_, HumanBone::LeftLowerLeg},
        {&footLowerLeft_, HumanBone::LeftFoot},
    };
    for (const auto& [entry, bone] : bones) SetBone(*entry, animator, bone);
    // The grab points are looked up from the animator's hand bones, not from handLeft_ and
    // handRight_, so they do not depend on the loop above.
    SetGrab(handLeftGrab_, animator.GetBoneTransform(HumanBone::LeftHand));
    SetGrab(handRightGrab_, animator.GetBoneTransform(HumanBone::RightHand));
}

// Each PRESET_ENTRY expands to a chained .Field call, which is why no separators stand between
// them. The content name is built from the member name, so renaming hips_ would also rename
// "_hips" in content.
void HumanoidBodyVBO::Describe(engine::TypeBuilder<HumanoidBodyVBO>& t) {
    using S = HumanoidBodyVBO;
    t.Base<VariableBlackboardOverrider>()
        PRESET_ENTRY(S, hips) PRESET_ENTRY(S, spineLower) PRESET_ENTRY(S, spineMid) PRESET_ENTRY(S, spineUpper)
        PRESET_ENTRY(S, neck) PRESET_ENTRY(S, head) PRESET_ENTRY(S, shoulderRight) PRESET_ENTRY(S, armUpperRight)
        PRESET_ENTRY(S, armLowerRight) PRESET_ENTRY(S, handRight) PRESET_ENTRY(S, shoulderLeft)
        PRESET_ENTRY(S, armUpperLeft) PRESET_ENTRY(S, armLowerLeft) PRESET_ENTRY(S, handLeft)
        PRESET_ENTRY(S, legUpperRight) PRESET_ENTRY(S, legLowerRight) PRESET_ENTRY(S, footLowerRight)
        PRESET_ENTRY(S, legUpperLeft) PRESET_ENTRY(S, legLowerLeft) PRESET_ENTRY(S, footLowerLeft)
        PRESET_ENTRY(S, handRightGrab) PRESET_ENTRY(S, handLeftGrab);
}

void LiteHumanoidBodyVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, hips_, spineMid_, head_, handRight_, handLeft_, footLowerRight_, footLowerLeft_);
}

// Uses the same pairing as the full preset, so spineMid_ is again the Chest bone and the footLower
// entries are the Foot bones.
void LiteHumanoidBodyVBO::SetBones(const engine::Animator& animator) {
    SetBone(hips_, animator, HumanBone::Hips);
    SetBone(spineMid_, animator, HumanBone::Chest);
    SetBone(head_, animator, HumanBone::Head);
    SetBone(handRight_, animator, HumanBone::RightHand);
    SetBone(handLeft_, animator, HumanBone::LeftHand);
    SetBone(footLowerRight_, animator, HumanBone::RightFoot);
    SetBone(footLowerLeft_, animator, HumanBone::LeftFoot);
}

void LiteHumanoidBodyVBO::Describe(engine::TypeBuilder<LiteHumanoidBodyVBO>& t) {
    using S = LiteHumanoidBodyVBO;
    t.Base<VariableBlackboardOverrider>()
        PRESET_ENTRY(S, hips) PRESET_ENTRY(S, spineMid) PRESET_ENTRY(S, head) PRESET_ENTRY(S, handRight)
        PRESET_ENTRY(S, handLeft) PRESET_ENTRY(S, footLowerRight) PRESET_ENTRY(S, footLowerLeft);
}

} // namespace kestrun
