#pragma once
// One character's humanoid skeleton as a plain lookup: the transforms of
// its main bones with their object names, and a grab and an aim point per
// hand. Set-up tools fill it once from the animator (InsertBones) and read
// it to wire IK, grab points and presets; the root is authored.

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/type_builder.h"

namespace kestrun {

class HumanoidBodyTransform : public engine::Component {
public:
    engine::Animator* Animator() const { return _animator.get(); }
    void SetAnimator(engine::Animator* animator) { _animator = animator; }
    void SetRoot(engine::Transform* root) { _root = root; }
    void SetGrabSuffix(std::string suffix) { _grabSuffix = std::move(suffix); }
    void SetAimSuffix(std::string suffix) { _aimSuffix = std::move(suffix); }

    // Fills every bone, bone name and hand point from the animator's bone
    // map; a bone the map lacks is left empty and the rest still fill.
    void InsertBones();

    engine::Transform* Root() const { return _root.get(); }
    engine::Transform* Hips() const { return _hips.get(); }
    engine::Transform* LowerSpine() const { return _lowerSpine.get(); }
    engine::Transform* MiddleSpine() const { return _middleSpine.get(); }
    engine::Transform* UpperSpine() const { return _upperSpine.get(); }
    engine::Transform* Neck() const { return _neck.get(); }
    engine::Transform* Head() const { return _head.get(); }
    engine::Transform* RightHand() const { return _rightHand.get(); }
    engine::Transform* RightLowerArm() const { return _rightLowerArm.get(); }
    engine::Transform* RightUpperArm() const { return _rightUpperArm.get(); }
    engine::Transform* RightShoulder() const { return _rightShoulder.get(); }
    engine::Transform* LeftHand() const { return _leftHand.get(); }
    engine::Transform* LeftLowerArm() const { return _leftLowerArm.get(); }
    engine::Transform* LeftUpperArm() const { return _leftUpperArm.get(); }
    engine::Transform* LeftShoulder() const { return _leftShoulder.get(); }
    engine::Transform* RightThigh() const { return _rightThigh.get(); }
    engine::Transform* RightCalf() const { return _rightCalf.get(); }
    engine::Transform* RightFoot() const { return _rightFoot.get(); }
    engine::Transform* LeftThigh() const { return _leftThigh.get(); }
    engine::Transform* LeftCalf() const { return _leftCalf.get(); }
    engine::Transform* LeftFoot() const { return _leftFoot.get(); }
    engine::Transform* HandRightGrab() const { return _handRightGrab.get(); }
    engine::Transform* HandLeftGrab() const { return _handLeftGrab.get(); }
    engine::Transform* HandRightAim() const { return _handRightAim.get(); }
    engine::Transform* HandLeftAim() const { return _handLeftAim.get(); }

    // The recorded object name of a bone; empty when it was not mapped.
    const std::string& BoneName(engine::HumanBone bone) const;

    static void Describe(engine::TypeBuilder<HumanoidBodyTransform>& t);

private:
    struct BoneSlot;
    static const BoneSlot* Slots(size_t& count);
    engine::Transform* HandPoint(engine::Transform* hand, const std::string& handName,
                                 const std::string& suffix) const;

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Transform> _root;
    engine::Ref<engine::Transform> _hips, _lowerSpine, _middleSpine, _upperSpine, _neck, _head;
    engine::Ref<engine::Transform> _rightHand, _rightLowerArm, _rightUpperArm, _rightShoulder;
    engine::Ref<engine::Transform> _leftHand, _leftLowerArm, _leftUpperArm, _leftShoulder;
    engine::Ref<engine::Transform> _rightThigh, _rightCalf, _rightFoot, _leftThigh, _leftCalf, _leftFoot;
    std::string _grabSuffix = "_grab";
    engine::Ref<engine::Transform> _handRightGrab, _handLeftGrab;
    std::string _aimSuffix = "_aim";
    engine::Ref<engine::Transform> _handRightAim, _handLeftAim;
    std::string _hipsName, _lowerSpineName, _middleSpineName, _upperSpineName, _neckName, _headName;
    std::string _rightThighName, _rightCalfName, _rightFootName, _leftThighName, _leftCalfName, _leftFootName;
    std::string _rightShoulderName, _rightUpperArmName, _rightLowerArmName, _rightHandName;
    std::string _leftShoulderName, _leftUpperArmName, _leftLowerArmName, _leftHandName;
};

} // namespace kestrun
