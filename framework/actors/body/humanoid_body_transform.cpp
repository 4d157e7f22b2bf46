/*
 * Fills a character's bone references, bone names and hand points from its animator, and looks up
 * a recorded name by bone. One static table pairs each HumanBone with the two members that hold
 * its transform and its name; InsertBones writes through that table and BoneName reads through it,
 * so both share one mapping. The grab and aim points are found last, since they are searched among
 * the children of the hands.
 */
#include "framework/actors/body/humanoid_body_transform.h"

#include <iterator>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"

namespace kestrun {

using Body = HumanoidBodyTransform;
using engine::HumanBone;

// One row of the bone table. The transform and name entries are pointers to members, not to
// objects, so a single static table serves all instances; this->*slot.transform selects the field
// of the instance at hand.
struct HumanoidBodyTransform::BoneSlot {
    HumanBone bone;
    engine::Ref<engine::Transform> Body::*transform;
    std::string Body::*name;
};

// The order in which InsertBones takes the bones from the map.
const Body::BoneSlot* Body::Slots(size_t& count) {
    // Built on the first call and shared afterwards. Member names differ from the engine's for the
    // trunk and legs: UpperChest, Chest and Spine fill the upper, middle and lower spine, UpperLeg
    // fills a thigh and LowerLeg a calf. A bone without a row is neither filled by InsertBones nor
    // found by BoneName.
    static const BoneSlot slots[] = {
        {HumanBone::Head, &Body::head_, &Body::headName_},
        {HumanBone::UpperChest, &Body::upperSpine_, &Body::upperSpineName_},
        {HumanBone::Chest, &Body::middleSpine_, &Body::middleSpineName_},
        {HumanBone::Spine, &Body::lowerSpine_, &Body::lowerSpineName_},
        {HumanBone::Hips, &Body::hips_, &Body::hipsName_},
        {HumanBone::Neck, &Body::neck_, &Body::neckName_},
        {HumanBone::RightHand, &Body::rightHand_, &Body::rightHandName_},
        {HumanBone::RightLowerArm, &Body::rightLowerArm_, &Body::rightLowerArmName_},
        {HumanBone::RightUpperArm, &Body::rightUpperArm_, &Body::rightUpperArmName_},
        {HumanBone::RightShoulder, &Body::rightShoulder_, &Body::rightShoulderName_},
        {HumanBone::LeftHand, &Body::leftHand_, &Body::leftHandName_},
        {HumanBone::LeftLowerArm, &Body::leftLowerArm_, &Body::leftLowerArmName_},
        {HumanBone::LeftUpperArm, &Body::leftUpperArm_, &Body::leftUpperArmName_},
        {HumanBone::LeftShoulder, &Body::leftShoulder_, &Body::leftShoulderName_},
        {HumanBone::RightUpperLeg, &Body::rightThigh_, &Body::rightThighName_},
        {HumanBone::RightLowerLeg, &Body::rightCalf_, &Body::rightCalfName_},
        {HumanBone::RightFoot, &Body::rightFoot_, &Body::rightFootName_},
        {HumanBone::LeftUpperLeg, &Body::leftThigh_, &Body::leftThighName_},
        {HumanBone::LeftLowerLeg, &Body::leftCalf_, &Body::leftCalfName_},
        {HumanBone::LeftFoot, &Body::leftFoot_, &Body::leftFootName_},
    };
    // Taken from the array itself, so adding a row needs no second edit.
    count = std::size(slots);
    return slots;
}

void HumanoidBodyTransform::InsertBones() {
    engine::Animator* animator = animator_.get();
    if (animator == nullptr) {
        engine::Debug::LogError("HumanoidBodyTransform needs an animator to insert bones", this);
        // Nothing has been written yet at this point, so bones, names and hand points from an
        // earlier run stay as they were.
        return;
    }
    // The rebind comes before the first bone lookup, so the lookups below work on the skeleton the
    // animator is now bound to.
    animator->Rebind();
    size_t count = 0;
    const BoneSlot* slots = Slots(count);
    for (size_t i = 0; i < count; ++i) {
        engine::Transform* bone = animator->GetBoneTransform(slots[i].bone);
        this->*slots[i].transform = bone;
        // The null check is needed because the name is read through the bone. Storing empty values
        // for an absent bone, instead of skipping it, also clears what an earlier run had found
        // there.
        this->*slots[i].name = bone == nullptr ? std::string() : bone->sceneObject()->name();
    }
    // These lines must follow the loop, since they use the hand transforms and names it has just
    // stored. With a right hand named "Hand_R" and the default suffixes, the grab point is the
    // child "Hand_R_grab" and the aim point is "Hand_R_aim". A changed suffix takes effect at the
    // next InsertBones.
    handRightGrab_ = HandPoint(rightHand_.get(), rightHandName_, grabSuffix_);
    handLeftGrab_ = HandPoint(leftHand_.get(), leftHandName_, grabSuffix_);
    handRightAim_ = HandPoint(rightHand_.get(), rightHandName_, aimSuffix_);
    handLeftAim_ = HandPoint(leftHand_.get(), leftHandName_, aimSuffix_);
}

engine::Transform* HumanoidBodyTransform::HandPoint(engine::Transform* hand, const std::string& handName,
                                                     const std::string& suffix) const {
    // A hand the bone map lacked has no children to search, so its points become null too.
    if (hand == nullptr) return nullptr;
    const std::string wanted = handName + suffix;
    // Looks through the hand's own child list without descending further, and the first exact,
    // case-sensitive match wins.
    for (engine::Transform* child : hand->children())
        if (child->sceneObject()->name() == wanted) return child;
    // The caller stores this null, so a point that no longer exists is cleared, not kept from an
    // earlier run.
    return nullptr;
}

// Gives the name recorded by InsertBones, not the object's current one, so a later rename shows
// only after another InsertBones. The result refers to the member itself and changes when that is
// refilled; a caller that needs a lasting value copies it.
const std::string& HumanoidBodyTransform::BoneName(HumanBone bone) const {
    // Static, so the reference returned for a bone without a row stays valid after the call.
    static const std::string none;
    size_t count = 0;
    const BoneSlot* slots = Slots(count);
    for (size_t i = 0; i < count; ++i)
        if (slots[i].bone == bone) return this->*slots[i].name;
    return none;
}

void HumanoidBodyTransform::Describe(engine::TypeBuilder<HumanoidBodyTransform>& t) {
    using engine::FieldAccess;
    constexpr FieldAccess P = FieldAccess::Private;
    // The registered names are written out by hand, with a leading underscore where the members
    // have a trailing one. A new bone needs its transform and its name listed here as well as a
    // row in Slots.
    t.Base<engine::Component>()
        .Field<&Body::animator_>("_animator", P)
        .Field<&Body::root_>("_root", P)
        .Field<&Body::hips_>("_hips", P)
        .Field<&Body::lowerSpine_>("_lowerSpine", P)
        .Field<&Body::middleSpine_>("_middleSpine", P)
        .Field<&Body::upperSpine_>("_upperSpine", P)
        .Field<&Body::neck_>("_neck", P)
        .Field<&Body::head_>("_head", P)
        .Field<&Body::rightHand_>("_rightHand", P)
        .Field<&Body::rightLowerArm_>("_rightLowerArm", P)
        .Field<&Body::rightUpperArm_>("_rightUpperArm", P)
        .Field<&Body::rightShoulder_>("_rightShoulder", P)
        .Field<&Body::leftHand_>("_leftHand", P)
        .Field<&Body::leftLowerArm_>("_leftLowerArm", P)
        .Field<&Body::leftUpperArm_>("_leftUpperArm", P)
        .Field<&Body::leftShoulder_>("_leftShoulder", P)
        .Field<&Body::rightThigh_>("_rightThigh", P)
        .Field<&Body::rightCalf_>("_rightCalf", P)
        .Field<&Body::rightFoot_>("_rightFoot", P)
        .Field<&Body::leftThigh_>("_leftThigh", P)
        .Field<&Body::leftCalf_>("_leftCalf", P)
        .Field<&Body::leftFoot_>("_leftFoot", P)
        .Field<&Body::grabSuffix_>("_grabSuffix", P)
        .Field<&Body::handRightGrab_>("_handRightGrab", P)
        .Field<&Body::handLeftGrab_>("_handLeftGrab", P)
        .Field<&Body::aimSuffix_>("_aimSuffix", P)
        .Field<&Body::handRightAim_>("_handRightAim", P)
        .Field<&Body::handLeftAim_>("_handLeftAim", P)
        .Field<&Body::hipsName_>("_hipsName", P)
        .Field<&Body::lowerSpineName_>("_lowerSpineName", P)
        .Field<&Body::middleSpineName_>("_middleSpineName", P)
        .Field<&Body::upperSpineName_>("_upperSpineName", P)
        .Field<&Body::neckName_>("_neckName", P)
        .Field<&Body::headName_>("_headName", P)
        .Field<&Body::rightThighName_>("_rightThighName", P)
        .Field<&Body::rightCalfName_>("_rightCalfName", P)
        .Field<&Body::rightFootName_>("_rightFootName", P)
        .Field<&Body::leftThighName_>("_leftThighName", P)
        .Field<&Body::leftCalfName_>("_leftCalfName", P)
        .Field<&Body::leftFootName_>("_leftFootName", P)
        .Field<&Body::rightShoulderName_>("_rightShoulderName", P)
        .Field<&Body::rightUpperArmName_>("_rightUpperArmName", P)
        .Field<&Body::rightLowerArmName_>("_rightLowerArmName", P)
        .Field<&Body::rightHandName_>("_rightHandName", P)
        .Field<&Body::leftShoulderName_>("_leftShoulderName", P)
        .Field<&Body::leftUpperArmName_>("_leftUpperArmName", P)
        .Field<&Body::leftLowerArmName_>("_leftLowerArmName", P)
        .Field<&Body::leftHandName_>("_leftHandName", P);
}

} // namespace kestrun
