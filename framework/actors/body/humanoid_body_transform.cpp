#include "framework/actors/body/humanoid_body_transform.h"

#include <iterator>

#include "engine/core/debug.h"
#include "engine/core/scene_object.h"

namespace kestrun {

using Body = HumanoidBodyTransform;
using engine::HumanBone;

struct HumanoidBodyTransform::BoneSlot {
    HumanBone bone;
    engine::Ref<engine::Transform> Body::*transform;
    std::string Body::*name;
};

// The order in which InsertBones takes the bones from the map.
const Body::BoneSlot* Body::Slots(size_t& count) {
    static const BoneSlot slots[] = {
        {HumanBone::Head, &Body::_head, &Body::_headName},
        {HumanBone::UpperChest, &Body::_upperSpine, &Body::_upperSpineName},
        {HumanBone::Chest, &Body::_middleSpine, &Body::_middleSpineName},
        {HumanBone::Spine, &Body::_lowerSpine, &Body::_lowerSpineName},
        {HumanBone::Hips, &Body::_hips, &Body::_hipsName},
        {HumanBone::Neck, &Body::_neck, &Body::_neckName},
        {HumanBone::RightHand, &Body::_rightHand, &Body::_rightHandName},
        {HumanBone::RightLowerArm, &Body::_rightLowerArm, &Body::_rightLowerArmName},
        {HumanBone::RightUpperArm, &Body::_rightUpperArm, &Body::_rightUpperArmName},
        {HumanBone::RightShoulder, &Body::_rightShoulder, &Body::_rightShoulderName},
        {HumanBone::LeftHand, &Body::_leftHand, &Body::_leftHandName},
        {HumanBone::LeftLowerArm, &Body::_leftLowerArm, &Body::_leftLowerArmName},
        {HumanBone::LeftUpperArm, &Body::_leftUpperArm, &Body::_leftUpperArmName},
        {HumanBone::LeftShoulder, &Body::_leftShoulder, &Body::_leftShoulderName},
        {HumanBone::RightUpperLeg, &Body::_rightThigh, &Body::_rightThighName},
        {HumanBone::RightLowerLeg, &Body::_rightCalf, &Body::_rightCalfName},
        {HumanBone::RightFoot, &Body::_rightFoot, &Body::_rightFootName},
        {HumanBone::LeftUpperLeg, &Body::_leftThigh, &Body::_leftThighName},
        {HumanBone::LeftLowerLeg, &Body::_leftCalf, &Body::_leftCalfName},
        {HumanBone::LeftFoot, &Body::_leftFoot, &Body::_leftFootName},
    };
    count = std::size(slots);
    return slots;
}

void HumanoidBodyTransform::InsertBones() {
    engine::Animator* animator = _animator.get();
    if (animator == nullptr) {
        engine::Debug::LogError("HumanoidBodyTransform needs an animator to insert bones", this);
        return;
    }
    animator->Rebind();
    size_t count = 0;
    const BoneSlot* slots = Slots(count);
    for (size_t i = 0; i < count; ++i) {
        engine::Transform* bone = animator->GetBoneTransform(slots[i].bone);
        this->*slots[i].transform = bone;
        this->*slots[i].name = bone == nullptr ? std::string() : bone->sceneObject()->name();
    }
    _handRightGrab = HandPoint(_rightHand.get(), _rightHandName, _grabSuffix);
    _handLeftGrab = HandPoint(_leftHand.get(), _leftHandName, _grabSuffix);
    _handRightAim = HandPoint(_rightHand.get(), _rightHandName, _aimSuffix);
    _handLeftAim = HandPoint(_leftHand.get(), _leftHandName, _aimSuffix);
}

engine::Transform* HumanoidBodyTransform::HandPoint(engine::Transform* hand, const std::string& handName,
                                                     const std::string& suffix) const {
    if (hand == nullptr) return nullptr;
    const std::string wanted = handName + suffix;
    for (engine::Transform* child : hand->children())
        if (child->sceneObject()->name() == wanted) return child;
    return nullptr;
}

const std::string& HumanoidBodyTransform::BoneName(HumanBone bone) const {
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
    t.Base<engine::Component>()
        .Field<&Body::_animator>("_animator", P)
        .Field<&Body::_root>("_root", P)
        .Field<&Body::_hips>("_hips", P)
        .Field<&Body::_lowerSpine>("_lowerSpine", P)
        .Field<&Body::_middleSpine>("_middleSpine", P)
        .Field<&Body::_upperSpine>("_upperSpine", P)
        .Field<&Body::_neck>("_neck", P)
        .Field<&Body::_head>("_head", P)
        .Field<&Body::_rightHand>("_rightHand", P)
        .Field<&Body::_rightLowerArm>("_rightLowerArm", P)
        .Field<&Body::_rightUpperArm>("_rightUpperArm", P)
        .Field<&Body::_rightShoulder>("_rightShoulder", P)
        .Field<&Body::_leftHand>("_leftHand", P)
        .Field<&Body::_leftLowerArm>("_leftLowerArm", P)
        .Field<&Body::_leftUpperArm>("_leftUpperArm", P)
        .Field<&Body::_leftShoulder>("_leftShoulder", P)
        .Field<&Body::_rightThigh>("_rightThigh", P)
        .Field<&Body::_rightCalf>("_rightCalf", P)
        .Field<&Body::_rightFoot>("_rightFoot", P)
        .Field<&Body::_leftThigh>("_leftThigh", P)
        .Field<&Body::_leftCalf>("_leftCalf", P)
        .Field<&Body::_leftFoot>("_leftFoot", P)
        .Field<&Body::_grabSuffix>("_grabSuffix", P)
        .Field<&Body::_handRightGrab>("_handRightGrab", P)
        .Field<&Body::_handLeftGrab>("_handLeftGrab", P)
        .Field<&Body::_aimSuffix>("_aimSuffix", P)
        .Field<&Body::_handRightAim>("_handRightAim", P)
        .Field<&Body::_handLeftAim>("_handLeftAim", P)
        .Field<&Body::_hipsName>("_hipsName", P)
        .Field<&Body::_lowerSpineName>("_lowerSpineName", P)
        .Field<&Body::_middleSpineName>("_middleSpineName", P)
        .Field<&Body::_upperSpineName>("_upperSpineName", P)
        .Field<&Body::_neckName>("_neckName", P)
        .Field<&Body::_headName>("_headName", P)
        .Field<&Body::_rightThighName>("_rightThighName", P)
        .Field<&Body::_rightCalfName>("_rightCalfName", P)
        .Field<&Body::_rightFootName>("_rightFootName", P)
        .Field<&Body::_leftThighName>("_leftThighName", P)
        .Field<&Body::_leftCalfName>("_leftCalfName", P)
        .Field<&Body::_leftFootName>("_leftFootName", P)
        .Field<&Body::_rightShoulderName>("_rightShoulderName", P)
        .Field<&Body::_rightUpperArmName>("_rightUpperArmName", P)
        .Field<&Body::_rightLowerArmName>("_rightLowerArmName", P)
        .Field<&Body::_rightHandName>("_rightHandName", P)
        .Field<&Body::_leftShoulderName>("_leftShoulderName", P)
        .Field<&Body::_leftUpperArmName>("_leftUpperArmName", P)
        .Field<&Body::_leftLowerArmName>("_leftLowerArmName", P)
        .Field<&Body::_leftHandName>("_leftHandName", P);
}

} // namespace kestrun
