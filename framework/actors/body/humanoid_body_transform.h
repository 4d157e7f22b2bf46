#pragma once
// One character's humanoid skeleton as a plain lookup: the transforms of
// its main bones with their object names, and a grab and an aim point per
// hand. Set-up tools fill it once from the animator (InsertBones) and read
// it to wire IK, grab points and presets; the root is authored.

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"

namespace kestrun {

class HumanoidBodyTransform : public engine::Component {
public:
    engine::Animator* Animator() const { return animator_.get(); }
    void SetAnimator(engine::Animator* animator) { animator_ = animator; }
    void SetRoot(engine::Transform* root) { root_ = root; }
    void SetGrabSuffix(std::string suffix) { grabSuffix_ = std::move(suffix); }
    void SetAimSuffix(std::string suffix) { aimSuffix_ = std::move(suffix); }

    // Fills every bone, bone name and hand point from the animator's bone
    // map; a bone the map lacks is left empty and the rest still fill.
    void InsertBones();

    engine::Transform* Root() const { return root_.get(); }
    engine::Transform* Hips() const { return hips_.get(); }
    engine::Transform* LowerSpine() const { return lowerSpine_.get(); }
    engine::Transform* MiddleSpine() const { return middleSpine_.get(); }
    engine::Transform* UpperSpine() const { return upperSpine_.get(); }
    engine::Transform* Neck() const { return neck_.get(); }
    engine::Transform* Head() const { return head_.get(); }
    engine::Transform* RightHand() const { return rightHand_.get(); }
    engine::Transform* RightLowerArm() const { return rightLowerArm_.get(); }
    engine::Transform* RightUpperArm() const { return rightUpperArm_.get(); }
    engine::Transform* RightShoulder() const { return rightShoulder_.get(); }
    engine::Transform* LeftHand() const { return leftHand_.get(); }
    engine::Transform* LeftLowerArm() const { return leftLowerArm_.get(); }
    engine::Transform* LeftUpperArm() const { return leftUpperArm_.get(); }
    engine::Transform* LeftShoulder() const { return leftShoulder_.get(); }
    engine::Transform* RightThigh() const { return rightThigh_.get(); }
    engine::Transform* RightCalf() const { return rightCalf_.get(); }
    engine::Transform* RightFoot() const { return rightFoot_.get(); }
    engine::Transform* LeftThigh() const { return leftThigh_.get(); }
    engine::Transform* LeftCalf() const { return leftCalf_.get(); }
    engine::Transform* LeftFoot() const { return leftFoot_.get(); }
    engine::Transform* HandRightGrab() const { return handRightGrab_.get(); }
    engine::Transform* HandLeftGrab() const { return handLeftGrab_.get(); }
    engine::Transform* HandRightAim() const { return handRightAim_.get(); }
    engine::Transform* HandLeftAim() const { return handLeftAim_.get(); }

    // The recorded object name of a bone; empty when it was not mapped.
    const std::string& BoneName(engine::HumanBone bone) const;

    static void Describe(engine::TypeBuilder<HumanoidBodyTransform>& t);

private:
    struct BoneSlot;
    static const BoneSlot* Slots(size_t& count);
    engine::Transform* HandPoint(engine::Transform* hand, const std::string& handName,
                                 const std::string& suffix) const;

    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::Transform> root_;
    engine::Ref<engine::Transform> hips_, lowerSpine_, middleSpine_, upperSpine_, neck_, head_;
    engine::Ref<engine::Transform> rightHand_, rightLowerArm_, rightUpperArm_, rightShoulder_;
    engine::Ref<engine::Transform> leftHand_, leftLowerArm_, leftUpperArm_, leftShoulder_;
    engine::Ref<engine::Transform> rightThigh_, rightCalf_, rightFoot_, leftThigh_, leftCalf_, leftFoot_;
    std::string grabSuffix_ = "_grab";
    engine::Ref<engine::Transform> handRightGrab_, handLeftGrab_;
    std::string aimSuffix_ = "_aim";
    engine::Ref<engine::Transform> handRightAim_, handLeftAim_;
    std::string hipsName_, lowerSpineName_, middleSpineName_, upperSpineName_, neckName_, headName_;
    std::string rightThighName_, rightCalfName_, rightFootName_, leftThighName_, leftCalfName_, leftFootName_;
    std::string rightShoulderName_, rightUpperArmName_, rightLowerArmName_, rightHandName_;
    std::string leftShoulderName_, leftUpperArmName_, leftLowerArmName_, leftHandName_;
};

} // namespace kestrun
