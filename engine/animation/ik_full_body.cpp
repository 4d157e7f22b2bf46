/*
 * Poses a two-legged body by pulling its pelvis, feet and hands towards effectors. OnSolve moves
 * the pelvis first and then bends each limb with the two-bone solver, scaling each effector's own
 * weights by the solver's overall weight. Effectors with a target are refreshed from it on each
 * solve.
 */
#include "engine/animation/ik_full_body.h"

#include "engine/animation/ik_two_bone.h"
#include "engine/math/mathf.h"

namespace engine {
namespace {

// Takes the target's pose when the effector has one.
void Follow(IKEffector& effector) {
    // Without a target, the position and rotation set by hand stay in force.
    if (!effector.target) return;
    effector.position = effector.target->position();
    effector.rotation = effector.target->rotation();
}

void PullLimb(IKEffector& effector, const Ref<Transform>& upper, const Ref<Transform>& lower, const Ref<Transform>& end,
              float weight) {
    // Comes before the bone check, so the effector tracks its target even when the limb is
    // incomplete.
    Follow(effector);
    if (!upper || !lower || !end) return;
    // The effector's weight is clamped before scaling: a positionWeight of 1.5 under an overall
    // weight of 0.5 pulls at 0.5.
    SolveTwoBone(*upper, *lower, *end, effector.position, Mathf::Clamp01(effector.positionWeight) * weight);
    const float turn = Mathf::Clamp01(effector.rotationWeight) * weight;
    // Follows the position solve, so the blend starts from the rotation the end has once the limb
    // is in place.
    if (turn > 0.0f) end->SetRotation(Quaternion::Slerp(end->rotation(), effector.rotation, turn));
}

} // namespace

void IKEffector::Describe(TypeBuilder<IKEffector>& t) {
    t.ValueType()
        .Field<&IKEffector::target>("target")
        .Field<&IKEffector::position>("position")
        .Field<&IKEffector::rotation>("rotation")
        .Field<&IKEffector::positionWeight>("positionWeight")
        .Field<&IKEffector::rotationWeight>("rotationWeight");
}

void BipedReferences::Describe(TypeBuilder<BipedReferences>& t) {
    using R = BipedReferences;
    t.ValueType()
        .Field<&R::root>("root")
        .Field<&R::pelvis>("pelvis")
        .Field<&R::head>("head")
        .Field<&R::leftThigh>("leftThigh")
        .Field<&R::leftCalf>("leftCalf")
        .Field<&R::leftFoot>("leftFoot")
        .Field<&R::rightThigh>("rightThigh")
        .Field<&R::rightCalf>("rightCalf")
        .Field<&R::rightFoot>("rightFoot")
        .Field<&R::leftUpperArm>("leftUpperArm")
        .Field<&R::leftForearm>("leftForearm")
        .Field<&R::leftHand>("leftHand")
        .Field<&R::rightUpperArm>("rightUpperArm")
        .Field<&R::rightForearm>("rightForearm")
        .Field<&R::rightHand>("rightHand")
        .Field<&R::spine>("spine");
}

// Replaces the whole set of bones; solving reads it afresh, so the next solve uses the new one.
void FullBodyBipedIK::SetReferences(const BipedReferences& references, Transform* rootNode) {
    references_ = references;
    rootNode_ = rootNode;
}

// The position argument is ignored, since each effector carries its own goal.
void FullBodyBipedIK::OnSolve(Vector3, float weight) {
    Follow(bodyEffector);
    const float bodyWeight = Mathf::Clamp01(bodyEffector.positionWeight) * weight;
    // The pelvis goes before the limbs: where they hang below it, moving it later would carry
    // solved feet and hands off their goals. With the pelvis at height 1, the effector at 0.6 and
    // a combined weight of 0.5, it lands at 0.8.
    if (references_.pelvis && bodyWeight > 0.0f)
        references_.pelvis->SetPosition(Vector3::Lerp(references_.pelvis->position(), bodyEffector.position, bodyWeight));
    const BipedReferences& r = references_;
    PullLimb(leftFootEffector, r.leftThigh, r.leftCalf, r.leftFoot, weight);
    PullLimb(rightFootEffector, r.rightThigh, r.rightCalf, r.rightFoot, weight);
    PullLimb(leftHandEffector, r.leftUpperArm, r.leftForearm, r.leftHand, weight);
    PullLimb(rightHandEffector, r.rightUpperArm, r.rightForearm, r.rightHand, weight);
}

// The bone references and root node are private members, so they are registered with private
// access.
void FullBodyBipedIK::Describe(TypeBuilder<FullBodyBipedIK>& t) {
    using F = FullBodyBipedIK;
    t.Base<IKSolver>()
        .Field<&F::bodyEffector>("bodyEffector")
        .Field<&F::leftHandEffector>("leftHandEffector")
        .Field<&F::rightHandEffector>("rightHandEffector")
        .Field<&F::leftFootEffector>("leftFootEffector")
        .Field<&F::rightFootEffector>("rightFootEffector")
        .Field<&F::references_>("references", FieldAccess::Private)
        .Field<&F::rootNode_>("rootNode", FieldAccess::Private);
}

} // namespace engine
