// The level event listener base and the wrecking-ball level: which events a
// listener hears while enabled, and the cube count with its label and its
// one completion, fed by a real trigger zone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "game/rope/special/wrecking_ball_level_controller.h"
#include "special_stage.h"
#include "studio/interaction/collector.h"
#include "studio/interaction/physics_interaction_filter.h"

namespace game::test {
namespace {

// Each hook appends its event's name and ignores the payload, so one vector records which events
// arrived, in what order and how often.
class HeardListener : public KnotwardenBasicEventsListener {
public:
    std::vector<std::string> heard;
    void OnGameModeStarted(engine::Boxed) override { heard.push_back("GameModeStarted"); }
    void OnPrepareSimulation(engine::Boxed) override { heard.push_back("PrepareSimulation"); }
    void OnSimulationStarted(engine::Boxed) override { heard.push_back("SimulationStarted"); }
    void OnLevelSucceed(engine::Boxed) override { heard.push_back("LevelSucceed"); }
    void OnLevelFailed(engine::Boxed) override { heard.push_back("LevelFailed"); }
};

TEST(KnotwardenBasicEventsListener, HearsTheSetEventsWhileEnabledAndNoneWhenNoneAreSet) {
    SpecialStage stage;
    // The order of this vector matters below: indices 0 to 4 are GameModeStarted,
    // PrepareSimulation, SimulationStarted, LevelSucceed and LevelFailed.
    std::vector<velmor::GameEvent*> events;
    for (const char* name : {"GameModeStarted", "PrepareSimulation", "SimulationStarted", "LevelSucceed", "LevelFailed"})
        events.push_back(SpecialStage::Event(name));
    engine::SceneObject* object = engine::SceneObject::Create("Listener");
    // Inactive while it is being wired, so the listener is first enabled with its event fields
    // already set.
    object->SetActive(false);
    auto* listener = object->AddComponent<HeardListener>();
    // Only events 0, 2 and 4 are assigned. The other two are raised as well but must leave no
    // entry, which is why three names are expected from five raises.
    listener->_gameModeStarted = events[0];
    listener->_simulationStarted = events[2];
    listener->_levelFailed = events[4];
    // Active from creation with no event assigned at all, so enabling with every field unset has
    // to work too.
    auto* deaf = engine::SceneObject::Create("Deaf")->AddComponent<HeardListener>();
    object->SetActive(true);

    for (velmor::GameEvent* event : events) event->Raise();
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"GameModeStarted", "SimulationStarted", "LevelFailed"}));
    EXPECT_TRUE(deaf->heard.empty());

    listener->SetEnabled(false);
    for (velmor::GameEvent* event : events) event->Raise();
    EXPECT_EQ(listener->heard.size(), 3u) << "disabled, it left the assets";
    // Enabling again has to subscribe exactly once: one raise takes the list from 3 entries to 4,
    // where a doubled subscription would give 5.
    listener->SetEnabled(true);
    events[2]->Raise();
    EXPECT_EQ(listener->heard.back(), "SimulationStarted");
    EXPECT_EQ(listener->heard.size(), 4u) << "enabled again, once per raise";
}

// A zone reporting cubes of the group "Cube"; cubes are dropped into it.
struct WreckingStage : SpecialStage {
    // The members are initialised after the SpecialStage base constructor has run, so both events
    // are created with the engine already playing.
    velmor::GameEvent* simulationStarted = Event("SimulationStarted");
    velmor::GameEvent* completed = Event("CubesKnockedIn");
    WreckingBallLevelController* controller = nullptr;
    engine::TextLabel3D* label = nullptr;
    int completions = 0;

    WreckingStage() {
        engine::SceneObject* zone = engine::SceneObject::Create("Zone");
        zone->SetActive(false);
        auto* box = zone->AddComponent<engine::BoxCollider>();
        // Centred on the origin, the zone covers x from -20 to 20 and y from -1 to 1. The cubes
        // these tests drop, from x = -19 up to x = 18, all fall inside it.
        box->size = {40, 2, 2};
        box->isTrigger = true;
        auto* reporter = zone->AddComponent<velmor::TriggerController>();
        reporter->selfInteractionControl = true;
        // Has to equal the group name DropCube hands out by default. A cube given another group is
        // filtered out before it reaches the count.
        reporter->spesificGroup = "Cube";
        zone->SetActive(true);

        engine::SceneObject* object = engine::SceneObject::Create("WreckingBallController");
        // Kept inactive until the events, the zone and the label are assigned, so the controller
        // wakes with all of them in place.
        object->SetActive(false);
        controller = object->AddComponent<WreckingBallLevelController>();
        controller->_simulationStarted = simulationStarted;
        controller->_triggerController = reporter;
        controller->_completedEvent = completed;
        label = engine::SceneObject::Create("Label")->AddComponent<engine::TextLabel3D>();
        controller->_percText = label;
        object->SetActive(true);
        // The lambda holds the address of this stage, so the stage has to stay where it was built.
        // In a copy, the event would still count into the first object.
        completed->AddInstantListener([this](engine::Boxed) { ++completions; });
    }

    // A cube falling into the zone at x; twoColliders gives it a second one.
    static engine::SceneObject* DropCube(float x, bool twoColliders = false, const char* group = "Cube") {
        engine::SceneObject* cube = engine::SceneObject::Create("Cube");
        // Starts above the zone, whose top is at y = 1. The cube's lower face is at 1.85, so it
        // falls 0.85 before touching. At 9.81 m/s² that takes about 0.42 s, well within the 60
        // frames (1.2 s) the tests wait.
        cube->transform()->SetPosition({x, 2.0f, 0});
        cube->AddComponent<engine::BoxCollider>()->size = {0.3f, 0.3f, 0.3f};
        // The sphere reaches from 0.1 to 0.3 above the cube's centre while the box ends at 0.15.
        // It sticks out at the top and enters the zone later than the box, giving a second entry
        // for the same object.
        if (twoColliders) {
            auto* second = cube->AddComponent<engine::SphereCollider>();
            second->radius = 0.1f;
            second->center = {0, 0.2f, 0};
        }
        cube->AddComponent<engine::Rigidbody>()->mass = 0.1f;
        cube->AddComponent<velmor::PhysicsInteractionGroup>()->GroupName = group;
        return cube;
    }
};

TEST(WreckingBallLevelController, TheFifteenthOfEighteenCubesCompletesOnceWithTheLabelTruncated) {
    WreckingStage stage;
    // Falls through the zone before the start event. It has its own x, away from the later cubes,
    // and must not be added to the count afterwards either: the first label below is still 1 of
    // 18.
    WreckingStage::DropCube(-19.0f);
    SpecialStage::Frames(60);
    EXPECT_EQ(stage.controller->triggerCount(), 0) << "nothing is counted before the simulation starts";

    stage.simulationStarted->Raise();
    std::vector<std::string> labels;
    for (int i = 0; i < 18; ++i) {
        // The cubes land 2 apart, from x = -16 to x = 18, and are 0.3 wide, so they do not touch.
        // Each gets 60 frames to arrive before its label is read, which ties label i to cube i +
        // 1.
        WreckingStage::DropCube(-16.0f + 2.0f * static_cast<float>(i));
        SpecialStage::Frames(60);
        labels.push_back(stage.label->text);
        if (i == 13) EXPECT_EQ(stage.completions, 0) << "14 of 18 (77.7 %) are not enough";
        if (i == 14) EXPECT_EQ(stage.completions, 1) << "15 of 18 (83.3 %) pass 0.8";
    }
    EXPECT_EQ(labels[0], "%5") << "1 / 18 x 100 = 5.55..., truncated";
    EXPECT_EQ(labels[13], "%77");
    EXPECT_EQ(labels[14], "%83");
    EXPECT_EQ(labels[17], "%100");
    // Cubes 16 to 18 also lie above the 0.8 threshold, so a controller that compared on each entry
    // without remembering its completion would have raised the event four times.
    EXPECT_EQ(stage.completions, 1) << "raised once";
    EXPECT_TRUE(stage.controller->completed());
}

TEST(WreckingBallLevelController, ACubeIsCountedOnceByItsObjectAndOtherGroupsNotAtAll) {
    WreckingStage stage;
    stage.simulationStarted->Raise();
    engine::SceneObject* cube = WreckingStage::DropCube(0.0f, true);
    WreckingStage::DropCube(3.0f, false, "Hazard");
    SpecialStage::Frames(60);
    EXPECT_EQ(stage.controller->triggerCount(), 1) << "two colliders, one cube; the hazard is filtered out";
    // Lifts the same cube back above the zone and stops it, so it falls in afresh from rest. From
    // y = 4 it needs about 0.76 s to reach the zone, still less than the 60 frames that follow.
    cube->transform()->SetPosition({0, 4.0f, 0});
    cube->GetComponent<engine::Rigidbody>()->SetVelocity(engine::Vector3::Zero());
    SpecialStage::Frames(60);
    EXPECT_EQ(stage.controller->triggerCount(), 1) << "entering again counts nothing";
    // The count carries on over a second start instead of going back to 0: one earlier cube plus
    // one new one gives 2, and 2 / 18 x 100 = 11.1 is shown as %11.
    stage.simulationStarted->Raise();
    WreckingStage::DropCube(6.0f);
    SpecialStage::Frames(60);
    EXPECT_EQ(stage.controller->triggerCount(), 2) << "a second start does not count an entry twice";
    EXPECT_EQ(stage.label->text, "%11");
}

TEST(WreckingBallLevelController, NoCubesToCountIsAContentErrorThatNeverCompletes) {
    WreckingStage stage;
    // Changed after the controller was activated, and the log capture opens later still, so the
    // message has to come from the start event or something after it, not from activation.
    stage.controller->_numberOfCubes = 0;
    engine::LogCapture log;
    stage.simulationStarted->Raise();
    // A cube is dropped all the same, because a floating-point 1 / 0 is infinity and would pass
    // the 0.8 threshold. The level must not complete that way.
    WreckingStage::DropCube(0.0f);
    SpecialStage::Frames(60);
    EXPECT_EQ(stage.completions, 0);
    EXPECT_TRUE(log.ContainsSubstring("_numberOfCubes is 0; it must be above 0."));
}

} // namespace
} // namespace game::test
