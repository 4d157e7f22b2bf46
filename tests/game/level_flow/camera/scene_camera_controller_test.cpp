// The level camera: which virtual camera is live (priority 20, the rest 10)
// after each level moment, its waits in real time under slow motion, the
// hit view shown once, the room view, and the two target groups.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/cameras/camera_target_group.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "game/level_flow/camera/scene_camera_controller.h"
#include "game/level_flow/camera/time_scale.h"
#include "studio/data/data_assets.h"
#include "studio/events/game_event.h"

namespace game {
namespace {

// 50 frames a second, so the waits in these tests come to whole numbers of frames: 0.1 s is 5
// frames and 2.1 s is 105.
constexpr float kFrame = 0.02f;

// Steps the engine by unscaled time, so under a time scale of 0.25 one second here is only 0.25 s
// of game time. Adding 0.5 rounds to the nearest frame, as a float quotient such as 0.1 / 0.02 may
// land just under 5 and would be cut to 4.
void StepRealSeconds(float seconds) {
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) engine::Application::Step(kFrame);
}

// Makes a named asset in memory, so the tests need no content folder.
template <class T>
T* Asset(const std::string& name) {
    T* asset = engine::DataAsset::Create<T>();
    asset->SetName(name);
    return asset;
}

// A level with one virtual camera per type and the level's events.
struct CameraLevel {
    // The controller is added to an inactive object, given its cameras and events, and woken last,
    // because it picks its start camera and begins listening on waking. An event assigned after
    // that would go unheard.
    explicit CameraLevel(float gameplayDelay = 0.0f) {
        engine::Application::SetPlaying(true);
        engine::SceneObject* rig = engine::SceneObject::Create("Cameras");
        rig->SetActive(false); // wake as a loaded scene does, fields set
        controller = rig->AddComponent<SceneCameraController>();
        for (CameraType type : {CameraType::GamePlay, CameraType::Simulation, CameraType::Hit,
                                CameraType::EndGameCamera, CameraType::StartGameCamera, CameraType::RoomCamera}) {
            engine::SceneObject* o = engine::SceneObject::Create("Cam" + CameraTypeName(type));
            // Starts inactive so that the first test can see the controller switch it on.
            if (type == CameraType::RoomCamera) o->SetActive(false); // activated by the controller
            auto* camera = o->AddComponent<engine::VirtualCamera>();
            cameras[type] = camera;
            controller->CameraStructures.push_back({type, camera});
        }
        controller->GamePlayStateEvent = gamePlay;
        controller->PrepareSceneEvent = prepare;
        controller->SimulationStartedEvent = simulation;
        controller->HitEvent = hit;
        controller->LevelSucceedEvent = succeed;
        controller->LevelFailedEvent = failed;
        controller->RoomOpenedEvent = roomOpened;
        controller->RoomClosedEvent = roomClosed;
        // Zero, the default, lets the gameplay camera go live within the Raise itself, so most
        // tests check it without stepping a frame.
        controller->GameplayCameraDelay = gameplayDelay;
        rig->SetActive(true);
        engine::Application::Step(kFrame);
    }

    // The live type, checking that it alone has 20 and every other 10.
    CameraType Live() const {
        // Only a placeholder: if no camera has the live priority, lives stays 0 and the check
        // below fails whatever type is returned.
        CameraType live = CameraType::GamePlay;
        int lives = 0;
        for (const auto& [type, camera] : cameras) {
            if (camera->priority == SceneCameraController::kLivePriority) {
                live = type;
                ++lives;
            } else {
                EXPECT_EQ(camera->priority, SceneCameraController::kIdlePriority) << CameraTypeName(type);
            }
        }
        EXPECT_EQ(lives, 1);
        // The priorities are only the controller's side, so the engine's own choice of live camera
        // has to agree with them.
        EXPECT_EQ(engine::VirtualCamera::Live(), cameras.at(live));
        return live;
    }

    // These initializers run before the constructor's body, which is why it can hand the events to
    // the controller.
    velmor::GameEvent* gamePlay = Asset<velmor::GameEvent>("GamePlayState");
    velmor::GameEvent* prepare = Asset<velmor::GameEvent>("PrepareSimulation");
    velmor::GameEvent* simulation = Asset<velmor::GameEvent>("SimulationStarted");
    velmor::GameEvent* hit = Asset<velmor::GameEvent>("Hit");
    velmor::GameEvent* succeed = Asset<velmor::GameEvent>("LevelSucceed");
    velmor::GameEvent* failed = Asset<velmor::GameEvent>("LevelFailed");
    kestrun::EventSignalContainer<>* roomOpened = Asset<kestrun::EventSignalContainer<>>("RoomOpened");
    kestrun::EventSignalContainer<>* roomClosed = Asset<kestrun::EventSignalContainer<>>("RoomClosed");
    SceneCameraController* controller = nullptr;
    std::map<CameraType, engine::VirtualCamera*> cameras;
};

TEST(SceneCameraController, EachLevelMomentMakesItsCameraLive) {
    CameraLevel level;
    EXPECT_EQ(level.Live(), CameraType::StartGameCamera);
    EXPECT_TRUE(level.cameras.at(CameraType::RoomCamera)->sceneObject()->activeSelf())
        << "every listed camera is activated at creation";

    struct Moment {
        velmor::GameEvent* event;
        CameraType live;
    };
    // The road of a level as authored: drawing, preparing, simulating, the end.
    for (const Moment& m : {Moment{level.gamePlay, CameraType::GamePlay}, Moment{level.prepare, CameraType::Simulation},
                            Moment{level.simulation, CameraType::EndGameCamera},
                            Moment{level.succeed, CameraType::EndGameCamera}}) {
        // The moments build on each other in one level, with no step between a Raise and its
        // check: each switch has to happen inside the event. The last one finds the end camera
        // already live and must leave it so.
        m.event->Raise();
        EXPECT_EQ(level.Live(), m.live) << m.event->name();
    }
}

// Won and lost take the same way when nothing was hit. The test further down that raises a hit
// first shows the other case, in which the end leaves the camera alone.
TEST(SceneCameraController, ALevelEndWithoutAHitShowsTheEndCamera) {
    for (bool won : {true, false}) {
        CameraLevel level;
        level.gamePlay->Raise();
        (won ? level.succeed : level.failed)->Raise();
        EXPECT_EQ(level.Live(), CameraType::EndGameCamera) << (won ? "won" : "lost");
        // Clears the engine before the next pass builds its own level; cameras left from this one
        // would still compete in VirtualCamera::Live(). The level's pointers must not be used
        // after it.
        engine::ResetEngineState();
    }
}

TEST(SceneCameraController, TheGameplayDelayRunsInRealTimeUnderSlowMotion) {
    CameraLevel level(0.5f);
    auto* toggler = engine::SceneObject::Create("Slowmo")->AddComponent<SlowmoToggler>();
    toggler->Slowmo(true);
    level.gamePlay->Raise();
    // 0.44 s is 22 frames, short of the 0.5 s delay, and the 5 frames after it make 0.54 s. A wait
    // in game time would have reached only about 0.135 s by then, so the second check tells the
    // two clocks apart.
    StepRealSeconds(0.44f);
    EXPECT_EQ(level.Live(), CameraType::StartGameCamera) << "0.44 s of real time, 0.11 s of game time";
    StepRealSeconds(0.1f);
    EXPECT_EQ(level.Live(), CameraType::GamePlay) << "0.54 s of real time";
}

TEST(SceneCameraController, OnlyTheFirstHitShowsTheHitCameraThenTheStartCameraAfterTwoRealSeconds) {
    CameraLevel level;
    // At a quarter of normal speed a two-second wait in game time would last 8 real seconds, so
    // the switch seen below at about 2.06 s proves the wait runs in real time.
    engine::Time::SetTimeScale(0.25f);
    level.gamePlay->Raise();
    level.hit->Raise();
    EXPECT_EQ(level.Live(), CameraType::Hit);
    EXPECT_TRUE(level.controller->didHit());
    StepRealSeconds(1.0f);
    level.hit->Raise(); // a second hit starts no second hit view
    EXPECT_EQ(level.Live(), CameraType::Hit);
    // 1.0 and 0.96 make 1.96 s since the first hit, still inside its 2 s; the next 0.1 s ends it
    // at 2.06 s. Had the second hit restarted the wait, the hit camera would stay until 3 s.
    StepRealSeconds(0.96f);
    EXPECT_EQ(level.Live(), CameraType::Hit);
    StepRealSeconds(0.1f);
    EXPECT_EQ(level.Live(), CameraType::StartGameCamera) << "2 s after the first hit";
    // Reaches 3.56 s, beyond the 3 s at which a wait begun by the second hit would end.
    StepRealSeconds(1.5f);
    EXPECT_EQ(level.Live(), CameraType::StartGameCamera) << "the second hit's 2 s pass without a change";
    level.failed->Raise();
    EXPECT_EQ(level.Live(), CameraType::StartGameCamera) << "after a hit the level end keeps the camera";
}

// Opening a room stores the live camera and closing makes it live again. The second opening comes
// while the room camera is live; if that were stored, closing would lead back into the room view.
TEST(SceneCameraController, ARoomViewReturnsToTheCameraFromBeforeItOpened) {
    CameraLevel level;
    level.gamePlay->Raise();
    level.roomOpened->Raise();
    EXPECT_EQ(level.Live(), CameraType::RoomCamera);
    level.roomOpened->Raise(); // opened twice: still the camera from before the first
    EXPECT_EQ(level.controller->previousCamera(), CameraType::GamePlay);
    // Begins after both openings, so the comparison below sees only what closing logs.
    engine::LogCapture log;
    level.roomClosed->Raise();
    EXPECT_EQ(level.Live(), CameraType::GamePlay);
    EXPECT_EQ(log.Texts(engine::LogLevel::Info),
              (std::vector<std::string>{"Room closed event raised, previous camera : GamePlay"}));
}

TEST(SceneCameraController, EmptyHitTargetsAreRemovedAndTheGroupsFramedTheRest) {
    engine::Application::SetPlaying(true);
    engine::SceneObject* rig = engine::SceneObject::Create("Cameras");
    rig->SetActive(false);
    auto* controller = rig->AddComponent<SceneCameraController>();
    controller->HitTargetGroup = engine::SceneObject::Create("HitGroup")->AddComponent<engine::CameraTargetGroup>();
    controller->StopTargetGroup = engine::SceneObject::Create("StopGroup")->AddComponent<engine::CameraTargetGroup>();
    auto* hitTargets = Asset<velmor::SceneObjectListData>("HitTargets");
    auto* stopTargets = Asset<velmor::SceneObjectListData>("StopTargets");
    std::vector<engine::SceneObject*> houses;
    for (int i = 0; i < 5; ++i) houses.push_back(engine::SceneObject::Create("House" + std::to_string(i)));
    // House1 is created but never listed: its place holds an empty reference. Entry 3 is valid now
    // and loses its object on the next line, which gives the list both kinds of missing target.
    hitTargets->SetData({houses[0], engine::Ref<engine::SceneObject>(), houses[2], houses[3], houses[4]});
    engine::Object::DestroyImmediate(houses[3]); // a target gone since authoring
    engine::SceneObject* car = engine::SceneObject::Create("Car");
    stopTargets->SetData({car});
    controller->HitTargets = hitTargets;
    controller->StopTargets = stopTargets;
    // Put in beforehand so the size check of 3 also shows that the group is refilled: with the car
    // still in it there would be 4 members.
    controller->HitTargetGroup->AddMember(car->transform()); // replaced, not added to
    rig->SetActive(true);
    engine::Application::Step(kFrame);

    // The asset's own list is cut down as well as the group. Of the five entries, 1 was empty and
    // 3 destroyed, so 0, 2 and 4 remain.
    ASSERT_EQ(hitTargets->Data().size(), 3u);
    const auto& group = controller->HitTargetGroup->targets;
    ASSERT_EQ(group.size(), 3u);
    const engine::SceneObject* kept[] = {houses[0], houses[2], houses[4]};
    // Compared place by place, since the remaining targets must keep their order in both the list
    // and the group.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(hitTargets->Data()[i].get(), kept[i]);
        EXPECT_EQ(group[i].target.get(), kept[i]->transform());
        // The list holds objects only, so the weight of 1 and the radius of 0.25 come from the
        // controller, the same for each target.
        EXPECT_FLOAT_EQ(group[i].weight, 1.0f);
        EXPECT_FLOAT_EQ(group[i].radius, 0.25f);
    }
    ASSERT_EQ(controller->StopTargetGroup->targets.size(), 1u);
    EXPECT_EQ(controller->StopTargetGroup->targets[0].target.get(), car->transform());
}

// The duplicate stands between two good entries, so the test shows that the entry after it is
// still taken in.
TEST(SceneCameraController, ACameraTypeListedTwiceKeepsItsFirstCameraAndTheRestStillWorks) {
    engine::Application::SetPlaying(true);
    auto* gamePlay = Asset<velmor::GameEvent>("GamePlayState");
    engine::SceneObject* rig = engine::SceneObject::Create("Cameras");
    rig->SetActive(false);
    auto* controller = rig->AddComponent<SceneCameraController>();
    auto* first = engine::SceneObject::Create("First")->AddComponent<engine::VirtualCamera>();
    auto* second = engine::SceneObject::Create("Second")->AddComponent<engine::VirtualCamera>();
    auto* start = engine::SceneObject::Create("Start")->AddComponent<engine::VirtualCamera>();
    controller->CameraStructures = {{CameraType::GamePlay, first}, {CameraType::GamePlay, second},
                                    {CameraType::StartGameCamera, start}};
    controller->GamePlayStateEvent = gamePlay;
    // Has to exist before the rig is activated, as the duplicate is reported while the controller
    // wakes.
    engine::LogCapture log;
    rig->SetActive(true);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{
                  "SceneCameraController Cameras: CameraStructures lists GamePlay twice; the first camera is kept."}));
    // No frame has been stepped yet: the start camera goes live during activation.
    EXPECT_EQ(engine::VirtualCamera::Live(), start);
    gamePlay->Raise();
    EXPECT_EQ(engine::VirtualCamera::Live(), first);
    EXPECT_EQ(controller->CameraOf(CameraType::GamePlay), first);
}

// A moment with no camera listed still takes the live priority away from the others and gives it
// to none. The wait after the hit runs all the same.
TEST(SceneCameraController, AMomentWithoutItsCameraLeavesEveryCameraAtTen) {
    engine::Application::SetPlaying(true);
    auto* hit = Asset<velmor::GameEvent>("Hit");
    engine::SceneObject* rig = engine::SceneObject::Create("Cameras");
    rig->SetActive(false);
    auto* controller = rig->AddComponent<SceneCameraController>();
    auto* start = engine::SceneObject::Create("Start")->AddComponent<engine::VirtualCamera>();
    auto* drawing = engine::SceneObject::Create("Drawing")->AddComponent<engine::VirtualCamera>();
    controller->CameraStructures = {{CameraType::StartGameCamera, start}, {CameraType::GamePlay, drawing}};
    controller->HitEvent = hit;
    rig->SetActive(true);
    EXPECT_EQ(start->priority, 20);
    hit->Raise(); // no hit camera in this level
    EXPECT_EQ(start->priority, 10);
    EXPECT_EQ(drawing->priority, 10);
    // 105 frames, just past the 2 s that the hit view lasts.
    StepRealSeconds(2.1f);
    EXPECT_EQ(start->priority, 20) << "the start camera still returns after the hit";
}

// The event assets outlive the controller, so it must take its listeners off when destroyed;
// otherwise a later Raise would call into a component that is gone.
TEST(SceneCameraController, ADestroyedControllerNoLongerHearsTheLevelEvents) {
    CameraLevel level;
    // Destroys at once instead of at the end of a frame, so the raises can follow without a step.
    // All five must simply pass without effect.
    engine::Object::DestroyImmediate(level.controller->sceneObject());
    level.gamePlay->Raise();
    level.hit->Raise();
    level.succeed->Raise();
    level.roomOpened->Raise();
    level.roomClosed->Raise();
    // The counts prove the removal itself, which raising the events alone would not show.
    EXPECT_EQ(level.gamePlay->instantListeners().listenerCount(), 0);
    EXPECT_EQ(level.hit->instantListeners().listenerCount(), 0);
}

} // namespace
} // namespace game
