// The player's layers, transitions played by key, named events, the 2D
// mixer, and where the animation step sits in the frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animation_player.h"
#include "engine/animation/animation_types.h"
#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"

namespace engine {
namespace {

// Reads its player's current time in Update, as gameplay code does.
class TimeReader final : public Component {
public:
    // Must be set before the first frame runs, since Update reads through it without a check.
    AnimationState* state = nullptr;
    // One entry per Update, so its size also counts the Updates so far.
    std::vector<float> seen;
    void Update() override { seen.push_back(state->normalizedTime()); }
    static void Describe(TypeBuilder<TimeReader>& t) { t.Base<Component>(); }
};

// Gives each test a fresh scene with one player and two named clips: walk takes eight frames at
// speed 1, wave takes four.
class AnimationLayersTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterAnimationTypes();
        RegisterType<TimeReader>();
        SceneManager::SetActiveScene(SceneManager::CreateScene("layers"));
        object = SceneObject::Create("npc");
        player = object->AddComponent<AnimationPlayer>();
        walk = Clip("walk", 1.0f);
        wave = Clip("wave", 0.5f);
    }
    static AnimationClip* Clip(const char* name, float length) {
        auto* clip = DataAsset::Create<AnimationClip>();
        clip->SetName(name);
        clip->length = length;
        return clip;
    }
    // The zero fade makes a play take full effect at once, so the tests need no frames for weights
    // to settle.
    static ClipTransition Of(AnimationClip* clip) {
        ClipTransition transition;
        transition.clip = clip;
        transition.fadeDuration = 0.0f;
        return transition;
    }
    // An eighth of a second is exact in binary, so the summed times carry no rounding error and
    // can land exactly on a clip's end.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Application::Step(0.125f);
    }

    SceneObject* object = nullptr;
    AnimationPlayer* player = nullptr;
    AnimationClip* walk = nullptr;
    AnimationClip* wave = nullptr;
};

TEST_F(AnimationLayersTest, APlayFadesOnlyItsOwnLayerAndLayersStartWeighted) {
    AnimationState* base = player->Layer(0)->Play(Of(walk));
    const ClipTransition waving = Of(wave);
    AnimationState* upper = player->Layer(1)->Play(waving);
    EXPECT_TRUE(base->isPlaying());
    EXPECT_TRUE(upper->isPlaying());
    EXPECT_EQ(base->layerIndex(), 0);
    EXPECT_EQ(upper->layerIndex(), 1);
    EXPECT_FLOAT_EQ(player->Layer(0)->weight, 1.0f);
    // A layer above the base starts at weight zero, yet its state already counts as playing.
    EXPECT_FLOAT_EQ(player->Layer(1)->weight, 0.0f);
    EXPECT_EQ(player->layerCount(), 2);

    // Another state on layer 0 stops the walk, not the wave.
    player->Layer(0)->Play(Of(wave));
    // Layer 1 plays a transition with the same key, wave, and its state must stay a separate one.
    EXPECT_FALSE(base->isPlaying());
    EXPECT_TRUE(upper->isPlaying());
    EXPECT_EQ(player->Layer(-1), nullptr);
}

TEST_F(AnimationLayersTest, ATransitionsStateIsKeptByItsKeyTextAndAddedChildrenWait) {
    ClipTransition walking = Of(walk);
    AnimationState* first = player->Layer(0)->Play(walking);
    EXPECT_EQ(first->keyText(), "walk");
    EXPECT_EQ(player->TryGetKeyedState("walk"), first);
    // The same key on the same layer returns the existing state instead of making a second one.
    EXPECT_EQ(player->Layer(0)->Play(walking), first);

    // With no key set, the clip's name served as key text. An explicit key takes its place, so the
    // same clip now gets a second state.
    walking.key = "stroll";
    AnimationState* keyed = player->Layer(0)->Play(walking);
    EXPECT_NE(keyed, first);
    EXPECT_EQ(player->TryGetKeyedState("stroll"), keyed);
    EXPECT_EQ(player->TryGetKeyedState(""), nullptr);

    // AddChild puts a state on the layer without playing it, so it sits there at weight zero until
    // something plays it.
    AnimationState* waiting = player->Layer(2)->AddChild(Of(wave).CreateState());
    EXPECT_FALSE(waiting->isPlaying());
    EXPECT_FLOAT_EQ(waiting->weight(), 0.0f);
    EXPECT_EQ(waiting->layerIndex(), 2);
}

TEST_F(AnimationLayersTest, TimeIsUnwrappedSpeedIsReadEachStepAndTheEndIsToldOnce) {
    AnimationState* state = player->Play(Of(walk));
    int ends = 0;
    state->onEnd.AddListener([&ends] { ++ends; });
    Frames(4); // 0.5
    state->speed = 2.0f;
    // Three frames at speed 2 add 3 * 0.125 * 2 = 0.75. The end at 1 is met on the second of them,
    // and the time then runs on past it.
    Frames(3); // 0.5 + 0.75
    EXPECT_FLOAT_EQ(state->normalizedTime(), 1.25f);
    Frames(2);
    EXPECT_FLOAT_EQ(state->normalizedTime(), 1.75f);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(state->isPlaying());
}

TEST_F(AnimationLayersTest, AnUpdateReadsThePreviousStepAndTheEndComesInTheStepAfterIt) {
    AnimationState* state = player->Play(Of(wave)); // 0.5 s: 4 frames
    auto* reader = object->AddComponent<TimeReader>();
    reader->state = state;
    std::vector<float> atEnd;
    // Stores how many Updates had run when the end was told, which places the event within the
    // frame.
    state->onEnd.AddListener([&] { atEnd.push_back(static_cast<float>(reader->seen.size())); });
    Frames(4);
    ASSERT_EQ(reader->seen.size(), 4u);
    // Each Update saw the time before that frame's animation step.
    EXPECT_FLOAT_EQ(reader->seen[0], 0.0f);
    // Three animation steps came before the fourth Update: 3 * 0.125 / 0.5 = 0.75.
    EXPECT_FLOAT_EQ(reader->seen[3], 0.75f);
    // The end came after the fourth Update, which never saw the time at 1.
    ASSERT_EQ(atEnd.size(), 1u);
    EXPECT_FLOAT_EQ(atEnd[0], 4.0f);
}

TEST_F(AnimationLayersTest, NamedEventsAreToldAsTheTimePassesThemInSlotOrder) {
    ClipTransition walking = Of(walk);
    // The markers are listed out of time order and one has no name, so the expected list shows
    // that they are told by time and that an empty name is still told.
    walking.events = {{"FootstepR", 0.25f}, {"FootstepL", 0.75f}, {"", 0.5f}};
    AnimationState* state = player->Layer(0)->Play(walking);
    AnimationEventSequence events = state->events();
    ASSERT_EQ(events.capacity(), 3);
    std::vector<std::string> told;
    for (int i = 0; i < events.capacity(); ++i)
        events.SetCallback(i, [&told, name = events.Name(i)] { told.push_back(name.empty() ? "(unnamed)" : name); });
    // The callbacks were set on a local sequence, so it has to be handed back to the state.
    state->SetEvents(events);
    Frames(8);
    EXPECT_EQ(told, (std::vector<std::string>{"FootstepR", "(unnamed)", "FootstepL"}));

    // Playing the same transition again keeps the callbacks bound to its markers.
    player->Layer(0)->Play(walking);
    EXPECT_EQ(player->TryGetKeyedState("walk")->events().capacity(), 3);
    told.clear();
    // Three frames cover 0.375 s, past the marker at 0.25 and short of the one at 0.5.
    Frames(3);
    EXPECT_EQ(told, (std::vector<std::string>{"FootstepR"}));
}

TEST_F(AnimationLayersTest, TheTwoDimensionalMixerWeighsItsChildrenByDistance) {
    MixerTransition2D moving;
    moving.fadeDuration = 0.0f;
    // Each child sits at a point on the parameter plane: walk at (0, 1), wave at (1, 0).
    moving.children = {{walk, {0.0f, 1.0f}}, {wave, {1.0f, 0.0f}}};
    AnimationState* state = player->Play(moving);
    auto* mixer = dynamic_cast<CartesianMixerState*>(state);
    ASSERT_NE(mixer, nullptr);
    // Without a key of its own, a mixer's key text is its children's names joined by a plus sign.
    EXPECT_EQ(mixer->keyText(), "walk+wave");
    mixer->SetParameterX(0.0f);
    mixer->SetParameterY(1.0f);
    EXPECT_FLOAT_EQ(mixer->ChildWeight(0), 1.0f);
    EXPECT_FLOAT_EQ(mixer->length(), 1.0f);
    mixer->SetParameterX(0.5f);
    mixer->SetParameterY(0.5f); // halfway: equal weights
    EXPECT_FLOAT_EQ(mixer->ChildWeight(1), 0.5f);
    // The length is blended by weight: 0.5 * 1.0 + 0.5 * 0.5 = 0.75.
    EXPECT_FLOAT_EQ(mixer->length(), 0.75f);
}

} // namespace
} // namespace engine
