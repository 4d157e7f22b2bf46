#pragma once
// A full-body biped solver on the IK pass: five effectors (body, both
// hands, both feet) pull the pelvis and the limbs toward their positions
// by their weights.
//
//   BipedReferences refs;   // root, pelvis, the limbs' three bones, head, spine
//   ik->SetReferences(refs, hips);
//   ik->rightHandEffector.target = grip;
//   ik->rightHandEffector.positionWeight = 1.0f;
//
// An effector with a target takes the target's position and rotation at
// each pass. The body effector moves the pelvis (and everything under it);
// a limb effector bends its limb with the two-bone solve and turns the end
// bone toward the effector's rotation by the rotation weight. Effectors
// at zero weight leave the bones alone.

#include <vector>

#include "engine/animation/ik_solvers.h"
#include "engine/math/quaternion.h"

namespace engine {

struct IKEffector {
    Ref<Transform> target;
    Vector3 position{};
    Quaternion rotation = Quaternion::Identity();
    float positionWeight = 0.0f;
    float rotationWeight = 0.0f;
    static void Describe(TypeBuilder<IKEffector>& t);
};

struct BipedReferences {
    Ref<Transform> root, pelvis, head;
    Ref<Transform> leftThigh, leftCalf, leftFoot, rightThigh, rightCalf, rightFoot;
    Ref<Transform> leftUpperArm, leftForearm, leftHand, rightUpperArm, rightForearm, rightHand;
    std::vector<Ref<Transform>> spine;
    static void Describe(TypeBuilder<BipedReferences>& t);
};

class FullBodyBipedIK final : public IKSolver {
public:
    IKEffector bodyEffector;
    IKEffector leftHandEffector;
    IKEffector rightHandEffector;
    IKEffector leftFootEffector;
    IKEffector rightFootEffector;

    // Applies the references: the solver works on these bones from now on.
    void SetReferences(const BipedReferences& references, Transform* rootNode);
    const BipedReferences& references() const { return references_; }
    Transform* rootNode() const { return rootNode_.get(); }

    static void Describe(TypeBuilder<FullBodyBipedIK>& t);

protected:
    void OnSolve(Vector3 position, float weight) override;

private:
    BipedReferences references_;
    Ref<Transform> rootNode_;
};

} // namespace engine
