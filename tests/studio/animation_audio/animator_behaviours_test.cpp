// Animator state behaviours on a real animator: parameter writers, event
// raising, clip playing with its gates and loop counting.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "studio/animation_audio/animator_float_parameter_syncer.h"
#include "studio/animation_audio/animator_parameters.h"
#include "studio/animation_audio/event_animator.h"
#include "studio/events/game_event.h"
#include "studio/animation_audio/play_audio.h"

namespace {

using engine::AnimatorController;
using engine::AnimatorParameter;
using engine::AnimatorParameterType;
using engine::AnimatorStateDefinition;
using velmor::AnimatorParameterKind;
using velmor::ParameterToSet;
using velmor::UpdateTime;

// Four steps make up the 0.5 s state that PlayAudioTest builds and eight make up the 1.0 s states
// of the other tests, so loop ends can be counted in whole frames.
constexpr float kFrame = 0.125f; // exact in binary, so loop ends land on frames

AnimatorParameter Param(const char* name, AnimatorParameterType type) {
    AnimatorParameter p;
    p.name = name;
    p.type = type;
    return p;
}

// The definition takes a share of the behaviour's ownership, so a test can keep its own pointer to
// it. The length is in seconds.
AnimatorStateDefinition StateWith(const char* name, float length, std::shared_ptr<engine::StateBehaviour> behaviour) {
    AnimatorStateDefinition s;
    s.name = name;
    s.length = length;
    s.behaviours.push_back(std::move(behaviour));
    return s;
}

// A one-layer controller whose entry is the first state.
engine::Animator* Animated(engine::SceneObject* object, std::vector<AnimatorParameter> parameters,
                           std::vector<AnimatorStateDefinition> states) {
    auto* controller = engine::DataAsset::Create<AnimatorController>();
    controller->parameters = std::move(parameters);
    engine::AnimatorLayerDefinition layer;
    layer.name = "Base";
    // The entry name has to be read before the next line moves the vector away. The list must hold
    // at least one state, because front() on an empty vector is undefined.
    layer.entryState = states.front().name;
    layer.states = std::move(states);
    controller->layers.push_back(std::move(layer));
    auto* animator = object->AddComponent<engine::Animator>();
    // Parameters and layers are filled in before the controller is handed over, so the animator is
    // never given a half-built one.
    animator->SetController(controller);
    return animator;
}

ParameterToSet Parameter(AnimatorParameterKind kind, const char* name, std::vector<velmor::SetParameter> values) {
    ParameterToSet p;
    p.ParameterType = kind;
    p.Name = name;
    p.SetValues = std::move(values);
    return p;
}

// One value carries both a float and a bool, and the parameter's kind decides which of them
// counts. Float and Int parameters use f, while the Bool and Trigger cases pass 0 for it and use
// b.
velmor::SetParameter At(UpdateTime moment, float f, bool b = false) {
    velmor::SetParameter v;
    v.updateTime = moment;
    v.FloatSetValue = f;
    v.BoolSetValue = b;
    return v;
}

TEST(SetParameterAnimator, WritesEachMomentsValuesWithIntsTruncatedTowardZero) {
    auto writer = std::make_shared<velmor::SetParameterAnimator>();
    writer->ParametersToSet = {
        Parameter(AnimatorParameterKind::Float, "Speed", {At(UpdateTime::OnStateEnter, 2.5f)}),
        Parameter(AnimatorParameterKind::Int, "Up", {At(UpdateTime::OnStateEnter, 2.7f)}),
        Parameter(AnimatorParameterKind::Int, "Down", {At(UpdateTime::OnStateEnter, -2.7f)}),
        Parameter(AnimatorParameterKind::Bool, "Busy", {At(UpdateTime::OnStateEnter, 0, true),
                                                        At(UpdateTime::OnStateExit, 0, false)}),
    };
    auto* object = engine::SceneObject::Create("Walker");
    auto* animator = Animated(object,
                              {Param("Speed", AnimatorParameterType::Float), Param("Up", AnimatorParameterType::Int),
                               Param("Down", AnimatorParameterType::Int), Param("Busy", AnimatorParameterType::Bool)},
                              {StateWith("Walk", 1.0f, writer)});
    // The first frame enters the entry state, which is when the OnStateEnter values are written.
    engine::Application::Step(kFrame);
    EXPECT_EQ(animator->GetFloat("Speed"), 2.5f);
    // Truncation is told apart from the other roundings by the two signs: 2.7 gives 2 where
    // rounding to nearest would give 3, and -2.7 gives -2 where a floor would give -3.
    EXPECT_EQ(animator->GetInteger("Up"), 2);
    EXPECT_EQ(animator->GetInteger("Down"), -2);
    // Busy also has a value of false for OnStateExit. It must not be applied yet, or the parameter
    // would read false here.
    EXPECT_TRUE(animator->GetBool("Busy"));
}

TEST(SetParameterAnimator, AppliesFloatsBeforeTriggersWhateverTheAuthoredOrder) {
    auto writer = std::make_shared<velmor::SetParameterAnimator>();
    writer->ParametersToSet = {
        Parameter(AnimatorParameterKind::Trigger, "Go", {At(UpdateTime::OnStateEnter, 0, true)}),
        Parameter(AnimatorParameterKind::Bool, "Busy", {At(UpdateTime::OnStateEnter, 0, true)}),
        Parameter(AnimatorParameterKind::Float, "Speed", {At(UpdateTime::OnStateEnter, 1.0f)}),
    };
    // The animator knows none of them, so each write leaves a warning naming its hash, in order.
    auto* animator = Animated(engine::SceneObject::Create("Walker"), {}, {StateWith("Walk", 1.0f, writer)});
    // The capture has to be in place before the step, because the warnings are logged while that
    // frame enters the state.
    engine::LogCapture log;
    engine::Application::Step(kFrame);
    // Rebuilds the warning's full text from the parameter's name, since the message itself shows
    // just the hash.
    auto named = [](const char* name) {
        return "Animator parameter with hash " + std::to_string(engine::Animator::StringToHash(name)) +
               " does not exist";
    };
    // Authored as Go, Busy, Speed, the writes come out as Speed, Busy, Go: the float first, then
    // the bool, then the trigger. Comparing whole vectors also rules out extra warnings.
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning), (std::vector<std::string>{named("Speed"), named("Busy"), named("Go")}));
    (void)animator;
}

// The writer needs no animator here, since Initialize alone finds the clash. The clash costs one
// logged error, and the writer still ends up initialized.
TEST(SetParameterAnimator, ASecondValueForTheSameNameAndMomentIsAnAuthoringError) {
    velmor::SetParameterAnimator writer;
    writer.ParametersToSet = {Parameter(AnimatorParameterKind::Float, "Speed",
                                        {At(UpdateTime::OnStateEnter, 1.0f), At(UpdateTime::OnStateEnter, 2.0f)})};
    engine::LogCapture log;
    writer.Initialize();
    EXPECT_TRUE(writer.initialized());
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
}

TEST(ParameterToSet, WritesEveryValueInOrderSoTheLastWins) {
    auto* animator = Animated(engine::SceneObject::Create("Walker"),
                              {Param("Speed", AnimatorParameterType::Float), Param("Go", AnimatorParameterType::Trigger)},
                              {StateWith("Walk", 1.0f, std::make_shared<engine::StateBehaviour>())});
    // This call does not filter by moment: the OnStateExit value 3 is written first and the
    // OnStateEnter value 4 after it, so 4 remains. No frame is run, so nothing but these direct
    // writes changes the parameters.
    ParameterToSet::SetAnimatorParameter(
        *animator, Parameter(AnimatorParameterKind::Float, "Speed",
                             {At(UpdateTime::OnStateExit, 3.0f), At(UpdateTime::OnStateEnter, 4.0f)}));
    EXPECT_EQ(animator->GetFloat("Speed"), 4.0f);
    // For a trigger, true sets it and a later false clears it again, so the pair leaves it unset.
    ParameterToSet::SetAnimatorParameter(
        *animator, Parameter(AnimatorParameterKind::Trigger, "Go",
                             {At(UpdateTime::OnStateEnter, 0, true), At(UpdateTime::OnStateEnter, 0, false)}));
    EXPECT_FALSE(animator->GetBool("Go"));
}

TEST(EventAnimator, AnUpdateEventIsRaisedOnEveryFrameOfTheState) {
    auto* raised = engine::DataAsset::Create<velmor::GameEvent>();
    int count = 0;
    // The listener counts into a local by reference, so the event must not be raised once this
    // test has returned.
    raised->AddInstantListener([&count](engine::Boxed) { ++count; });
    auto events = std::make_shared<velmor::EventAnimator>();
    events->GEvent = raised;
    events->updateTime = UpdateTime::OnStateUpdate;
    Animated(engine::SceneObject::Create("Walker"), {}, {StateWith("Walk", 1.0f, events)});
    engine::Application::Step(kFrame); // enter
    // Entering the state does not count as an update, so the first frame raises nothing.
    EXPECT_EQ(count, 0);
    // Entry plus three updates is 0.5 s of a 1.0 s state, so the count is not affected by a loop
    // end.
    engine::Application::Run(3, kFrame);
    EXPECT_EQ(count, 3);
}

TEST(AnimatorFloatParameterSyncer, CopiesItsValueIntoTheAnimatorEachFrame) {
    auto* object = engine::SceneObject::Create("Door");
    auto* animator = Animated(object, {Param("Open", AnimatorParameterType::Float)},
                              {StateWith("Idle", 1.0f, std::make_shared<engine::StateBehaviour>())});
    // The object is switched off while the syncer is added and given its parameter name, so the
    // name is already there when the component becomes active.
    object->SetActive(false);
    auto* syncer = object->AddComponent<velmor::AnimatorFloatParameterSyncer>();
    syncer->animatedParameterName = "Open";
    object->SetActive(true);
    // Set after activation, so the value can reach the animator just through the copy made during
    // the next frame.
    syncer->ParameterValue = 0.75f;
    engine::Application::Step(kFrame);
    EXPECT_EQ(animator->GetFloat("Open"), 0.75f);
}

class PlayAudioTest : public testing::Test {
protected:
    // Ten seconds of mono sound, far longer than the 1.125 s of the longest test here, so a clip
    // never stops merely because it has run out.
    void SetUp() override { clip = engine::AudioClip::Create("Steps", 44100 * 10, 1, 44100); }

    // A state of length 0.5 carrying the player, on an animator with the bool "Walk".
    engine::Animator* Run(std::shared_ptr<velmor::PlayAudio> player, bool walk) {
        player->AudioClip = clip;
        object = engine::SceneObject::Create("Walker");
        engine::Animator* animator =
            Animated(object, {Param("Walk", AnimatorParameterType::Bool)}, {StateWith("Walk", 0.5f, player)});
        // Set before the first step, so the condition is already in place when that step enters
        // the state.
        animator->SetBool("Walk", walk);
        return animator;
    }

    // Counts the Play calls recorded by the source and not whether it is sounding, so a restart
    // during playback shows up as well. Call it after the frame that enters the state: Run adds no
    // AudioSource, and Source() is dereferenced without a check.
    int Plays() const {
        int plays = 0;
        for (const auto& call : Source()->calls()) plays += call.kind == engine::AudioSource::CallKind::Play ? 1 : 0;
        return plays;
    }
    engine::AudioSource* Source() const { return object->GetComponent<engine::AudioSource>(); }

    engine::AudioClip* clip = nullptr;
    engine::SceneObject* object = nullptr;
};

TEST_F(PlayAudioTest, AddsAFully3DSourceAndPlaysWhenTheConditionHolds) {
    auto player = std::make_shared<velmor::PlayAudio>();
    player->PlayCondition = "Walk";
    player->Volume = 0.5f;
    player->LinearRollOff = true;
    Run(player, true);
    engine::Application::Step(kFrame);
    engine::AudioSource* source = Source();
    // The source was added by the player and not by the fixture, so its absence ends the test
    // here, before the pointer is used.
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->clip(), clip);
    // The test sets neither spatialBlend nor maxDistance, so the 1 here and the 25 below come from
    // the player, while rolloff and volume follow its LinearRollOff and Volume fields.
    EXPECT_EQ(source->spatialBlend, 1.0f);
    EXPECT_EQ(source->rolloffMode, engine::AudioRolloffMode::Linear);
    EXPECT_EQ(source->maxDistance, 25.0f);
    EXPECT_EQ(source->volume(), 0.5f);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(PlayAudioTest, AFalseConditionNeitherPlaysOnEnterNorKeepsAnIdleLoopPlaying) {
    auto player = std::make_shared<velmor::PlayAudio>();
    player->PlayCondition = "Walk";
    player->LoopIdle = true;
    Run(player, false);
    engine::Application::Step(kFrame);
    // The loop flag is set even though the condition is false. The condition holds back the Play
    // call, not the preparation of the source.
    EXPECT_TRUE(Source()->loop);
    EXPECT_EQ(Plays(), 0);
    Source()->Play(); // something else starts it
    // This is an update frame, not an entry: the idle loop checks its condition again and stops a
    // source that it did not start itself.
    engine::Application::Step(kFrame);
    EXPECT_FALSE(Source()->isPlaying());
}

TEST_F(PlayAudioTest, EnterPlaysUpToTheLoopRateWhileLoopsPlayFromIt) {
    // LoopRate 0: enter counts 1, which is not <= 0, so it stays silent;
    // the first loop end counts 1 >= 0 and plays.
    auto player = std::make_shared<velmor::PlayAudio>();
    player->LoopWithAnimation = true;
    player->LoopRate = 0;
    // With no minimum time to wait for, the loop count alone decides whether a loop end plays.
    player->MinTime = 0.0f;
    Run(player, true);
    engine::Application::Step(kFrame); // enter
    EXPECT_EQ(Plays(), 0);
    engine::Application::Run(4, kFrame); // the state's 0.5 s run out
    EXPECT_EQ(Plays(), 1);
}

TEST_F(PlayAudioTest, LoopsPlayEveryLoopRateLoops) {
    auto player = std::make_shared<velmor::PlayAudio>();
    player->LoopWithAnimation = true;
    player->LoopRate = 2;
    player->MinTime = 0.0f;
    Run(player, true);
    engine::Application::Step(kFrame); // enter: 1 <= 2 plays
    EXPECT_EQ(Plays(), 1);
    // The enter's count does not carry over into the loops. If it did, the first loop end would
    // already reach 2 and play here.
    engine::Application::Run(4, kFrame); // first loop: 1 < 2
    EXPECT_EQ(Plays(), 1);
    engine::Application::Run(4, kFrame); // second loop: 2 >= 2
    EXPECT_EQ(Plays(), 2);
}

TEST_F(PlayAudioTest, MinTimeHoldsBackLoopPlays) {
    auto player = std::make_shared<velmor::PlayAudio>();
    player->LoopWithAnimation = true;
    // LoopRate keeps its default, so the time gate is what this test varies.
    player->MinTime = 2.0f;
    Run(player, true);
    // One frame enters the state and eight more make 1.0 s, which is two loops of 0.5 s. The run
    // ends at 1.125 s, still short of MinTime, and the expected zero covers the entry as well as
    // both loops.
    engine::Application::Run(9, kFrame); // two loops within the first 2 s
    EXPECT_EQ(Plays(), 0);
}

} // namespace
