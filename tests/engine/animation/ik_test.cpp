// The IK layer: the two-bone solve reaching, stretching and keeping bone
// lengths; the aim chain; the animator's limb goals reached in the pass
// that follows the animator's step; and the IK stage after every Update.

#include <gtest/gtest.h>

#include "engine/animation/animation_types.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_handlers.h"
#include "engine/animation/avatar.h"
#include "engine/animation/ik_full_body.h"
#include "engine/animation/ik_solvers.h"
#include "engine/animation/ik_two_bone.h"
#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"

namespace engine {
namespace {

// Gives each test a new scene, with helpers that build joint chains and an animator with a mapped
// leg.
class IKTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterAnimationTypes();
        SceneManager::SetActiveScene(SceneManager::CreateScene("ik"));
    }
    // A chain of three joints under root, named name1..3, at the given points.
    std::vector<Transform*> Chain(Transform* root, const std::string& name, std::vector<Vector3> at) {
        std::vector<Transform*> joints;
        Transform* parent = root;
        for (size_t i = 0; i < at.size(); ++i) {
            Transform* joint = SceneObject::Create(name + std::to_string(i + 1))->transform();
            // Parent first, then position: positions are in world space, and a joint is placed
            // after its parent, so no later move shifts it.
            joint->SetParent(parent);
            joint->SetPosition(at[i]);
            joints.push_back(joint);
            parent = joint;
        }
        return joints;
    }
    // An animator with one IK layer over a left leg of three joints mapped
    // by its avatar, and the humanoid limb solver beside it.
    Animator* LeggedAnimator(std::vector<Transform*>& leg) {
        auto* controller = DataAsset::Create<AnimatorController>();
        AnimatorLayerDefinition layer;
        layer.name = "Base";
        layer.entryState = "Idle";
        // Needed for the animator to call its IK handlers, where the tests below set their goals.
        layer.ikPass = true;
        AnimatorStateDefinition idle;
        idle.name = "Idle";
        idle.length = 1.0f;
        layer.states.push_back(idle);
        controller->layers.push_back(layer);
        auto* animator = SceneObject::Create("Hero")->AddComponent<Animator>();
        animator->SetController(controller);
        // The middle joint lies slightly forward, which gives the knee a direction to bend in.
        // Each bone is about 0.5025 long, so the leg reaches about 1.005 from the hip.
        leg = Chain(animator->transform(), "leg", {{0, 1, 0}, {0, 0.5f, 0.05f}, {0, 0, 0}});
        auto* avatar = DataAsset::Create<Avatar>();
        // The avatar maps bones by object name, so these must match the numbered names that Chain
        // gives.
        avatar->bones = {
            {HumanBone::LeftUpperLeg, "leg1"}, {HumanBone::LeftLowerLeg, "leg2"}, {HumanBone::LeftFoot, "leg3"}};
        animator->SetAvatar(avatar);
        animator->sceneObject()->AddComponent<HumanoidLimbIK>();
        return animator;
    }
    // Compares by distance and prints both points on failure, as a bare distance would not tell
    // which way the joint is off.
    static void ExpectNear(Vector3 a, Vector3 b, float tolerance = 0.001f) {
        EXPECT_LT(Vector3::Distance(a, b), tolerance) << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x
                                                       << ", " << b.y << ", " << b.z << ")";
    }
};

TEST_F(IKTest, TwoBoneSolveReachesStretchesAndKeepsLengths) {
    struct Case {
        const char* what;
        Vector3 target;
        bool reachable;
    };
    // The limb is about 2 long. The targets lie about 1.4, 1.56 and 5.8 from its root, so the
    // first two can be reached and the third cannot.
    const Case cases[] = {{"bent toward", {0.6f, -1.2f, 0.4f}, true},
                          {"straight limb", {0.0f, -1.0f, 1.2f}, true},
                          {"beyond reach", {0.0f, -5.0f, 3.0f}, false}};
    for (const Case& c : cases) {
        Transform* root = SceneObject::Create(c.what)->transform();
        // The pose is chosen by the case's text, so renaming that case would also change its
        // geometry.
        const bool straight = std::string(c.what) == "straight limb";
        // A limb that starts out straight shows no bend direction of its own, and the solver still
        // has to fold it to reach the target.
        auto leg = Chain(root, "leg", {{0, 0, 0}, {0, -1, straight ? 0.0f : 0.1f}, {0, -2, 0}});
        SolveTwoBone(*leg[0], *leg[1], *leg[2], c.target, 1.0f);
        // The upper bone keeps its starting length: 1 when straight, or the root of 1 + 0.01,
        // about 1.005, with the middle joint offset by 0.1.
        EXPECT_NEAR(Vector3::Distance(leg[0]->position(), leg[1]->position()), straight ? 1.0f : 1.005f, 0.001f) << c.what;
        if (c.reachable) {
            ExpectNear(leg[2]->position(), c.target);
        } else {
            // Out of reach, the limb should point at the target at full length. Two bones of 1.005
            // make 2.01, just within the tolerance around 2.
            const Vector3 reached = leg[2]->position() - leg[0]->position();
            EXPECT_LT(Vector3::Angle(reached, c.target - leg[0]->position()), 0.5f) << "stretched toward it";
            EXPECT_NEAR(reached.Magnitude(), 2.0f, 0.01f);
        }
    }
    Transform* root = SceneObject::Create("unweighted")->transform();
    auto arm = Chain(root, "arm", {{0, 0, 0}, {0, -1, 0.1f}, {0, -2, 0}});
    // A weight of zero must leave the pose as it was, even with a target within reach.
    SolveTwoBone(*arm[0], *arm[1], *arm[2], {1, 0, 0}, 0.0f);
    ExpectNear(arm[2]->position(), {0, -2, 0});
}

TEST_F(IKTest, AimChainPointsTheAimTransformAndAZeroWeightLeavesIt) {
    Transform* root = SceneObject::Create("Body")->transform();
    auto spine = Chain(root, "spine", {{0, 1, 0}, {0, 1.5f, 0}, {0.3f, 1.5f, 0.2f}});
    auto* aim = root->sceneObject()->AddComponent<AimIK>();
    // The aim transform is the last joint, below both turning bones, so it is turned through them
    // and is not in the list itself.
    aim->aimTransform = spine[2];
    aim->bones = {{spine[0], 0.5f}, {spine[1], 1.0f}};
    aim->IKPosition = {5, 2, 5};
    aim->IKPositionWeight = 0.0f;
    Application::Step(0.1f);
    // With no weight the joint keeps its unrotated forward, the z axis.
    ExpectNear(spine[2]->forward(), {0, 0, 1});
    aim->IKPositionWeight = 1.0f;
    Application::Step(0.1f);
    // The direction is measured from where the joint ended up, since turning the bones below it
    // also moves it.
    EXPECT_LT(Vector3::Angle(spine[2]->forward(), aim->IKPosition - spine[2]->position()), 0.5f);
    aim->target = SceneObject::Create("Target")->transform();
    aim->target->SetPosition({-5, 1.5f, 0});
    Application::Step(0.1f);
    // Once a target is set, its position replaces IKPosition during the step.
    ExpectNear(aim->IKPosition, {-5, 1.5f, 0});
}

TEST_F(IKTest, FullBodyEffectorsPullThePelvisAndTheLimbsByTheirWeights) {
    Transform* root = SceneObject::Create("Biped")->transform();
    Transform* pelvis = SceneObject::Create("Pelvis")->transform();
    pelvis->SetParent(root);
    pelvis->SetPosition({0, 1, 0});
    auto arm = Chain(pelvis, "arm", {{0.2f, 1.5f, 0}, {0.5f, 1.5f, 0.05f}, {0.8f, 1.5f, 0}});
    auto* ik = root->sceneObject()->AddComponent<FullBodyBipedIK>();
    BipedReferences refs;
    // Just the pelvis and the right arm are filled in, so the solver has to work with the other
    // limbs missing.
    refs.pelvis = pelvis;
    refs.rightUpperArm = arm[0];
    refs.rightForearm = arm[1];
    refs.rightHand = arm[2];
    ik->SetReferences(refs, pelvis);
    Transform* grip = SceneObject::Create("Grip")->transform();
    grip->SetPosition({0.5f, 1.2f, 0.3f});
    // The hand follows a target transform while the body effector takes a plain position, so both
    // ways of giving a goal are covered.
    ik->rightHandEffector.target = grip;
    ik->bodyEffector.position = {0, 0.5f, 0};
    Application::Step(0.1f);
    ExpectNear(pelvis->position(), {0, 1, 0});
    ExpectNear(arm[2]->position(), {0.8f, 1.5f, 0}); // zero weights leave the bones
    ik->bodyEffector.positionWeight = 0.5f;
    ik->rightHandEffector.positionWeight = 1.0f;
    Application::Step(0.1f);
    // Half weight goes half the way from 1 to 0.5, which is 0.75.
    ExpectNear(pelvis->position(), {0, 0.75f, 0});
    // The arm hangs from the pelvis and sinks with it, so the hand reaches the grip only if the
    // limb is solved for the lowered pelvis.
    ExpectNear(arm[2]->position(), grip->position());
}

TEST_F(IKTest, TheGrounderPlantsEachFootOnItsPlaneByItsWeight) {
    auto* root = SceneObject::Create("Walker")->transform();
    auto* grounder = root->sceneObject()->AddComponent<Grounder>();
    // The height of the grounder's own transform is the plane. It is raised before the leg is
    // built, as the leg hangs from the same object and would otherwise be lifted too.
    grounder->transform()->SetPosition({0, 0.2f, 0});
    auto leg = Chain(root, "leg", {{0, 1, 0}, {0, 0.5f, 0.05f}, {0.1f, 0, 0}});
    grounder->legs = {{leg[0], leg[1], leg[2]}};
    // The foot starts at height 0 and the plane is at 0.2, so half weight puts it at 0.1. Its x
    // and z stay as they are.
    grounder->IKPositionWeight = 0.5f;
    Application::Step(0.1f);
    ExpectNear(leg[2]->position(), {0.1f, 0.1f, 0}); // halfway to its point on the plane
    grounder->IKPositionWeight = 1.0f;
    Application::Step(0.1f);
    ExpectNear(leg[2]->position(), {0.1f, 0.2f, 0});
}

// Sets a fixed goal for the left foot in every IK call. It has to sit on the animator's own
// object, where it looks the animator up.
struct FootPlanter : Component, IAnimatorIKHandler {
    Vector3 at;
    void OnAnimatorIK(int) override {
        auto* animator = sceneObject()->GetComponent<Animator>();
        animator->SetIKPositionWeight(IKGoal::LeftFoot, 1.0f);
        animator->SetIKPosition(IKGoal::LeftFoot, at);
    }
};

TEST_F(IKTest, TheAnimatorsLimbGoalsAreReachedInTheFramesPass) {
    RegisterType<FootPlanter>("IKTestFootPlanter");
    std::vector<Transform*> leg;
    Animator* animator = LeggedAnimator(leg);
    auto* planter = animator->sceneObject()->AddComponent<FootPlanter>();
    // About 0.79 from the hip, within the leg's reach, so the foot can land exactly on it.
    planter->at = {0.2f, 0.3f, 0.3f};
    Application::Step(0.1f);
    // A single frame is enough: handler, goal and limb solve all take place within the same step.
    ExpectNear(leg[2]->position(), planter->at);
}

// Moves the goal each Update, as gameplay code does; the IK handler passes
// what Update left to the animator.
struct GoalMover : Component {
    Vector3 goal;
    int frame = 0;
    void Update() override {
        ++frame;
        // The counter goes up first, so frame 1 gives x = 0.1 and frame 3 gives 0.3, matching the
        // loop in the test that counts from one.
        goal = {0.1f * static_cast<float>(frame), 0.3f, 0.3f};
    }
};

struct GoalRelay : Component, IAnimatorIKHandler {
    // Must be assigned before the first frame, because the handler reads the goal through it
    // without a check.
    Ref<GoalMover> mover;
    void OnAnimatorIK(int) override {
        auto* animator = sceneObject()->GetComponent<Animator>();
        animator->SetIKPositionWeight(IKGoal::LeftFoot, 1.0f);
        animator->SetIKPosition(IKGoal::LeftFoot, mover->goal);
    }
};

// Runs the same test with the mover made before the animator and after it, so the result cannot
// depend on creation order.
class IKStageOrderTest : public IKTest, public testing::WithParamInterface<bool> {};

TEST_P(IKStageOrderTest, AGoalSetInAnUpdateLandsTheSameFrameWhateverWasMadeFirst) {
    RegisterType<GoalMover>("IKTestGoalMover");
    RegisterType<GoalRelay>("IKTestGoalRelay");
    const bool moverFirst = GetParam();
    GoalMover* mover = nullptr;
    if (moverFirst) mover = SceneObject::Create("Mover")->AddComponent<GoalMover>();
    std::vector<Transform*> leg;
    Animator* animator = LeggedAnimator(leg);
    auto* relay = animator->sceneObject()->AddComponent<GoalRelay>();
    if (!moverFirst) mover = SceneObject::Create("Mover")->AddComponent<GoalMover>();
    // Set here for both orders, as the mover may not have existed when the relay was added.
    relay->mover = mover;
    // The goal moves by 0.1 each frame, so a foot that lagged one frame behind would miss by far
    // more than the tolerance of 0.001.
    for (int frame = 1; frame <= 3; ++frame) {
        Application::Step(0.1f);
        const Vector3 goal{0.1f * static_cast<float>(frame), 0.3f, 0.3f};
        // Checks the goal held by the animator apart from the foot, which tells a late goal from a
        // late solve.
        EXPECT_FLOAT_EQ(animator->GetIKPosition(IKGoal::LeftFoot).x, goal.x) << "frame " << frame;
        ExpectNear(leg[2]->position(), goal);
    }
}

INSTANTIATE_TEST_SUITE_P(CreationOrder, IKStageOrderTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             // Names each run by what was created first, so a failure shows the
                             // order that broke.
                             return info.param ? "MoverFirst" : "AnimatorFirst";
                         });

} // namespace
} // namespace engine
