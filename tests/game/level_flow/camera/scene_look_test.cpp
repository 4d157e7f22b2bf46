// The scene look and time: lighting written into the render settings per
// configuration, tag materials by configuration and flag, slow motion and
// the time-scale task with its physics step.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/resources.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/application.h"
#include "engine/core/loop/time.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/scene_object.h"
#include "engine/graph/graph.h"
#include "engine/graph/graph_asset.h"
#include "engine/graph/graph_owner.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "framework/actors/flow/game_mode_listener_controller.h"
#include "framework/blackboards/code_built/custom_variable_blackboard.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/variables/core/typed_variable.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/level_flow/camera/level_lighting.h"
#include "game/level_flow/camera/tag_materials.h"
#include "game/level_flow/camera/time_scale.h"

namespace game {
namespace {

using engine::Color;
using engine::RenderSettings;

// Drives the lighting keeper, the tag-material handler and the time-scale code through live scene
// objects, then reads the result from renderers, logs and the static RenderSettings and Time
// values. Components that act on activation are added to an inactive object, filled in and only
// then switched on. TagScene builds the shared material setup: a flag on a global blackboard, two
// configurations and an apply event, all wired to one handler. Frames pass by hand through
// Application::Step, here 0.02 seconds at a time. Time values outlive a test, so the time tests
// put the speed back or reset the engine state.
constexpr float kFrame = 0.02f;

// Returns a raw pointer that the tests hand around freely and never delete themselves.
template <class T>
T* Asset(const std::string& name) {
    T* asset = engine::DataAsset::Create<T>();
    asset->SetName(name);
    return asset;
}

engine::Material* MaterialOf(const std::string& name, Color color) {
    auto* m = Asset<engine::Material>(name);
    m->color = color;
    return m;
}

// --- lighting

TEST(LevelLighting, AConfigurationWritesItsValuesAndLeavesTheOthersAsTheyWere) {
    engine::Application::SetPlaying(true);
    // The five settings that must survive get distinct values first, so an overwrite by defaults
    // or by the keeper's own fields would show in the checks below.
    RenderSettings::ambientGroundColor = {0.1f, 0.2f, 0.3f, 1};
    RenderSettings::ambientEquatorColor = {0.3f, 0.2f, 0.1f, 1};
    RenderSettings::fogColor = {0.7f, 0.7f, 0.7f, 1};
    RenderSettings::fogStartDistance = 5.0f;
    RenderSettings::fogEndDistance = 50.0f;
    auto* dusk = Asset<LightConfiguration>("Dusk");
    dusk->AmbientLight = {0.6f, 0.3f, 0.2f, 1};
    dusk->RealtimeShadowColor = {0.2f, 0.1f, 0.3f, 1};
    dusk->AmbientIntensity = 1.5f;
    dusk->Skybox = MaterialOf("DuskSky", {1, 0.5f, 0, 1});
    dusk->AmbientMode = engine::AmbientMode::Flat;
    dusk->Fog = true;

    engine::SceneObject* o = engine::SceneObject::Create("Lighting");
    // The keeper writes the lighting when it becomes active, with no further call from the test.
    // Activated before its fields are set, it would write the defaults instead.
    o->SetActive(false);
    auto* keeper = o->AddComponent<LevelLightingKeeper>();
    keeper->UseConfiguration = true;
    keeper->LightConfiguration = dusk;
    keeper->GroundColor = {1, 1, 1, 1}; // own fields are not read with a configuration
    keeper->FogEndDistance = 1.0f;
    o->SetActive(true);

    EXPECT_EQ(RenderSettings::ambientLight, dusk->AmbientLight);
    EXPECT_EQ(RenderSettings::subtractiveShadowColor, dusk->RealtimeShadowColor);
    EXPECT_FLOAT_EQ(RenderSettings::ambientIntensity, 1.5f);
    EXPECT_EQ(RenderSettings::skybox.get(), dusk->Skybox.get());
    EXPECT_EQ(RenderSettings::ambientMode, engine::AmbientMode::Flat);
    EXPECT_TRUE(RenderSettings::fog);
    // From here on the checks expect the seeded values, since a configuration does not write these
    // settings.
    EXPECT_EQ(RenderSettings::ambientGroundColor, (Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_EQ(RenderSettings::ambientEquatorColor, (Color{0.3f, 0.2f, 0.1f, 1}));
    EXPECT_EQ(RenderSettings::fogColor, (Color{0.7f, 0.7f, 0.7f, 1}));
    EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance, 5.0f);
    // Tells the two sources apart: 50 is the seeded distance, while 1 would mean the keeper's own
    // FogEndDistance had leaked in beside the configuration.
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, 50.0f);
}

TEST(LevelLighting, TheKeepersOwnFieldsWriteEveryValue) {
    engine::Application::SetPlaying(true);
    engine::SceneObject* o = engine::SceneObject::Create("Lighting");
    o->SetActive(false);
    // UseConfiguration stays at its default here, which selects the keeper's own fields as the
    // source.
    auto* keeper = o->AddComponent<LevelLightingKeeper>();
    keeper->AmbientLight = {0.5f, 0.5f, 0.6f, 1};
    keeper->RealtimeShadowColor = {0.1f, 0.1f, 0.2f, 1};
    keeper->EquatorColor = {0.2f, 0.3f, 0.2f, 1};
    keeper->GroundColor = {0.3f, 0.2f, 0.1f, 1};
    keeper->AmbientIntensity = 0.8f;
    keeper->Skybox = MaterialOf("Sky", {0, 0.5f, 1, 1});
    keeper->AmbientMode = engine::AmbientMode::Trilight;
    keeper->Fog = true;
    keeper->FogColor = {0.9f, 0.8f, 0.7f, 1};
    keeper->FogMode = engine::FogMode::Linear;
    keeper->FogDensity = 0.05f;
    keeper->FogStartDistance = 10.0f;
    keeper->FogEndDistance = 80.0f;
    o->SetActive(true);

    EXPECT_EQ(RenderSettings::ambientLight, keeper->AmbientLight);
    EXPECT_EQ(RenderSettings::subtractiveShadowColor, keeper->RealtimeShadowColor);
    EXPECT_EQ(RenderSettings::ambientEquatorColor, keeper->EquatorColor);
    EXPECT_EQ(RenderSettings::ambientGroundColor, keeper->GroundColor);
    EXPECT_FLOAT_EQ(RenderSettings::ambientIntensity, 0.8f);
    EXPECT_EQ(RenderSettings::skybox.get(), keeper->Skybox.get());
    EXPECT_EQ(RenderSettings::ambientMode, engine::AmbientMode::Trilight);
    EXPECT_TRUE(RenderSettings::fog);
    EXPECT_EQ(RenderSettings::fogColor, keeper->FogColor);
    // Fog mode and density are covered by this test alone; the configuration test makes no claim
    // about them.
    EXPECT_EQ(RenderSettings::fogMode, engine::FogMode::Linear);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity, 0.05f);
    EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance, 10.0f);
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, 80.0f);

    // The authoring copy reads the same values back.
    RenderSettings::fogEndDistance = 120.0f;
    // Copies in the opposite direction to activation, from the render settings into the keeper's
    // fields. The fog end set to 80 becomes 120, while the ground colour returns unchanged because
    // the settings still hold what activation wrote.
    keeper->RefreshLightingData();
    EXPECT_FLOAT_EQ(keeper->FogEndDistance, 120.0f);
    EXPECT_EQ(keeper->GroundColor, (Color{0.3f, 0.2f, 0.1f, 1}));
}

TEST(LevelLighting, UsingAMissingConfigurationIsLoggedAndChangesNothing) {
    engine::Application::SetPlaying(true);
    engine::SceneObject* o = engine::SceneObject::Create("Lighting");
    o->SetActive(false);
    auto* keeper = o->AddComponent<LevelLightingKeeper>();
    keeper->UseConfiguration = true;
    // Red is a marker: if the keeper fell back to its own fields when the configuration is empty,
    // the ambient light would turn red.
    keeper->AmbientLight = {1, 0, 0, 1};
    // The capture has to exist before activation, because the error is logged during
    // SetActive(true).
    engine::LogCapture log;
    o->SetActive(true);
    // The test does not set this grey itself. It has to be the ambient light when the test starts,
    // so a value left behind by another lighting test would fail here.
    EXPECT_EQ(RenderSettings::ambientLight, (Color{0.4f, 0.4f, 0.4f, 1}));
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"LevelLightingKeeper Lighting: UseConfiguration is set but LightConfiguration "
                                        "is empty; the lighting is left as it was."}));
}

TEST(LevelLighting, TheAuthoredDaylightConfigurationLightsALevel) {
    // Sets the root that the Load path below is resolved against, so it must come before Load.
    engine::Resources::Initialize("content");
    engine::Application::SetPlaying(true);
    engine::LogCapture log;
    engine::SceneObject* o = engine::SceneObject::Create("Lighting");
    o->SetActive(false);
    auto* keeper = o->AddComponent<LevelLightingKeeper>();
    keeper->UseConfiguration = true;
    keeper->LightConfiguration = engine::Resources::Load<LightConfiguration>("looks/lighting/Daylight");
    // Stops the test on a failed load. Going on with a null configuration would only exercise the
    // logged error case and hide the real cause.
    ASSERT_NE(keeper->LightConfiguration.get(), nullptr);
    o->SetActive(true);
    EXPECT_EQ(RenderSettings::ambientLight, (Color{0.55f, 0.55f, 0.6f, 1}));
    EXPECT_EQ(RenderSettings::ambientMode, engine::AmbientMode::Flat);
    EXPECT_TRUE(log.Lines().empty());
}

// --- tag materials

// A global blackboard holding the materials-applied flag.
class FlagBoard : public kestrun::CustomVariableBlackboard {
public:
    // Dereferenced when the dictionary is built, so it must be set before the board is first asked
    // for its variables.
    const kestrun::boolCVK* key = nullptr;
    // Shared with TagScene: a SetValue there is seen by the handler through this board without
    // rebuilding the dictionary.
    std::shared_ptr<kestrun::CustomVariable<bool>> flag;

protected:
    kestrun::VariableDictionary CreateBlackboard() override {
        kestrun::VariableDictionary dictionary;
        dictionary.Insert(kestrun::VariableKeyHandle(*key), kestrun::VariableSlot(flag));
        return dictionary;
    }
};

// The assets declared at the bottom are created by their member initialisers, which run before the
// constructor body, so the body can use them at once. The tags are chosen to cover each case: Wall
// is in both configurations, Roof only in day, and any other tag in neither.
struct TagScene {
    explicit TagScene(bool applied) {
        engine::Application::SetPlaying(true);
        flagKey->SetOwnID("MaterialsApplied");
        boardKey->SetVariableConfigKeyID("Look");
        flag->SetValue(applied);
        auto* board = engine::SceneObject::Create("LookBoard")->AddComponent<FlagBoard>();
        board->key = flagKey;
        board->flag = flag;
        // The handler reaches the flag in two steps, first the board by boardKey and then the
        // variable by flagKey. Both must be the same assets as those assigned to
        // _isMaterialsApplied below.
        kestrun::GlobalBlackboardKeeper::Add(boardKey, board);

        day->TagMaterialPairs = {{"Wall", {dayWall}}, {"Roof", {dayRoof}}};
        night->TagMaterialPairs = {{"Wall", {nightWall}}};
        engine::SceneObject* o = engine::SceneObject::Create("TagMaterials");
        o->SetActive(false);
        handler = o->AddComponent<TagMaterialHandler>();
        // The order matters: night comes after day, so its Wall material is the one that wins.
        handler->_configurations = {day, night};
        handler->_materialApplyEvent = applyEvent;
        handler->_isMaterialsApplied.Key = flagKey;
        handler->_isMaterialsApplied.BlackboardKey = boardKey;
        // Activated last, so that the handler finds its configurations, event and flag keys
        // complete.
        o->SetActive(true);
    }

    // Gives the renderer the authored material first, so a test can tell an untouched object by
    // comparing pointers. The tag is set before the next Step, in which the object registers with
    // the handler.
    TagMaterialObject* Tagged(const std::string& name, const std::string& tag) {
        engine::SceneObject* o = engine::SceneObject::Create(name);
        o->AddComponent<engine::MeshRenderer>()->SetMaterial(authored);
        auto* object = o->AddComponent<TagMaterialObject>();
        object->SetTag(tag);
        return object;
    }
    static engine::Material* MaterialOn(const TagMaterialObject* o) {
        return o->sceneObject()->GetComponent<engine::MeshRenderer>()->material();
    }

    kestrun::boolCVK* flagKey = Asset<kestrun::boolCVK>("MaterialsApplied");
    kestrun::BlackboardKey* boardKey = Asset<kestrun::BlackboardKey>("Look");
    std::shared_ptr<kestrun::CustomVariable<bool>> flag = std::make_shared<kestrun::CustomVariable<bool>>();
    kestrun::EventSignalContainer<>* applyEvent = Asset<kestrun::EventSignalContainer<>>("ApplyMaterials");
    engine::Material* authored = MaterialOf("Authored", {1, 1, 1, 1});
    engine::Material* dayWall = MaterialOf("DayWall", {1, 0.9f, 0.8f, 1});
    engine::Material* dayRoof = MaterialOf("DayRoof", {0.8f, 0.2f, 0.1f, 1});
    engine::Material* nightWall = MaterialOf("NightWall", {0.1f, 0.1f, 0.3f, 1});
    TagMaterialConfiguration* day = Asset<TagMaterialConfiguration>("Day");
    TagMaterialConfiguration* night = Asset<TagMaterialConfiguration>("Night");
    TagMaterialHandler* handler = nullptr;
};

TEST(TagMaterials, TheLaterConfigurationWinsForATagBothHold) {
    TagScene scene(true);
    TagMaterialObject* wall = scene.Tagged("Wall", "Wall");
    TagMaterialObject* roof = scene.Tagged("Roof", "Roof");
    TagMaterialObject* door = scene.Tagged("Door", "Door");
    // The objects register during this frame. With the flag already true they receive their
    // materials right then, without the apply event.
    engine::Application::Step(kFrame);
    // Wall gets dayWall from the first configuration and nightWall from the second, so nightWall
    // stays. Roof is missing from night and keeps dayRoof.
    EXPECT_EQ(TagScene::MaterialOn(wall), scene.nightWall);
    EXPECT_EQ(TagScene::MaterialOn(roof), scene.dayRoof);
    EXPECT_EQ(TagScene::MaterialOn(door), scene.authored) << "a tag no configuration holds keeps its materials";
    EXPECT_TRUE(scene.flag->Value()) << "applying does not change the flag";
}

TEST(TagMaterials, AnObjectRegisteringWhileTheFlagIsFalseWaitsForTheNextApply) {
    TagScene scene(false);
    TagMaterialObject* wall = scene.Tagged("Wall", "Wall");
    engine::Application::Step(kFrame);
    // Registration does not depend on the flag; only the applying does. The object is known to the
    // handler but still wears its authored material.
    EXPECT_EQ(scene.handler->runtimeObjectCount(), 1u);
    EXPECT_EQ(TagScene::MaterialOn(wall), scene.authored);
    scene.flag->SetValue(true);
    EXPECT_EQ(TagScene::MaterialOn(wall), scene.authored) << "the flag alone applies nothing to the registered";
    TagMaterialObject* late = scene.Tagged("LateWall", "Wall");
    engine::Application::Step(kFrame);
    EXPECT_EQ(TagScene::MaterialOn(late), scene.nightWall) << "registered after the flag turned true: at once";
    // The event reaches objects that registered earlier, which is the way the first wall finally
    // gets its material.
    scene.applyEvent->Raise();
    EXPECT_EQ(TagScene::MaterialOn(wall), scene.nightWall);
}

TEST(TagMaterials, DestroyedObjectsAndADestroyedHandlerLeaveNothingBehind) {
    TagScene scene(false);
    TagMaterialObject* wall = scene.Tagged("Wall", "Wall");
    TagMaterialObject* editorOnly = scene.Tagged("Preview", "Wall");
    // Must be set before the Step below, as the object would otherwise register in that frame like
    // the wall.
    editorOnly->SetEditorOnly(true);
    engine::Application::Step(kFrame);
    EXPECT_EQ(scene.handler->runtimeObjectCount(), 1u) << "editor-only objects never register";
    engine::Object::DestroyImmediate(wall->sceneObject());
    // No Step lies between the destruction and this check: the object leaves the handler's list as
    // part of being destroyed.
    EXPECT_EQ(scene.handler->runtimeObjectCount(), 0u);
    // Applying with an empty list must not reach the destroyed wall.
    scene.applyEvent->Raise();
    engine::Object::DestroyImmediate(scene.handler->sceneObject());
    scene.applyEvent->Raise(); // the handler left the event when destroyed
    // This object carries the Wall tag, which both configurations hold, so only its missing
    // registration keeps the authored material through the first Raise.
    EXPECT_EQ(TagScene::MaterialOn(editorOnly), scene.authored);
}

TEST(TagMaterials, AnObjectInASceneWithoutAHandlerIsLogged) {
    engine::Application::SetPlaying(true);
    engine::SceneObject* o = engine::SceneObject::Create("Lonely");
    o->AddComponent<engine::MeshRenderer>();
    o->AddComponent<TagMaterialObject>()->SetTag("Wall");
    // Started after the setup and before the Step, because the search for a handler happens in
    // that frame.
    engine::LogCapture log;
    engine::Application::Step(kFrame);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{
                  "TagMaterialObject Lonely found no TagMaterialHandler in the loaded scenes; its materials stay."}));
}

TEST(TagMaterials, SetConfigurationTakesOnePairPerTagFromTheFirstScannedObject) {
    TagScene scene(false);
    TagMaterialObject* first = scene.Tagged("A", "Wall");
    // Makes A differ from B, which keeps the authored material. The check on the Wall pair can
    // then tell which of the two was taken.
    first->sceneObject()->GetComponent<engine::MeshRenderer>()->SetMaterial(scene.dayWall);
    scene.Tagged("B", "Wall");
    scene.Tagged("C", "Roof");
    // Scanning finds the objects without a Step, so it does not rely on their runtime
    // registration.
    scene.handler->ScanMaterialObjects();
    ASSERT_EQ(scene.handler->_materialObjects.size(), 3u);
    scene.handler->SetConfiguration();
    // Three objects with two distinct tags give two pairs, in the order the tags were first met.
    ASSERT_EQ(scene.day->TagMaterialPairs.size(), 2u);
    EXPECT_EQ(scene.day->TagMaterialPairs[0].Tag, "Wall");
    // Only A's material is in the pair. B has the same tag but neither adds its material nor
    // replaces A's.
    ASSERT_EQ(scene.day->TagMaterialPairs[0].Materials.size(), 1u);
    EXPECT_EQ(scene.day->TagMaterialPairs[0].Materials[0].get(), scene.dayWall);
    EXPECT_EQ(scene.day->TagMaterialPairs[1].Tag, "Roof");
}

// --- time

TEST(TimeScale, SlowMotionIsAQuarterSpeedWithTheSameStep) {
    auto* toggler = engine::SceneObject::Create("Slowmo")->AddComponent<SlowmoToggler>();
    toggler->Slowmo(true);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);
    // Unlike SetTimeScale, the toggler leaves the physics step at 0.02 when the speed drops to a
    // quarter.
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
    toggler->Slowmo(false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST(TimeScale, TheTaskScalesThePhysicsStepAndEndsAtOnce) {
    for (bool resetOnStop : {true, false}) {
        SetTimeScale task;
        task.TimeScale = engine::BlackboardParam<float>(0.5f);
        task.ResetOnStop = resetOnStop;
        // Execute ends with Success in the same call, whether or not a reset is wanted. Waiting
        // for the reset is tracked apart from the task's status.
        EXPECT_EQ(task.Execute(), engine::TaskStatus::Success);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
        // The step shrinks with the speed: 0.02 * 0.5 = 0.01.
        EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.01f);
        EXPECT_EQ(task.IsResetPending(), resetOnStop);
        // The second pass expects the same values as the first, so the scale, the step and a
        // pending reset must not carry over.
        engine::ResetEngineState();
    }
}

// In a graph: the node after the task runs at once, the slow motion lasts
// while the graph runs, and its stop puts the normal speed back, once.
TEST(TimeScale, WithResetOnStopTheGraphGoesOnAndItsStopRestoresTheSpeed) {
    engine::Resources::Initialize("tests/game/level_flow/data");
    engine::LogCapture log;
    auto* owner = engine::SceneObject::Create("Slowmo")->AddComponent<engine::GraphOwner>();
    // The cast yields null if the loaded resource is not a graph asset.
    owner->SetGraphAsset(dynamic_cast<engine::GraphAsset*>(engine::Resources::Load("camera/SlowMotion.graph.json")));
    owner->StartGraph();
    for (int i = 0; i < 5; ++i) engine::Application::Step(kFrame);
    // This text comes from the node after the task, so it shows that the task did not hold the
    // graph up. Five frames still give a single entry.
    EXPECT_EQ(log.Texts(engine::LogLevel::Info), (std::vector<std::string>{"After the slow motion"}));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f) << "the graph still runs";
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.01f);
    owner->StopGraph(true);
    // The extra frames would reveal a reset that repeats: the log below must hold "Reset works"
    // exactly once.
    for (int i = 0; i < 3; ++i) engine::Application::Step(kFrame);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(log.Texts(engine::LogLevel::Info),
              (std::vector<std::string>{"After the slow motion", "Reset works"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    engine::ResetEngineState();
}

// The game mode finalizing ends the slow motion of a graph that goes on
// running; the catch-up calls of its late join do not.
TEST(TimeScale, TheGameModeFinalizingRestoresTheSpeed) {
    auto* controller =
        engine::SceneObject::Create("GameMode")->AddComponent<kestrun::ZidazizGameModeBehaviourController>();
    engine::Application::Step(kFrame);
    // The task runs outside any graph here, so no graph stop can restore the speed and the change
    // must come from the controller.
    SetTimeScale task;
    task.TimeScale = engine::BlackboardParam<float>(0.5f);
    task.ResetOnStop = true;
    task.Execute();
    controller->OnGameModeStart(true);
    // The start call must leave the slow motion alone; only the finalize call below ends it.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    controller->OnGameModeFinalize(false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // The pending reset is used up, so a later stop has nothing left to restore.
    EXPECT_FALSE(task.IsResetPending());
    engine::ResetEngineState();
}

// A graph that goes with its owner takes its slow motion with it.
TEST(TimeScale, ADestroyedGraphOwnerRestoresTheSpeed) {
    engine::Resources::Initialize("tests/game/level_flow/data");
    engine::SceneObject* object = engine::SceneObject::Create("Slowmo");
    auto* owner = object->AddComponent<engine::GraphOwner>();
    owner->SetGraphAsset(dynamic_cast<engine::GraphAsset*>(engine::Resources::Load("camera/SlowMotion.graph.json")));
    owner->StartGraph();
    engine::Application::Step(kFrame);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    // Neither StopGraph nor another Step follows: destroying the owner has to restore both the
    // speed and the physics step by itself.
    engine::Object::DestroyImmediate(object);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
    engine::ResetEngineState();
}

} // namespace
} // namespace game
