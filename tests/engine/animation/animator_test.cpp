// The animator's state machine: parameters, transitions, state behaviours,
// restarts, root motion, IK and bones; and a controller read from content.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animation_types.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_handlers.h"
#include "engine/animation/avatar.h"
#include "engine/content/resources.h"
#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "journal_behaviour.h"

namespace engine::test {
namespace {

using Journal = std::vector<std::string>;

// A transition driven by its conditions. The exit time and fade fields keep their defaults, and
// the tests expect such a transition to switch within one frame.
AnimatorTransition On(const char* destination, std::vector<AnimatorCondition> conditions) {
    AnimatorTransition t;
    t.destination = destination;
    t.conditions = std::move(conditions);
    return t;
}

// A transition driven by time. The exit time is a fraction of the state's length, so 1.0 on the
// 0.5 s Jump means 0.5 s; a duration of zero switches without a fade.
AnimatorTransition AtExit(const char* destination, float exitTime, float duration = 0.0f) {
    AnimatorTransition t;
    t.destination = destination;
    t.hasExitTime = true;
    t.exitTime = exitTime;
    t.duration = duration;
    return t;
}

// Builds a state that carries a journal behaviour labelled with the state's name. An entry such as
// "Jump enter L0 0.50" gives that label, the call, the layer and the state's length.
AnimatorStateDefinition State(const char* name, float length, std::vector<AnimatorTransition> transitions) {
    AnimatorStateDefinition s;
    s.name = name;
    s.length = length;
    auto behaviour = std::make_shared<JournalBehaviour>();
    behaviour->label = name;
    s.behaviours.push_back(behaviour);
    s.transitions = std::move(transitions);
    return s;
}

// Sets up one layer with two states: Idle goes to Jump on the trigger, and Jump returns to Idle
// when it has run its full length. Tests may still edit the controller before their first frame.
class AnimatorTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterAnimationTypes();
        RegisterType<JournalBehaviour>();
        // The journal is shared by all tests in the process, so entries left by an earlier one
        // have to go first.
        BehaviourJournal().clear();
        SceneManager::SetActiveScene(SceneManager::CreateScene("animation"));
        controller = DataAsset::Create<AnimatorController>();
        controller->parameters = {{"Jump", AnimatorParameterType::Trigger}, {"Speed", AnimatorParameterType::Float},
                                  {"Count", AnimatorParameterType::Int}, {"Grounded", AnimatorParameterType::Bool}};
        AnimatorLayerDefinition layer;
        layer.name = "Base";
        layer.entryState = "Idle";
        layer.states.push_back(State("Idle", 1.0f, {On("Jump", {{"Jump", AnimatorConditionMode::If}})}));
        layer.states.push_back(State("Jump", 0.5f, {AtExit("Idle", 1.0f)}));
        // The layer is copied into the controller, so later edits must go through
        // controller->layers and not this local.
        controller->layers.push_back(layer);
        animator = SceneObject::Create("hero")->AddComponent<Animator>();
        animator->SetController(controller);
    }

    // At speed 1, Idle lasts four of these frames and Jump two. Steps of 0.25 add up exactly, so a
    // state can end precisely on a frame.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Application::Step(0.25f);
    }

    AnimatorController* controller = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ATriggerThenTheExitTimeMoveTheStatesAndTellBehavioursInOrder) {
    Frames(2);
    animator->SetTrigger("Jump");
    Frames(3); // Jump: 0.5 s at speed 1 = two frames of 0.25
    // The frame that enters a state tells no update, and a frame that leaves one tells its exit
    // without an update first. The five frames are enter, update, Idle to Jump, update, Jump to
    // Idle.
    EXPECT_EQ(BehaviourJournal(), (Journal{"Idle enter L0 1.00", "Idle update L0 1.00", "Idle exit L0 1.00",
                                           "Jump enter L0 0.50", "Jump update L0 0.50", "Jump exit L0 0.50",
                                           "Idle enter L0 1.00"}));
    EXPECT_FALSE(animator->GetBool("Jump")); // the transition used the trigger
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorTest, SpeedScalesTheExitTime) {
    animator->speed = 2.0f;
    // Parameters can be addressed by hash as well as by name. The trigger is set before Idle is
    // even entered and has to stay set until the second frame uses it.
    animator->SetTrigger(Animator::StringToHash("Jump"));
    Frames(3); // enter Idle; leave it; Jump's 0.5 s pass in one 0.25 s frame at speed 2
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(BehaviourJournal().back(), "Idle enter L0 1.00");
}

TEST_F(AnimatorTest, EnablingAgainRestartsAtTheEntryState) {
    Frames(1);
    animator->SetTrigger("Jump");
    Frames(1);
    ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
    animator->SetEnabled(false);
    Frames(2); // a disabled animator does not run
    animator->SetEnabled(true);
    // Drops the entries from before the restart, so the journal shows just what enabling caused.
    BehaviourJournal().clear();
    Frames(1);
    EXPECT_EQ(BehaviourJournal(), Journal{"Idle enter L0 1.00"});
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // The frame that enters a state does not advance it, so the time still reads zero.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, PlayEntersAtTheNextUpdateAndBadNamesWarn) {
    Frames(1);
    // No layer is named here (-1), and the state is still found on layer 0. The last argument
    // starts Jump halfway through.
    animator->Play("Jump", -1, 0.5f);
    // Play is a request: the current state does not change until the next frame.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    Frames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    // Captures from here on, so the valid Play above cannot contribute to the messages.
    LogCapture log;
    animator->Play("Fly");
    animator->SetFloat("Sped", 1.0f);
    animator->SetBool("Speed", true);
    // Reading an unknown parameter gives zero besides the warning.
    EXPECT_EQ(animator->GetInteger("Nothing"), 0);
    EXPECT_TRUE(log.ContainsSubstring("Animator.Play: no state"));
    EXPECT_TRUE(log.ContainsSubstring("Animator parameter 'Sped' does not exist"));
    EXPECT_TRUE(log.ContainsSubstring("Animator parameter 'Speed' is a Float, not a Bool"));
    EXPECT_TRUE(log.ContainsSubstring("Animator parameter 'Nothing' does not exist"));
    Frames(1);
    // Jump stood at 0.5, and 0.25 s of its 0.5 s length adds the other half, which meets its exit
    // time.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")); // Jump ran out; the bad Play changed nothing
}

// One row of the condition table: the condition on the way out of Idle, the parameter change to
// make, and whether Jump should follow.
struct ConditionCase {
    const char* name;
    AnimatorCondition condition;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*set)(Animator&);
    bool moves;
};

class AnimatorConditionTest : public AnimatorTest, public testing::WithParamInterface<ConditionCase> {};

TEST_P(AnimatorConditionTest, TakesTheTransitionOnlyWhenItHolds) {
    const ConditionCase& c = GetParam();
    // Replaces the transition out of Idle after SetController but before the first frame. The
    // expected moves rely on the animator picking up this edit.
    controller->layers[0].states[0].transitions = {On("Jump", {c.condition})};
    // Idle must be entered first; its transitions are then tested in the next frame, after the
    // parameter is set.
    Frames(1);
    c.set(*animator);
    Frames(1);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).IsName("Jump"), c.moves);
}

// Greater is strict, so 0.5 against a threshold of 0.5 does not move. Integer conditions share the
// float threshold, and a condition on an unknown parameter never holds. The case names become part
// of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Modes, AnimatorConditionTest,
    testing::Values(
        ConditionCase{"FloatGreater", {"Speed", AnimatorConditionMode::Greater, 0.5f},
                      [](Animator& a) { a.SetFloat("Speed", 0.6f); }, true},
        ConditionCase{"FloatNotGreater", {"Speed", AnimatorConditionMode::Greater, 0.5f},
                      [](Animator& a) { a.SetFloat("Speed", 0.5f); }, false},
        ConditionCase{"FloatLess", {"Speed", AnimatorConditionMode::Less, 0.5f},
                      [](Animator& a) { a.SetFloat("Speed", 0.1f); }, true},
        ConditionCase{"IntEquals", {"Count", AnimatorConditionMode::Equals, 3.0f},
                      [](Animator& a) { a.SetInteger("Count", 3); }, true},
        ConditionCase{"IntNotEqual", {"Count", AnimatorConditionMode::NotEqual, 0.0f},
                      [](Animator& a) { a.SetInteger("Count", 0); }, false},
        ConditionCase{"BoolIf", {"Grounded", AnimatorConditionMode::If, 0.0f},
                      [](Animator& a) { a.SetBool("Grounded", true); }, true},
        ConditionCase{"BoolIfNot", {"Grounded", AnimatorConditionMode::IfNot, 0.0f},
                      [](Animator& a) { a.SetBool("Grounded", true); }, false},
        ConditionCase{"TriggerReset", {"Jump", AnimatorConditionMode::If, 0.0f},
                      [](Animator& a) {
                          // Set and reset between two frames, so the trigger is already down when
                          // the transition is tested.
                          a.SetTrigger("Jump");
                          a.ResetTrigger("Jump");
                      },
                      false},
        ConditionCase{"UnknownParameter", {"Ghost", AnimatorConditionMode::If, 0.0f}, [](Animator&) {}, false}),
    [](const testing::TestParamInfo<ConditionCase>& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, AFadingTransitionExitsItsSourceWhenTheFadeEnds) {
    controller->layers[0].states[0].transitions = {AtExit("Jump", 0.5f, 0.5f)};
    Frames(3); // enter; 0.25; 0.5 reaches the exit time: Jump enters, Idle still runs
    EXPECT_TRUE(animator->IsInTransition(0));
    Frames(2);
    EXPECT_FALSE(animator->IsInTransition(0));
    // While the fade runs, both states are updated in each frame, the source first. Idle's exit
    // comes last, after the final update of both, so for a while two states are entered at once.
    EXPECT_EQ(BehaviourJournal(), (Journal{"Idle enter L0 1.00", "Idle update L0 1.00", "Idle update L0 1.00",
                                           "Jump enter L0 0.50", "Idle update L0 1.00", "Jump update L0 0.50",
                                           "Idle update L0 1.00", "Jump update L0 0.50", "Idle exit L0 1.00"}));
}

TEST_F(AnimatorTest, EachAnimatorWorksOnItsOwnBehaviourCopies) {
    Animator* other = SceneObject::Create("twin")->AddComponent<Animator>();
    other->SetController(controller);
    Frames(3);
    // Looks at the behaviour held by the controller itself, the one both animators were set up
    // from.
    auto* authored = static_cast<JournalBehaviour*>(controller->layers[0].states[0].behaviours[0].get());
    EXPECT_EQ(authored->told, 0);
    // Three frames give one enter and two updates for each of the two animators.
    EXPECT_EQ(BehaviourJournal().size(), 6u);
}

// Asks for a state, then drops the controller, from inside the step.
struct Meddler : StateBehaviour {
    // Idle's entry asks for another state and Jump's entry removes the controller, both while the
    // animator is still inside its step.
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int) override {
        if (info.IsName("Idle")) animator.Play("Jump");
        if (info.IsName("Jump")) animator.SetController(nullptr);
    }
};

TEST_F(AnimatorTest, WhatABehaviourAsksMidStepTakesEffectAtTheNextUpdate) {
    // Added behind the journal behaviour, so each entry is written before the meddling starts.
    for (auto& state : controller->layers[0].states) state.behaviours.push_back(std::make_shared<Meddler>());
    Frames(1);
    // Play was called during this very step, yet the state stays Idle until the next one.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    Frames(1); // Jump enters, and its behaviour drops the controller under the running step
    EXPECT_EQ(animator->layerCount(), 0);
    Frames(1); // nothing left to run
    // Jump has no exit entry: dropping the controller ends the run without telling the state.
    EXPECT_EQ(BehaviourJournal(), (Journal{"Idle enter L0 1.00", "Idle exit L0 1.00", "Jump enter L0 0.50"}));
}

// Receives both the root motion and the IK call. It notes the motion without moving anything,
// which lets the test tell a reported move from an applied one.
struct Mover : Component, IAnimatorMoveHandler, IAnimatorIKHandler {
    std::vector<Vector3> moves;
    std::vector<int> passes;
    void OnAnimatorMove() override { moves.push_back(sceneObject()->GetComponent<Animator>()->deltaPosition()); }
    void OnAnimatorIK(int layer) override {
        passes.push_back(layer);
        auto* a = sceneObject()->GetComponent<Animator>();
        // The goals are set inside the handler because the animator takes them during the IK pass
        // and refuses them elsewhere.
        a->SetIKPositionWeight(IKGoal::LeftHand, 1.0f);
        a->SetIKPosition(IKGoal::LeftHand, {1.0f, 2.0f, 3.0f});
    }
};

TEST_F(AnimatorTest, RootMotionIsToldOrAppliedAndIKGoalsAreSetInTheIKPass) {
    // Without this flag on the layer, no IK call would be expected.
    controller->layers[0].ikPass = true;
    // Root motion is given as a velocity: 2 units a second for 0.25 s moves 0.5.
    animator->SetRootMotion({2.0f, 0.0f, 0.0f}, {});
    animator->applyRootMotion = true;
    Frames(1); // no receiver: the animator moves its object
    EXPECT_FLOAT_EQ(animator->transform()->position().x, 0.5f);
    // From here the object has a receiver, so the animator reports the motion and leaves the
    // position alone, even though applyRootMotion is still on.
    auto* mover = animator->sceneObject()->AddComponent<Mover>();
    Frames(1);
    EXPECT_FLOAT_EQ(animator->transform()->position().x, 0.5f); // the receiver moves it, or not
    ASSERT_EQ(mover->moves.size(), 1u);
    EXPECT_FLOAT_EQ(mover->moves[0].x, 0.5f);
    EXPECT_EQ(mover->passes, std::vector<int>{0});
    EXPECT_FLOAT_EQ(animator->GetIKPosition(IKGoal::LeftHand).y, 2.0f);
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(IKGoal::LeftHand), 1.0f);
    LogCapture log;
    // Outside the pass the call warns and changes nothing, so the goal set by the handler remains.
    animator->SetIKPosition(IKGoal::LeftHand, {});
    EXPECT_TRUE(log.ContainsSubstring("only during the IK pass"));
    EXPECT_FLOAT_EQ(animator->GetIKPosition(IKGoal::LeftHand).y, 2.0f);
}

TEST_F(AnimatorTest, HumanBonesAreFoundByNameUnderTheAnimator) {
    SceneObject* hips = SceneObject::Create("mixamo:Hips");
    hips->transform()->SetParent(animator->transform());
    SceneObject* head = SceneObject::Create("mixamo:Head");
    // Head sits below Hips, not directly below the animator, so the search has to go through the
    // whole hierarchy.
    head->transform()->SetParent(hips->transform());
    auto* avatar = DataAsset::Create<Avatar>();
    // Jaw is mapped to a name that no object has, and Chest is not mapped at all. Both must come
    // back null.
    avatar->bones = {{HumanBone::Hips, "mixamo:Hips"}, {HumanBone::Head, "mixamo:Head"}, {HumanBone::Jaw, "gone"}};
    {
        // The block limits the capture to the two lookups without an avatar, which together may
        // log one warning and not two.
        LogCapture log;
        EXPECT_EQ(animator->GetBoneTransform(HumanBone::Head), nullptr); // no avatar yet
        EXPECT_EQ(animator->GetBoneTransform(HumanBone::Hips), nullptr);
        EXPECT_EQ(log.Texts(LogLevel::Warning),
                  std::vector<std::string>{"Animator on " + animator->name() +
                                           " has no bone map; bone transforms are null"});
    }
    animator->SetAvatar(avatar);
    EXPECT_EQ(animator->GetBoneTransform(HumanBone::Head), head->transform());
    EXPECT_EQ(animator->GetBoneTransform(HumanBone::Hips), hips->transform());
    EXPECT_EQ(animator->GetBoneTransform(HumanBone::Jaw), nullptr);
    EXPECT_EQ(animator->GetBoneTransform(HumanBone::Chest), nullptr);
    // The flag counts at lookup time, so even a bone that was found before is now null.
    avatar->isHuman = false;
    EXPECT_EQ(animator->GetBoneTransform(HumanBone::Head), nullptr);
}

TEST(AnimatorContentTest, AControllerAuthoredAsJsonRunsWithItsBehaviours) {
    RegisterAnimationTypes();
    RegisterType<JournalBehaviour>();
    BehaviourJournal().clear();
    SceneManager::SetActiveScene(SceneManager::CreateScene("content"));
    // A relative path, so the test has to run from the directory that contains tests.
    Resources::Initialize("tests/engine/animation/data");
    auto* controller = Resources::Load<AnimatorController>("controllers/npc.asset.json");
    ASSERT_NE(controller, nullptr);
    Animator* animator = SceneObject::Create("npc")->AddComponent<Animator>();
    animator->SetController(controller);
    // Must start before layerCount: that first query after SetController is where the controller's
    // mistakes are reported.
    LogCapture log;
    EXPECT_EQ(animator->layerCount(), 2);
    EXPECT_TRUE(log.ContainsSubstring("no state 'Nowhere' to go to"));
    EXPECT_TRUE(log.ContainsSubstring("layer 'Face': no entry state 'Missing'"));
    // The parameters hold their authored defaults before any frame has run.
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.5f);
    EXPECT_TRUE(animator->GetBool("Jumping"));
    Application::Step(0.25f);
    animator->SetTrigger("Happy");
    Application::Step(0.25f);
    Application::Step(0.25f); // Cheer: 0.5 s at state speed 2 ends in one frame
    // The trigger takes idle to cheer in the second frame, and cheer ends in the third, so neither
    // state ever gets an update.
    EXPECT_EQ(BehaviourJournal(), (Journal{"idle enter L0 1.00", "idle exit L0 1.00", "cheer enter L0 0.50",
                                           "cheer exit L0 0.50", "idle enter L0 1.00"}));
    // A hash of zero means that the layer has no current state; its missing entry state does not
    // keep layer 0 from running.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).nameHash, 0); // the broken layer stays idle
}

} // namespace
} // namespace engine::test
