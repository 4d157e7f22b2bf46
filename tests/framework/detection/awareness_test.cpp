// Awareness: the hearing and seeing rules over a real overlap-sphere
// detector, the published and shared maps, forgetting and main stops.

#include <gtest/gtest.h>

#include "detection_scene.h"
#include "framework/actors/core/mains/actor.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "framework/detection/awareness/vesk_awareness_states.h"
#include "framework/detection/awareness/vesk_detection_percentage_against_player.h"
#include "framework/detection/ownership/collider_owner_pointer.h"
#include "framework/detection/queries/overlap_sphere_detection.h"
#include "framework/variables/core/custom_variable.h"

namespace kestrun::test {
namespace {

template <class Key>
Key* MakeKey(const std::string& id) {
    auto* key = engine::DataAsset::Create<Key>();
    key->SetOwnID(id);
    key->SetName(id);
    return key;
}

// Takes the value by copy and moves it in, so a shared_ptr argument leaves the test and the
// variable holding the same map. T is deduced from the argument unless the caller names it, as Put
// does.
template <class T>
std::shared_ptr<CustomVariable<T>> Holding(T value) {
    auto variable = std::make_shared<CustomVariable<T>>();
    variable->SetValue(std::move(value));
    return variable;
}

VariableBlackboard* BoardOn(engine::SceneObject* object) {
    auto* board = object->AddComponent<VariableBlackboard>();
    board->InitializeStandard();
    return board;
}

// One step of simulated time in the arithmetic below. 0.125 is a power of two, so float holds it
// exactly and the expected values pick up no rounding from the step itself.
constexpr float kDt = 0.125f;

// A guard with one sphere detector and a blackboard that holds the maps and rates. The guard is
// never moved from the origin, so an intruder's x is also its distance. googletest builds a new
// fixture for each test, so keys, maps and board start fresh. Hearing and Seeing only build and
// wire a state; a test must call CheckoutEnter on it before anything is detected.
class AwarenessTest : public testing::Test {
protected:
    void SetUp() override {
        guard = engine::SceneObject::Create("Guard")->AddComponent<StrippedActor>();
        guardBoard = BoardOn(guard->sceneObject());
        guard->SetBlackboard(guardBoard);
        ears = guard->sceneObject()->AddComponent<OverlapSphereDetection>();
        // The radius of 5 decides where mains are placed. At x = 2 a main is inside; at x = 6 it
        // is outside even with its 0.3 body, whose nearest point is at 5.7. A radius or body
        // larger by 0.7 would keep such a main detected and it would never start to fall.
        ears->Configure(engine::Physics::kAllLayers, 5.0f, 64);
        ears->SetUseMultiple(true);
        ears->SetDetectOnlyMain(true, true);
        // This collider sits at the centre of the guard's own sphere. It goes on the board under
        // ownKey, from where an entered state has the detector ignore the guard's object.
        auto* guardBody = guard->sceneObject()->AddComponent<engine::SphereCollider>();
        guardBody->radius = 0.3f;
        Put(componentKey, engine::Ref<DetectionComponent>(ears));
        // One count map for all states of the guard: it holds how many of them know a main, and a
        // main known to none has no entry.
        Put(sharedKey, std::make_shared<MainToIntDictionary>());
        Put(ownKey, std::make_shared<std::vector<engine::Ref<engine::Collider>>>(
                        std::vector<engine::Ref<engine::Collider>>{guardBody}));
        Put(riseKey, 0.5f);
        Put(fallKey, 0.05f);
    }
    // Converts the value to the key's own ValueT before wrapping it, so the variable's type
    // follows the key and not the argument. It needs guardBoard, so it works only once SetUp has
    // made the board; the keys exist earlier, as member initializers.
    template <class Key, class T>
    void Put(Key* key, T value) {
        guardBoard->ReplaceOrCreateAdd(*key, Holding<typename Key::ValueT>(std::move(value)));
    }
    VeskHearDetectionState* Hearing() {
        auto* state = engine::SceneObject::Create("Hearing")->AddComponent<VeskHearDetectionState>();
        state->DetectionComponent().Key = componentKey;
        state->ProcessDictionary().Key = sharedKey;
        state->RelatedKnowProcessDictionary().Key = heardKey;
        state->SelfOwnedColliderToIgnore().Key = ownKey;
        state->HearingRate().Key = riseKey;
        state->UnhearingRate().Key = fallKey;
        state->SetKeys(noiseKey, moveKey);
        // The board's variable shares this map with the fixture, so Value(*heard, ...) reads what
        // the state wrote without a lookup on the board.
        Put(heardKey, heard);
        return state;
    }
    // Differs from Hearing in what it reads from a main, visibility instead of noise, and in the
    // map it fills. Detector, count map and both rates are shared, so with both states entered the
    // tests see them meet in the same detector and the same counts.
    VeskSeeingDetectionState* Seeing() {
        auto* state = engine::SceneObject::Create("Seeing")->AddComponent<VeskSeeingDetectionState>();
        state->DetectionComponent().Key = componentKey;
        state->ProcessDictionary().Key = sharedKey;
        state->RelatedKnowProcessDictionary().Key = seenKey;
        state->SelfOwnedColliderToIgnore().Key = ownKey;
        state->SeeingRate().Key = riseKey;
        state->UnseeingRate().Key = fallKey;
        state->SetKeys(visibilityKey, moveKey);
        Put(seenKey, seen);
        return state;
    }
    // A main with noise and visibility in its blackboard, at distance x.
    TestMain* MakeIntruder(const std::string& name, float x, float noise, std::optional<float> visibility = {}) {
        TestMain* main = MakeMain(name);
        main->transform()->SetPosition({x, 0, 0});
        VariableBlackboard* board = BoardOn(main->sceneObject());
        main->SetBlackboard(board);
        // Noise, visibility and move transform go on the intruder's own board, not the guard's:
        // the states look these keys up on the main they detect, and the rates on the actor they
        // run for.
        noiseOf[name] = Holding(noise);
        board->ReplaceOrCreateAdd(*noiseKey, noiseOf[name]);
        // A main given no visibility is as visible as it is loud, so a test that only hears can
        // leave it out.
        board->ReplaceOrCreateAdd(*visibilityKey, Holding(visibility.value_or(noise)));
        board->ReplaceOrCreateAdd(*moveKey, Holding(engine::Ref<engine::Transform>(main->transform())));
        auto* body = MakeSphere(name + "Body", {x, 0, 0}, 0.3f);
        // Parented so that moving the main carries its collider out of the sphere. With the body
        // left behind, the detector would go on finding the main at its old place.
        body->transform()->SetParent(main->transform());
        body->sceneObject()->AddComponent<ColliderOwnerPointer>()->SetInitialOwner(main);
        main->InitializeIfNot();
        main->BeginIfNot();
        return main;
    }
    // An absent main gives nullopt, which keeps "forgotten" apart from a stored 0. EXPECT_FALSE on
    // the result therefore checks that the entry is gone, not that it is zero.
    static std::optional<float> Value(const MainToFloatDictionary& map, IMainBehaviour* main) {
        const float* v = map.Find(engine::InterfaceRef<IMainBehaviour>(main));
        return v != nullptr ? std::optional<float>(*v) : std::nullopt;
    }
    std::optional<int> Count(IMainBehaviour* main) {
        auto shared = guardBoard->Get(*sharedKey, false)->Value();
        const int* v = shared->Find(engine::InterfaceRef<IMainBehaviour>(main));
        return v != nullptr ? std::optional<int>(*v) : std::nullopt;
    }
    static void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Application::Step(kDt);
    }

    DetectionComponentCVK* componentKey = MakeKey<DetectionComponentCVK>("component");
    MainToIntDictionaryCVK* sharedKey = MakeKey<MainToIntDictionaryCVK>("shared");
    MainToFloatDictionaryCVK* heardKey = MakeKey<MainToFloatDictionaryCVK>("heard");
    MainToFloatDictionaryCVK* seenKey = MakeKey<MainToFloatDictionaryCVK>("seen");
    ListColliderCVK* ownKey = MakeKey<ListColliderCVK>("own");
    floatCVK* riseKey = MakeKey<floatCVK>("rise");
    floatCVK* fallKey = MakeKey<floatCVK>("fall");
    floatCVK* noiseKey = MakeKey<floatCVK>("noise");
    floatCVK* visibilityKey = MakeKey<floatCVK>("visibility");
    TransformCVK* moveKey = MakeKey<TransformCVK>("move");
    std::shared_ptr<MainToFloatDictionary> heard = std::make_shared<MainToFloatDictionary>();
    std::shared_ptr<MainToFloatDictionary> seen = std::make_shared<MainToFloatDictionary>();
    std::map<std::string, std::shared_ptr<CustomVariable<float>>> noiseOf;
    StrippedActor* guard = nullptr;
    VariableBlackboard* guardBoard = nullptr;
    OverlapSphereDetection* ears = nullptr;
};

TEST_F(AwarenessTest, RisesByNoiseOverDistanceThenFallsByDistanceTimesNoiseAndIsForgotten) {
    TestMain* thief = MakeIntruder("Thief", 2.0f, 1.0f);
    VeskHearDetectionState* hearing = Hearing();
    hearing->CheckoutEnter(guard);
    EXPECT_TRUE(ears->IsRunning());
    EXPECT_TRUE(ears->IgnoredSceneObjects.Contains(guard->sceneObject())) << "the guard never hears itself";

    float expected = 0.0f;
    for (int frame = 0; frame < 4; ++frame) {
        Frame();
        // Noise 1 over distance 2, times the rise rate and the step, gives 0.03125 a frame and
        // 0.125 after four.
        expected += 1.0f / 2.0f * 0.5f * kDt;
        ASSERT_TRUE(Value(*heard, thief)) << frame;
        EXPECT_FLOAT_EQ(*Value(*heard, thief), expected) << frame;
    }
    EXPECT_EQ(Count(thief), 1);
    EXPECT_EQ(hearing->CurrentMains(), (std::vector<IMainBehaviour*>{thief}));

    // Out of the sphere at distance 6: the fall is 6 * 1 * 0.05 * dt a frame.
    thief->transform()->SetPosition({6, 0, 0});
    int frames = 0;
    // Mirrors the fall frame by frame: from 0.125 in steps of 0.0375 to 0.0875, 0.05 and 0.0125,
    // then below 0. The fourth frame leaves the loop before the map is read, because the entry is
    // gone by then.
    while (expected > 0.0f) {
        Frame();
        ++frames;
        expected -= 6.0f * 1.0f * 0.05f * kDt;
        if (expected <= 0.0f) break;
        ASSERT_TRUE(Value(*heard, thief)) << frames;
        EXPECT_FLOAT_EQ(*Value(*heard, thief), expected) << frames;
        // The record outlives the detection: while the percentage falls it is still found, but no
        // longer counts as being known.
        EXPECT_FALSE(hearing->RecordOf(thief)->GetIsBeingKnown());
    }
    EXPECT_EQ(frames, 4);
    EXPECT_FALSE(Value(*heard, thief)) << "forgotten in the frame it reaches 0";
    EXPECT_EQ(hearing->RecordOf(thief), nullptr);
    EXPECT_FALSE(Count(thief));
}

TEST_F(AwarenessTest, ASilentMainIsForgottenAtItsFirstUpdateAndPercentagesStayAtMostOne) {
    // In range at distance 2, but 0 / 2 adds nothing, so its percentage is still 0 after the first
    // update and the entry is dropped.
    TestMain* mouse = MakeIntruder("Mouse", 2.0f, 0.0f);
    // One frame would add 100 / 1 * 0.5 * 0.125 = 6.25, far past the limit of 1.
    TestMain* drum = MakeIntruder("Drum", -1.0f, 100.0f);
    Hearing()->CheckoutEnter(guard);
    Frame();
    EXPECT_FALSE(Value(*heard, mouse));
    EXPECT_EQ(Value(*heard, drum), 1.0f);
    Frame(3);
    EXPECT_EQ(Value(*heard, drum), 1.0f) << "cut to 1 every frame";
    EXPECT_FALSE(Value(*heard, mouse)) << "not tracked again until it leaves and re-enters";
}

// Both bodies stay inside the sphere, at 2 and 1, so both mains are detected; only the transform
// used for the distance is swapped for the guard's. Plain float division would give infinity for 1
// / 0 and NaN for 0 / 0, and a NaN fails every ordered comparison, so a check for having reached 0
// would never drop it.
TEST_F(AwarenessTest, AtDistanceZeroTheRiseIsFullNotNaN) {
    TestMain* close = MakeIntruder("Close", 2.0f, 1.0f);
    // Its move transform stands exactly on the detector.
    close->VariableBlackboard()->ReplaceOrCreateAdd(*moveKey, Holding(engine::Ref<engine::Transform>(guard->transform())));
    TestMain* quiet = MakeIntruder("Quiet", 1.0f, 0.0f);
    quiet->VariableBlackboard()->ReplaceOrCreateAdd(*moveKey, Holding(engine::Ref<engine::Transform>(guard->transform())));
    Hearing()->CheckoutEnter(guard);
    Frame();
    EXPECT_EQ(Value(*heard, close), 1.0f);
    EXPECT_FALSE(Value(*heard, quiet)) << "no noise, no rise: forgotten, never NaN";
}

TEST_F(AwarenessTest, TwoStatesShareTheCountAndTheEntryLeavesWhenBothDrop) {
    // Seen far better than heard: once out of range, seeing forgets first.
    TestMain* thief = MakeIntruder("Thief", 2.0f, 0.1f, 4.0f);
    VeskHearDetectionState* hearing = Hearing();
    VeskSeeingDetectionState* seeing = Seeing();
    hearing->CheckoutEnter(guard);
    seeing->CheckoutEnter(guard);
    // Hearing gains 0.1 / 2 * 0.5 * 0.125 = 0.003125 a frame, 0.0625 in all: little, but above 0,
    // so both states know the thief and the count is 2.
    Frame(20);
    EXPECT_EQ(Count(thief), 2);
    thief->transform()->SetPosition({6, 0, 0});
    StepUntil([&] { return !Value(*seen, thief); }, 100);
    EXPECT_FALSE(Value(*seen, thief));
    EXPECT_TRUE(Value(*heard, thief));
    EXPECT_EQ(Count(thief), 1);
    // Hearing is the last state that knows the thief, so its drop takes the count from 1 to no
    // entry at all, not to 0.
    StepUntil([&] { return !Value(*heard, thief); }, 400);
    EXPECT_FALSE(Value(*heard, thief));
    EXPECT_FALSE(Count(thief));
    EXPECT_TRUE(seeing->CurrentMains().empty());
    EXPECT_TRUE(hearing->CurrentMains().empty());
}

TEST_F(AwarenessTest, AStoppedMainIsRemovedAtOnceAndExitFreezesTheRecords) {
    TestMain* thief = MakeIntruder("Thief", 2.0f, 1.0f);
    VeskHearDetectionState* hearing = Hearing();
    hearing->CheckoutEnter(guard);
    Frame(2);
    ASSERT_TRUE(Value(*heard, thief));
    hearing->CheckoutExit();
    EXPECT_FALSE(ears->IsRunning());
    const float frozen = *Value(*heard, thief);
    Frame(3);
    EXPECT_EQ(Value(*heard, thief), frozen);
    // No frame runs between the stop and the checks, so the removal has to come from the stop
    // itself and not from an update. The state has also been exited by now, so it must still react
    // to a main's stop after CheckoutExit, or the frozen entry would stay for good.
    thief->StopIfNot();
    EXPECT_FALSE(Value(*heard, thief));
    EXPECT_FALSE(Count(thief));
}

} // namespace
} // namespace kestrun::test

namespace kestrun::test {
namespace {

// Writes percentages straight into the two maps under the player's key, so neither the detector
// nor an awareness state takes part. Alpha moves by 0.125 / 0.5 = 0.25 a frame.
TEST_F(AwarenessTest, ThePlayerDisplayAddsBothPercentagesFadesAndRaisesOncePerFullDetection) {
    TestMain* player = MakeMain("Player");
    auto* playerKey = MakeKey<IMainBehaviourCVK>("player");
    auto* detectingKey = MakeKey<IMainBehaviourCVK>("detecting");
    Put(playerKey, engine::InterfaceRef<IMainBehaviour>(player));
    Put(detectingKey, engine::InterfaceRef<IMainBehaviour>());
    Put(heardKey, heard);
    Put(seenKey, seen);
    auto* event = engine::DataAsset::Create<EventSignalContainer<>>();
    int raised = 0;
    event->Register([&] { ++raised; });

    engine::SceneObject* hud = engine::SceneObject::Create("Hud");
    auto* group = hud->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.0f);
    auto* fill = hud->AddComponent<engine::Image>();
    auto* display = hud->AddComponent<VeskDetectionPercentageAgainstPlayer>();
    display->Player().Key = playerKey;
    display->SeeingProcessDictionary().Key = seenKey;
    display->HearingProcessDictionary().Key = heardKey;
    display->SetDetectingMainCharacter().Key = detectingKey;
    display->SetView(group, fill);
    display->SetOnFullyDetectedPlayerEvent(event);
    display->CheckoutEnter(guard);

    const engine::InterfaceRef<IMainBehaviour> key(player);
    (*seen)[key] = 0.6f;
    Frame();
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.6f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.25f) << "fades in over 0.5 s";
    EXPECT_EQ(raised, 0);
    (*heard)[key] = 0.5f;
    // 0.6 + 0.5 = 1.1 is shown as a fill of 1. Alpha needs three frames from 0.25 to 1, and the
    // fourth shows that it stops there. The sum is above 1 in all four frames, yet the event is
    // raised once.
    Frame(4);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(raised, 1) << "once per full detection";
    EXPECT_TRUE(display->CompletelyDetectedPlayer());
    (*heard)[key] = 0.0f;
    // This frame has to run between the two writes. The display reads the maps in its update, so
    // without it the sum would never be seen at 0.6 and the event would not be armed again.
    Frame();
    (*heard)[key] = 0.5f;
    Frame();
    EXPECT_EQ(raised, 2) << "re-armed below 1";
    seen->Clear();
    heard->Clear();
    Frame(4);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f) << "fades out once both are absent";
}

// No view, event or detecting key is set, so the display has to get through its update without
// them. Exactly 1.0 from one map is enough, so the bound for full detection includes 1.
TEST_F(AwarenessTest, WithoutAnEventReachingOneOnlyMarksFullDetection) {
    TestMain* player = MakeMain("Player");
    auto* playerKey = MakeKey<IMainBehaviourCVK>("player");
    Put(playerKey, engine::InterfaceRef<IMainBehaviour>(player));
    Put(heardKey, heard);
    Put(seenKey, seen);
    auto* display = engine::SceneObject::Create("Hud")->AddComponent<VeskDetectionPercentageAgainstPlayer>();
    display->Player().Key = playerKey;
    display->SeeingProcessDictionary().Key = seenKey;
    display->HearingProcessDictionary().Key = heardKey;
    display->CheckoutEnter(guard);
    (*seen)[engine::InterfaceRef<IMainBehaviour>(player)] = 1.0f;
    Frame();
    EXPECT_TRUE(display->CompletelyDetectedPlayer());
}

} // namespace
} // namespace kestrun::test
