// The hit detection states on the physics layer's queries: single hits per
// entry, sweeps that follow animation windows, and the ray detector's
// filtered targets.

#include <gtest/gtest.h>

#include <algorithm>

#include "effect_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "framework/detection/sweeps/frame_detection_factory.h"
#include "framework/effects/hit_detection/raycast_detector_state.h"
#include "framework/effects/hit_detection/sweep_hit_states.h"
#include "framework/foundation/services/static_updater.h"
#include "lab_fixture.h"
#include "test_setup.h"

namespace kestrun::effects_test {
namespace {

// Accepts every enter and every exit but one object's.
class RefuseExitOf : public EnterExitEvaluator {
public:
    // While this is null no detected object matches it, so every exit is accepted.
    engine::SceneObject* refused = nullptr;
    bool EvaluateEnter(const EnterExitDetectedInfo&) override { return true; }
    // Only the exit is refused. The object can still be entered, which is what leaves it listed.
    bool EvaluateExit(const EnterExitDetectedInfo& info) override { return info.Detected != refused; }
    static void Describe(engine::TypeBuilder<RefuseExitOf>& t) { t.Base<EnterExitEvaluator>(); }
};

const test::Setup setup([] {
    engine::RegisterType<PooledActor>();
    engine::RegisterType<RefuseExitOf>();
});

SphereFrameHitDetectionFactory* SphereSweep() {
    auto* factory = engine::DataAsset::Create<SphereFrameHitDetectionFactory>();
    // A reference into the factory, so the settings below change the sweep the factory holds and
    // not a copy.
    SphereFrameHitDetection& sweep = factory->frameHitDetection();
    sweep.PerDetectionDistance.SetDefaultValue(0.1f);
    engine::LayerMask all;
    // Every bit set, so no layer is left out of the sweep.
    all.value = ~0u;
    sweep.LayerMask.SetDefaultValue(all);
    // Half a unit round the tip at the origin. The parts in these tests sit 0.3 away with a radius
    // of 0.25, so they reach in to 0.05 and overlap the sweep.
    sweep.Radius.SetDefaultValue(0.5f);
    return factory;
}

class SweepStatesTest : public testing::Test {
protected:
    // Only the orc has a collider from the start. The goblin gets one when a test wants a target
    // to arrive later.
    SweepStatesTest() {
        tip = engine::SceneObject::Create("Tip")->transform();
        knight.Set(tipKey, engine::Ref<engine::Transform>(tip));
        orc.Part("OrcChest", {0.3f, 0, 0});
    }
    std::shared_ptr<FrameDetectionWorker> Worker() {
        auto worker = std::make_shared<FrameDetectionWorker>();
        // The worker knows the tip only by its key, so the transform has to be on the board of the
        // actor that enters the state.
        worker->DetectionPoint().Key = tipKey;
        worker->SetFactory(SphereSweep());
        return worker;
    }
    // Adds T to an inactive object, lets configure run, then enables it.
    template <class T, class F>
    T* Made(F configure) {
        engine::SceneObject* object = engine::SceneObject::Create("HitState");
        object->SetActive(false);
        T* state = object->AddComponent<T>();
        configure(*state);
        object->SetActive(true);
        // Subscribed before the caller enters the state, because the first sample may already
        // report hits during CheckoutEnter.
        state->SubscribeOnHit([this](const DetectionEventArg& e) { hits.push_back(NameOf(e.ColliderOwner)); });
        return state;
    }
    // Empties the record, so each check sees only the hits since the last one. Sorting keeps the
    // tests free of the order in which one sweep finds its colliders.
    Lines Hits() {
        Lines taken = std::exchange(hits, {});
        std::sort(taken.begin(), taken.end());
        return taken;
    }

    TransformCVK* tipKey = MakeKey<TransformCVK>("tip");
    Fighter knight{"Knight"};
    Fighter orc{"Orc"};
    Fighter goblin{"Goblin"};
    engine::Transform* tip = nullptr;
    Lines hits;
};

TEST_F(SweepStatesTest, ASingleHitPerEnterReportsOnlyTheFirstSample) {
    auto* state = Made<ActivationContinuousHitDetectionState>([&](auto& s) {
        // The workers are set inside configure, while the object is still inactive.
        s.workers_.push_back(Worker());
        s.singleHitPerEnter_ = true;
    });
    state->CheckoutEnter(knight.actor);
    EXPECT_EQ(Hits(), (Lines{"Orc"}));
    goblin.Part("GoblinArm", {-0.3f, 0, 0});
    Frames(2, 0.02f);
    EXPECT_TRUE(Hits().empty()) << "arrived after the first sample";
    state->CheckoutExit();
    // A new entry starts over: the goblin is now there for the first sample, and the orc is
    // reported again although the first entry had already hit it.
    state->CheckoutEnter(knight.actor);
    EXPECT_EQ(Hits(), (Lines{"Goblin", "Orc"}));
}

TEST_F(SweepStatesTest, AContinuousStateSweepsEveryFrameUntilItsExit) {
    auto* state = Made<ActivationContinuousHitDetectionState>([&](auto& s) { s.workers_.push_back(Worker()); });
    state->CheckoutEnter(knight.actor);
    EXPECT_EQ(Hits(), (Lines{"Orc"}));
    goblin.Part("GoblinArm", {-0.3f, 0, 0});
    Frames(1, 0.02f);
    // The orc is still within reach but is not reported a second time; within one entry a target
    // counts once.
    EXPECT_EQ(Hits(), (Lines{"Goblin"}));
    state->CheckoutExit();
    Fighter troll{"Troll"};
    // Placed within reach of the tip, so its absence below is due to the exit and not to distance.
    troll.Part("TrollFist", {0, 0.3f, 0});
    Frames(1, 0.02f);
    EXPECT_TRUE(Hits().empty());
}

class WindowedSweepTest : public SweepStatesTest {
protected:
    WindowedSweepTest() {
        engine::Application::SetPlaying(false);
        for (int i = 0; i < 2; ++i) {
            auto window = std::make_shared<AnimationEventWindow>();
            window->SetAnimationEventKey(swingKey);
            // Gives the windows 0 to 0.05 and 0.1 to 0.15, which do not overlap. The tests open
            // and close them by hand and do not play an animation.
            window->SetEventWindow(0.1f * i, 0.1f * i + 0.05f);
            authored.EventWindowSetups().push_back(EventSetup{swingKey, window});
        }
        engine::Application::SetPlaying(true);
        // The state works on this copy. The authored data stays apart so that a test can make a
        // second copy from it.
        play = authored.CreateInstanceCopy();
        knight.Set(playKey, play);
    }
    // Reads the copy that the fixture holds, not the one the variable holds. The two differ once a
    // test has put another copy on the board.
    AnimationEventWindow* WindowAt(int index) const { return play->GetEventWindow(swingKey, index); }

    GenericKey* swingKey = Tag("Swing");
    KinoraPlayDataCVK* playKey = MakeKey<KinoraPlayDataCVK>("play");
    KinoraPlayData authored;
    std::shared_ptr<KinoraPlayData> play;
};

TEST_F(WindowedSweepTest, SweepsOpenAndCloseWithTheWindowsAndTheFirstSampleIsNotReported) {
    auto* state = Made<AnimationContinuousHitDetectionState>([&](auto& s) {
        s.workers_.push_back(Worker());
        s.playData_.Key = playKey;
        s.eventKey_ = swingKey;
    });
    state->CheckoutEnter(knight.actor);
    Frames(1, 0.02f);
    EXPECT_TRUE(Hits().empty()) << "no window open";
    // Stands in for the animation reaching the window. The orc is in range at this moment, so it
    // is missing from this check and from the next one too.
    WindowAt(0)->NotifyEventStart();
    EXPECT_TRUE(Hits().empty()) << "what the opening sample finds counts as already hit";
    goblin.Part("GoblinArm", {-0.3f, 0, 0});
    Frames(1, 0.02f);
    EXPECT_EQ(Hits(), (Lines{"Goblin"}));
    WindowAt(0)->NotifyEventEnd();
    Fighter troll{"Troll"};
    troll.Part("TrollFist", {0, 0.3f, 0});
    Frames(1, 0.02f);
    EXPECT_TRUE(Hits().empty()) << "the window closed";

    // Exit leaves the windows of the play data it entered with, though the
    // variable holds another by then.
    knight.Set(playKey, authored.CreateInstanceCopy());
    // The state has to leave the windows it joined on entering. Looking the play data up again
    // here would lead it to the new copy and leave it listening to the old one.
    state->CheckoutExit();
    // This is a window of the first copy, the one the state entered with, so a listener left
    // behind would start sweeping again.
    WindowAt(0)->NotifyEventStart();
    Fighter ogre{"Ogre"};
    ogre.Part("OgreClub", {0, -0.3f, 0});
    Frames(1, 0.02f);
    EXPECT_TRUE(Hits().empty()) << "an exited state left the windows";
}

TEST_F(WindowedSweepTest, APointBasedAttackSweepsPerWindowAndRefusesAnIndexWithoutASweep) {
    auto* state = Made<AnimationPointBasedAttackDetectionState>([&](auto& s) {
        s.detectionPoint_.Key = tipKey;
        s.playData_.Key = playKey;
        s.attackKey_ = swingKey;
        s.frameDetectionFactories_.push_back(SphereSweep());
        // Sweeps and runners are matched by the window's index. With one of each, only index 0 can
        // be served.
        s.detectionRunners_.resize(1);
    });
    engine::LogCapture log;
    state->CheckoutEnter(knight.actor);
    WindowAt(0)->NotifyEventStart();
    Frames(1, 0.02f);
    // Unlike the continuous state above, this one reports the target that was already in reach
    // when the window opened.
    EXPECT_EQ(Hits(), (Lines{"Orc"}));
    WindowAt(0)->NotifyEventEnd();
    goblin.Part("GoblinArm", {-0.3f, 0, 0});
    Frames(1, 0.02f);
    EXPECT_TRUE(Hits().empty());

    // Index 3 lies past the single sweep, so opening this window must end in the logged message
    // and not in an access beyond the lists.
    WindowAt(1)->SetAssignedIndex(3); // an instance copy does not carry the index
    WindowAt(1)->NotifyEventStart();
    EXPECT_TRUE(log.Contains("AnimationPointBasedAttackDetectionState: window index 3 has no sweep or runner"));
    state->CheckoutExit();
}

class RaycastStateTest : public testing::Test {
protected:
    RaycastStateTest() {
        eye = engine::SceneObject::Create("EyePoint")->transform();
        // The ray starts from the actor's movement transform, so moving the eye is enough to aim
        // it.
        guard.actor->SetMovementTransform(eye);
        hittingAny = guard.Set(anyKey, false);
        hittingTarget = guard.Set(targetKey, false);
        // The fixture and the variable share this one list, so the tests see what the state adds
        // and removes without looking it up.
        listed = std::make_shared<std::vector<SceneObjectRef>>();
        guard.Set(listKey, listed);
        // The variables the state writes to are made beforehand; the transform and the hit start
        // out empty.
        guard.Set(currentKey, engine::Ref<engine::Transform>());
        guard.Set(hitKey, engine::RaycastHit{});
        filter = guard.object()->AddComponent<RefuseExitOf>();
        state = guard.object()->AddComponent<RaycastDetectorState>();
        state->rootFilter_ = filter;
        // Only objects with this tag can become targets. Others still count as something hit.
        state->detectableTags_.Add("Target");
        state->defaultMaxRayLength_ = 20.0f;
        state->isHittingAnyCVK_ = anyKey;
        state->isHittingTargetCVK_ = targetKey;
        state->detectedListCVK_ = listKey;
        state->currentTargetCVK_ = currentKey;
        state->raycastHitOutputCVK_ = hitKey;
        // Every layer is let through, so tags and the filter alone decide what the tests see.
        state->raycastDetector_.RayMask = engine::Physics::kAllLayers;
        state->onEnter.Subscribe([this](const EnterExitDetectedInfo& i) { events.push_back("enter " + i.Detected->name()); });
        state->onExit.Subscribe([this](const EnterExitDetectedInfo& i) { events.push_back("exit " + i.Detected->name()); });
    }
    // The boxes stand at a depth of 5, well within the ray length of 20, and x alone decides which
    // of them the eye faces.
    engine::SceneObject* Box(const std::string& name, float x, const std::string& tag) {
        auto* box = engine::SceneObject::Create(name)->AddComponent<engine::BoxCollider>();
        box->transform()->SetPosition({x, 0, 5});
        box->sceneObject()->SetTag(tag);
        return box->sceneObject();
    }
    // Moving the eye detects nothing by itself; the one frame after it casts the ray from the new
    // place.
    void LookFrom(float x) {
        eye->SetPosition({x, 0, 0});
        Frames(1, 0.02f);
    }
    Lines Listed() const {
        Lines names;
        for (const SceneObjectRef& o : *listed) names.push_back(o->name());
        return names;
    }

    boolCVK* anyKey = MakeKey<boolCVK>("any");
    boolCVK* targetKey = MakeKey<boolCVK>("target");
    IListSceneObjectCVK* listKey = MakeKey<IListSceneObjectCVK>("detected");
    TransformCVK* currentKey = MakeKey<TransformCVK>("current");
    RaycastHitCVK* hitKey = MakeKey<RaycastHitCVK>("hit");
    Fighter guard{"Guard"};
    engine::Transform* eye = nullptr;
    std::shared_ptr<CustomVariable<bool>> hittingAny, hittingTarget;
    ListOf<SceneObjectRef> listed;
    RefuseExitOf* filter = nullptr;
    RaycastDetectorState* state = nullptr;
    Lines events;
};

TEST_F(RaycastStateTest, ARefusedExitOfAKeepsItListedAndBIsEnteredOnlyAfterTheRayComesBack) {
    engine::SceneObject* a = Box("A", 0, "Target");
    Box("B", 3, "Target");
    // Set before entering, so that the very first attempt to leave A is already refused.
    filter->refused = a;
    state->CheckoutEnter(guard.actor);
    LookFrom(0);
    EXPECT_EQ(events, (Lines{"enter A"}));
    LookFrom(3);
    // The second look shows that staying on B does not bring it in either, so the refusal is not
    // just a delay of one frame.
    LookFrom(3);
    EXPECT_EQ(events, (Lines{"enter A"})) << "A's exit was refused, so B is not entered";
    EXPECT_EQ(Listed(), (Lines{"A"}));
    EXPECT_TRUE(hittingTarget->Value());
    // At 10 the ray passes both boxes, and this gap is what lets B be entered on the next look.
    // The expected events hold an exit of B ahead of its enter, while A stays listed beside it.
    LookFrom(10);
    LookFrom(3);
    EXPECT_EQ(events, (Lines{"enter A", "exit B", "enter B"}));
    EXPECT_EQ(Listed(), (Lines{"A", "B"}));

    // Leaving the state clears the list even of A, whose exit the filter refuses, because the
    // filter has no say in this clean-up.
    state->CheckoutExit();
    EXPECT_EQ(events.size(), 3u) << "the batch exit raises no exit events";
    EXPECT_TRUE(listed->empty());
    EXPECT_FALSE(hittingAny->Value());
}

TEST_F(RaycastStateTest, OnlyUntaggedSurfacesGiveAnAnyHitWithoutATargetOrEvents) {
    // The tag is not among the detectable ones, so the wall stops the ray and sets the first flag
    // without becoming a target.
    Box("Wall", 0, "Untagged");
    state->CheckoutEnter(guard.actor);
    LookFrom(0);
    EXPECT_TRUE(hittingAny->Value());
    EXPECT_FALSE(hittingTarget->Value());
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(listed->empty());
}

} // namespace
} // namespace kestrun::effects_test

namespace kestrun {
namespace {

// The hit states' authored parts come from content: the ray detector's
// layer mask (without it the ray hits nothing) and the point attack's
// runners, one per sweep.
class WatchtowerContent : public test_support::LabTest {
protected:
    // Names the content that the base fixture opens; the states and variables below are looked up
    // in it by name.
    WatchtowerContent() : LabTest("Watchtower") {}
};

TEST_F(WatchtowerContent, TheRayMaskAndThePointAttacksRunnersAreAuthored) {
    auto* eye = State<RaycastDetectorState>("Eye");
    ASSERT_NE(eye, nullptr);
    // As a signed number, -1 has every bit set, so the authored mask covers all layers.
    EXPECT_EQ(eye->raycastDetector_.RayMask, -1);
    eye->CheckoutEnter(actor);
    Frames(1, 0.02f);
    EXPECT_TRUE(Var<boolCVK>("flag")->Value()) << "the authored mask lets the ray reach the crate";
    // A point attack can only serve a window index that has a runner, so the count is checked in
    // the content and not filled in by the test.
    EXPECT_EQ(State<AnimationPointBasedAttackDetectionState>("Swing")->detectionRunners_.size(), 2u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << (log.Texts().empty() ? "" : log.Texts().front());
}

} // namespace
} // namespace kestrun
