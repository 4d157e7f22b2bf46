/*
 * Turns the settings on solver components into bone rotations. Enabling a solver enrols it in the
 * IK pass, which calls Solve; the base version refreshes the position, clamps the weight and hands
 * both to the subclass's OnSolve. The limb, humanoid and grounding solvers end in SolveTwoBone,
 * while the aiming solver turns its chain itself.
 */
#include "engine/animation/ik_solvers.h"

#include "engine/animation/animator.h"
#include "engine/animation/ik_full_body.h"
#include "engine/animation/ik_pass.h"
#include "engine/animation/ik_two_bone.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_registry.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"

namespace engine {

void IKBone::Describe(TypeBuilder<IKBone>& t) {
    t.ValueType().Field<&IKBone::transform>("transform").Field<&IKBone::weight>("weight");
}

void IKSolver::OnEnable() { IKPass::Add(*this); }
void IKSolver::OnDisable() { IKPass::Remove(*this); }

void IKSolver::Solve() {
    // Runs before the weight is looked at, so IKPosition follows the target even at zero weight
    // and keeps the last position once the target is cleared.
    if (target) IKPosition = target->position();
    const float weight = Mathf::Clamp01(IKPositionWeight);
    if (weight > 0.0f) OnSolve(IKPosition, weight);
}

void IKSolver::Describe(TypeBuilder<IKSolver>& t) {
    t.Base<Component>()
        .Field<&IKSolver::IKPosition>("IKPosition")
        .Field<&IKSolver::IKPositionWeight>("IKPositionWeight")
        .Field<&IKSolver::target>("target");
}

void AimIK::OnSolve(Vector3 position, float weight) {
    if (!aimTransform) return;
    // An aim transform off its bones' pivots moves as they turn: a few
    // passes over the chain settle it.
    for (int pass = 0; pass < maxIterations; ++pass) {
        // The remaining error is measured afresh for each bone, so each takes a share of what the
        // bones before it left. With weights 0.5 and 1 and an error of 40 degrees, the first turns
        // 20 and the second the other 20, provided the aim transform hangs under both and keeps
        // its position.
        for (const IKBone& bone : bones) {
            if (!bone.transform) continue;
            const Vector3 toward = position - aimTransform->position();
            // At the position itself there is no direction to aim along, so the whole solve ends
            // here, not just this bone's turn.
            if (toward.Magnitude() < 0.00001f) return;
            const Quaternion turn = Quaternion::FromToRotation(aimTransform->forward(), toward);
            const Quaternion share = Quaternion::Slerp(Quaternion::Identity(), turn, Mathf::Clamp01(bone.weight) * weight);
            bone.transform->SetRotation(share * bone.transform->rotation());
        }
    }
}

void AimIK::Describe(TypeBuilder<AimIK>& t) {
    t.Base<IKSolver>()
        .Field<&AimIK::aimTransform>("aimTransform")
        .Field<&AimIK::bones>("bones")
        .Field<&AimIK::maxIterations>("maxIterations");
}

void LimbIK::OnSolve(Vector3 position, float weight) {
    if (!bone1.transform || !bone2.transform || !bone3.transform) return;
    // The first two bone weights multiply into one: 0.5 and 0.5 at full solver weight move the end
    // a quarter of the way, and a zero on either leaves the bend alone.
    SolveTwoBone(*bone1.transform, *bone2.transform, *bone3.transform, position,
                 weight * Mathf::Clamp01(bone1.weight) * Mathf::Clamp01(bone2.weight));
    // Done after the limb solve, since turning the upper bones carries the end bone with them. The
    // third bone's weight counts only here; without a target there is no rotation to match.
    if (target) {
        const Quaternion turned = Quaternion::Slerp(bone3.transform->rotation(), target->rotation(),
                                                    weight * Mathf::Clamp01(bone3.weight));
        bone3.transform->SetRotation(turned);
    }
}

void LimbIK::Describe(TypeBuilder<LimbIK>& t) {
    t.Base<IKSolver>().Field<&LimbIK::bone1>("bone1").Field<&LimbIK::bone2>("bone2").Field<&LimbIK::bone3>("bone3");
}

namespace {

struct Limb {
    IKGoal goal;
    HumanBone upper, lower, end;
};

constexpr Limb kLimbs[] = {
    {IKGoal::LeftFoot, HumanBone::LeftUpperLeg, HumanBone::LeftLowerLeg, HumanBone::LeftFoot},
    {IKGoal::RightFoot, HumanBone::RightUpperLeg, HumanBone::RightLowerLeg, HumanBone::RightFoot},
    {IKGoal::LeftHand, HumanBone::LeftUpperArm, HumanBone::LeftLowerArm, HumanBone::LeftHand},
    {IKGoal::RightHand, HumanBone::RightUpperArm, HumanBone::RightLowerArm, HumanBone::RightHand},
};

} // namespace

// Replaces the base Solve because each goal has its own position in the animator, so IKPosition
// and target go unused. IKPositionWeight scales the goal's weight: 0.5 on both gives 0.25.
void HumanoidLimbIK::Solve() {
    const auto* animator = sceneObject()->GetComponent<Animator>();
    const float scale = Mathf::Clamp01(IKPositionWeight);
    if (animator == nullptr || animator->avatar() == nullptr || scale <= 0.0f) return;
    for (const Limb& limb : kLimbs) {
        const float weight = animator->GetIKPositionWeight(limb.goal) * scale;
        if (weight <= 0.0f) continue;
        Transform* upper = animator->GetBoneTransform(limb.upper);
        Transform* lower = animator->GetBoneTransform(limb.lower);
        Transform* end = animator->GetBoneTransform(limb.end);
        // A missing bone skips this limb alone; the others are still solved.
        if (upper == nullptr || lower == nullptr || end == nullptr) continue;
        SolveTwoBone(*upper, *lower, *end, animator->GetIKPosition(limb.goal), weight);
    }
}

void Grounder::Leg::Describe(TypeBuilder<Leg>& t) {
    t.ValueType().Field<&Leg::upper>("upper").Field<&Leg::lower>("lower").Field<&Leg::foot>("foot");
}

// Ignores the position it is given but keeps the weight. Only the foot's height changes: with the
// ground at 0, a foot at (1, 0.3, 2) is sent to (1, 0, 2).
void Grounder::OnSolve(Vector3, float weight) {
    const float ground = transform()->position().y;
    for (const Leg& leg : legs) {
        if (!leg.upper || !leg.lower || !leg.foot) continue;
        Vector3 planted = leg.foot->position();
        planted.y = ground;
        SolveTwoBone(*leg.upper, *leg.lower, *leg.foot, planted, weight);
    }
}

void Grounder::Describe(TypeBuilder<Grounder>& t) { t.Base<IKSolver>().Field<&Grounder::legs>("legs"); }

void RegisterIKTypes() {
    // The numbers are written out by hand, so a change to IKGoal's values has to be repeated here.
    RegisterEnum<IKGoal>({{"LeftFoot", 0}, {"RightFoot", 1}, {"LeftHand", 2}, {"RightHand", 3}});
    RegisterType<IKBone>();
    RegisterType<IKSolver>();
    RegisterType<AimIK>();
    RegisterType<LimbIK>();
    RegisterType<HumanoidLimbIK>();
    RegisterType<Grounder::Leg>("Grounder.Leg");
    RegisterType<Grounder>();
    RegisterType<IKEffector>();
    RegisterType<BipedReferences>();
    RegisterType<FullBodyBipedIK>();
}

} // namespace engine
