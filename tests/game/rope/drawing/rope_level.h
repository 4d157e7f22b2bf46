/*
 * Sets up a complete, running rope-drawing scene in one constructor and lets a test act on it
 * through pointer gestures. The assets are created by member initializers, then wired into
 * components on an inactive rig, which is woken only when everything is in place. A gesture writes
 * to the input source and steps the application; in those frames the driver component updates the
 * drawing task, which reaches the controllers through the rig. Results are read from the
 * controllers, the data assets and the counters that listeners fill. The application, time and
 * input are global, while the task and counters live in the level object, so it must outlive the
 * frames it steps.
 */
#pragma once
// A level scene built for the drawing tests: pins with colliders on the pin
// layer under the "AttachPoints" object, a main camera looking down on the
// drawing plane, the rope rig (drawing controller, connection controller,
// extra-rope syncer) with its solver and grab point, the level's event and
// data assets, and a scripted pointer driving the real GenerateRopes task.
//
//   RopeLevel level;                 // pins 3 (0,.5,0), 5 (5,.5,0), 7 (0,.5,4), 9 (11,.5,0)
//   level.Draw(3, 5);                // press, drag over frames, release
//   level.controller->Ropes().size();

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "engine/input/input_source.h"
#include "engine/math/quaternion.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/rope/rope.h"
#include "engine/rope/rope_blueprint.h"
#include "engine/rope/rope_collider.h"
#include "engine/rope/rope_solver.h"
#include "engine/ui/text_label.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/code_built/custom_variable_blackboard.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "framework/variables/core/typed_variable.h"
#include "game/rope/drawing/extra_rope_amount_syncer.h"
#include "game/rope/drawing/generate_ropes.h"
#include "game/rope/drawing/rope_configuration.h"
#include "game/rope/drawing/rope_connection_controller.h"
#include "game/rope/drawing/rope_controller.h"
#include "game/rope/drawing/rope_pack.h"
#include "game/rope/drawing/rope_pin.h"
#include "studio/data/data_assets.h"
#include "studio/events/game_event.h"
#include "engine/input/input.h"

namespace game::test {

// Serves as frame length and fixed step alike, so one call of Step(1) advances 0.02 seconds.
constexpr float kFrame = 0.02f;
// The upper sixteen bits are all set and the lower half has bit 6, the same number as the pins'
// layer. The cast is needed because the unsigned value does not fit a positive int32_t.
constexpr int32_t kPinFilter = static_cast<int32_t>(0xFFFF0000u | (1u << 6));

// A global blackboard whose variables the test lists.
class ListedBoard : public kestrun::CustomVariableBlackboard {
public:
    // Must be filled before the dictionary is created; later entries do not reach it. The keys are
    // plain pointers and must stay alive, while the variables are shared with whoever added them.
    std::vector<std::pair<const kestrun::IVariableKeyProvider<>*, std::shared_ptr<kestrun::IVariable<>>>> initial;

protected:
    // The slots take the shared variables themselves, so a value written through the test's own
    // pointer is the one the blackboard holds.
    kestrun::VariableDictionary CreateBlackboard() override {
        kestrun::VariableDictionary dictionary;
        for (const auto& [key, variable] : initial)
            dictionary.Insert(kestrun::VariableKeyHandle(*key), kestrun::VariableSlot(variable));
        return dictionary;
    }
};

// Runs the drawing task once per frame, as the level graph does.
class TaskDriver : public engine::Component {
public:
    // Not owned. It is null between adding the component and assigning the task, and Update does
    // nothing in that state.
    GenerateRopes* task = nullptr;
    void Update() override {
        if (task != nullptr) task->Update();
    }
};

struct LevelOptions {
    // In units. At 20, one unit is 5 percent on the display.
    float maxRopeLength = 20.0f;
    // In units. 5.5 allows pins 3 to 5 (5 units) and 3 to 7 (4 units), and refuses 5 to 9 (6
    // units) and 5 to 7 (about 6.4).
    float singleRopeLength = 5.5f;
    // Percent of the budget held by the global progression blackboard; < 0: no blackboard.
    float extraRope = -1.0f;
};

class RopeLevel {
public:
    // The order matters: blackboard, camera and pins exist before the rig wakes, and the rig is
    // awake before the task executes.
    explicit RopeLevel(LevelOptions options = {}) {
        engine::Application::SetPlaying(true);
        engine::Time::SetFixedDeltaTime(kFrame);
        if (options.extraRope >= 0.0f) MakeProgressionBoard(options.extraRope);

        engine::SceneObject* cameraObject = engine::SceneObject::Create("Main Camera");
        cameraObject->SetTag(engine::Camera::kMainCameraTag);
        // Centred over the pins, whose x runs from 0 to 11 and z from 0 to 4, and 13.5 units above
        // their height of 0.5. The turn of 90 degrees points the camera straight down.
        cameraObject->transform()->SetPosition({5.5f, 14.0f, 2.0f});
        cameraObject->transform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
        camera = cameraObject->AddComponent<engine::Camera>();

        attachPoints = engine::SceneObject::Create("Pins");
        // The tag carries this name; the object itself is called "Pins".
        attachPoints->SetTag("AttachPoints");
        AddPin(3, {0, 0.5f, 0});
        AddPin(5, {5, 0.5f, 0});
        AddPin(7, {0, 0.5f, 4});
        AddPin(9, {11, 0.5f, 0});

        solver = engine::SceneObject::Create("Solver")->AddComponent<engine::RopeSolver>();
        engine::SceneObject* grab = engine::SceneObject::Create("GrabPoint");
        auto* grabSphere = grab->AddComponent<engine::SphereCollider>();
        grabSphere->radius = 0.05f;
        // As a trigger the grab point pushes no physics body while it follows the pointer.
        grabSphere->isTrigger = true;
        grabPoint = grab->AddComponent<engine::RopeCollider>();
        grabPoint->filter = 1; // touches no rope
        grabVisual = engine::SceneObject::Create("GrabVisual");

        configuration = engine::DataAsset::Create<RopeConfiguration>();
        configuration->DefaultSingleRopeLength = options.singleRopeLength;

        engine::SceneObject* rig = engine::SceneObject::Create("RopeRig");
        rig->SetActive(false); // wake the three together, as a loaded scene does
        connection = rig->AddComponent<RopeConnectionController>();
        connection->solver = solver;
        connection->grabPoint = grabPoint;
        connection->grabPointVisual = grabVisual;
        connection->Configuration = configuration;
        syncer = rig->AddComponent<ExtraRopeAmountSyncer>();
        // The keys are set in every level, even when no progression blackboard was made for them
        // to find.
        syncer->extraRopeData.Key = extraKey;
        syncer->extraRopeData.IsGlobal = true;
        syncer->extraRopeData.BlackboardKey = boardKey;
        controller = rig->AddComponent<RopeController>();
        controller->MaxRopeLength = options.maxRopeLength;
        controller->PrepareSimulationEvent = prepareSimulation;
        controller->LevelSucceedEvent = levelSucceed;
        controller->HintWantedEvent = hintWanted;
        controller->RopeLengthReachedMaxEvent = reachedMax;
        controller->ExtraRopeGainedEvent = extraGained;
        controller->FirstPinConnectedEvent = firstPinConnected;
        controller->ResetGameEvent = resetGame;
        controller->RemainingNormalRopeLengthData = remainingNormal;
        controller->RemainingExtraRopeLengthData = remainingExtra;
        controller->RemaininRopeTextData = remainingText;
        controller->RemainingRopeLengthText = engine::SceneObject::Create("BudgetLabel")->AddComponent<engine::TextLabel>();
        // All fields the components read on waking must be assigned above this line.
        rig->SetActive(true);

        task.RopeControllerSceneobject = engine::BlackboardParam<engine::Ref<engine::SceneObject>>(rig);
        task.HoveringButtonData = hovering;
        task.DrawStartedEvent = drawStarted;
        // Executed once by hand before the driver exists, so the task is never updated before it
        // has started.
        task.Execute();
        engine::SceneObject::Create("Graph")->AddComponent<TaskDriver>()->task = &task;

        // The listeners are added after the rig has woken and the task has started, so the counts
        // cover what the test itself causes.
        Count(firstPinConnected, firstPinConnectedRaises);
        Count(drawStarted, drawStartedRaises);
        reachedMax->AddInstantListener([this](engine::Boxed payload) { reachedMaxPayloads.push_back(payload); });
        // One frame runs before the constructor returns, so a test begins with a settled scene and
        // a filled budget display.
        Step(1);
    }

    // The driver points to this object's task and the listeners to its counters, so a copy would
    // leave them tied to the original.
    RopeLevel(const RopeLevel&) = delete;
    RopeLevel& operator=(const RopeLevel&) = delete;

    static void Step(int frames) {
        for (int i = 0; i < frames; ++i) engine::Application::Step(kFrame);
    }

    engine::Vector2 ScreenOf(engine::Vector3 world) const {
        engine::Vector3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // Reads the current transform, so the pin must still exist. An ID that was never added makes
    // at() throw.
    engine::Vector3 PinPosition(int id) const { return pins.at(id)->transform()->position(); }

    // The position is set before the button, so the frame that sees the press casts its ray at the
    // right place. The button stays down until Release.
    void Press(engine::Vector3 world) {
        engine::InputSource::SetMousePosition(ScreenOf(world));
        engine::InputSource::PressMouseButton(0);
        Step(1);
    }
    // The held pointer moves to world over frames; the rope follows once ready.
    void DragTo(engine::Vector3 world, int frames = 10) {
        // The path starts where the input last reported the pointer and runs in screen space, so
        // consecutive drags join up. The loop counts from 1 and ends exactly on the target.
        engine::Vector2 from = lastPointer();
        engine::Vector2 to = ScreenOf(world);
        for (int i = 1; i <= frames; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(frames);
            engine::InputSource::SetMousePosition(from + (to - from) * t);
            Step(1);
        }
    }
    // Leaves the pointer where it is, so the release happens at the end of the last press or drag.
    void Release() {
        engine::InputSource::ReleaseMouseButton(0);
        Step(1);
    }
    // Press on one pin, wait for the rope, drag to the other and release there.
    void Draw(int from, int to) {
        Press(PinPosition(from));
        // The press has run one frame already; four more let the rope become ready before the
        // drag. A whole draw takes 1 + 4 + 10 + 1 = 16 frames, 0.32 seconds.
        Step(4);
        DragTo(PinPosition(to));
        Release();
    }

    RopePin* Pin(int id) const { return pins.at(id); }
    engine::RopeCollider* PinCollider(int id) const {
        return pins.at(id)->sceneObject()->GetComponent<engine::RopeCollider>();
    }
    // The budget text comes from the data asset and the level text from the label. They differ
    // when extra rope is present: "25+50" against "75".
    std::string BudgetText() const { return remainingText->Data(); }
    std::string LevelText() const { return controller->RemainingRopeLengthText->text; }

    // The counter is captured by reference and must live as long as the event can be raised.
    void Count(velmor::GameEvent* event, int& counter) {
        event->AddInstantListener([&counter](engine::Boxed) { ++counter; });
    }

    // Uses no other member, which allows the member initializers below to call it before the
    // object is complete.
    template <class T>
    T* Asset(const std::string& name) {
        T* asset = engine::DataAsset::Create<T>();
        asset->SetName(name);
        return asset;
    }

    velmor::GameEvent* prepareSimulation = Asset<velmor::GameEvent>("PrepareSimulation");
    velmor::GameEvent* levelSucceed = Asset<velmor::GameEvent>("LevelSucceed");
    velmor::GameEvent* hintWanted = Asset<velmor::GameEvent>("HintWanted");
    velmor::GameEvent* reachedMax = Asset<velmor::GameEvent>("RopeLengthReachedMax");
    velmor::GameEvent* extraGained = Asset<velmor::GameEvent>("ExtraRopeGained");
    velmor::GameEvent* firstPinConnected = Asset<velmor::GameEvent>("FirstPinConnected");
    velmor::GameEvent* resetGame = Asset<velmor::GameEvent>("ResetGame");
    velmor::GameEvent* drawStarted = Asset<velmor::GameEvent>("DrawStarted");
    velmor::FloatData* remainingNormal = Asset<velmor::FloatData>("RemainingNormal");
    velmor::FloatData* remainingExtra = Asset<velmor::FloatData>("RemainingExtra");
    velmor::StringData* remainingText = Asset<velmor::StringData>("RemainingText");
    velmor::BoolData* hovering = Asset<velmor::BoolData>("HoveringButton");
    kestrun::floatCVK* extraKey = MakeExtraKey();
    kestrun::BlackboardKey* boardKey = MakeBoardKey();
    // Null unless the options ask for extra rope of 0 percent or more; tests that read it must set
    // that option.
    std::shared_ptr<kestrun::CustomVariable<float>> extraVariable;

    engine::Camera* camera = nullptr;
    engine::SceneObject* attachPoints = nullptr;
    // The scene owns the pins. An entry stays here after its pin is destroyed, so a test that
    // destroys one must not look it up again.
    std::map<int, RopePin*> pins;
    engine::RopeSolver* solver = nullptr;
    engine::RopeCollider* grabPoint = nullptr;
    engine::SceneObject* grabVisual = nullptr;
    RopeConfiguration* configuration = nullptr;
    RopeConnectionController* connection = nullptr;
    ExtraRopeAmountSyncer* syncer = nullptr;
    RopeController* controller = nullptr;
    // Held by value, and the driver component keeps its address.
    GenerateRopes task;

    int firstPinConnectedRaises = 0;
    int drawStartedRaises = 0;
    // Holds a payload for each raise, so tests can check both how often the limit was reported and
    // with which rope.
    std::vector<engine::Boxed> reachedMaxPayloads;

private:
    static engine::Vector2 lastPointer() {
        engine::Vector3 p = engine::Input::mousePosition();
        return {p.x, p.y};
    }
    static kestrun::floatCVK* MakeExtraKey() {
        auto* key = engine::DataAsset::Create<kestrun::floatCVK>();
        key->SetOwnID("ExtraRope");
        key->SetName("ExtraRope");
        return key;
    }
    static kestrun::BlackboardKey* MakeBoardKey() {
        auto* key = engine::DataAsset::Create<kestrun::BlackboardKey>();
        key->SetVariableConfigKeyID("Progression");
        return key;
    }
    // The same variable goes to the blackboard and to extraVariable, so a test can change the
    // amount and see what a rope has spent.
    void MakeProgressionBoard(float extra) {
        extraVariable = std::make_shared<kestrun::CustomVariable<float>>();
        extraVariable->SetValue(extra);
        auto* board = engine::SceneObject::Create("Progression")->AddComponent<ListedBoard>();
        // The list is filled before the board is registered, so whoever finds it through the
        // keeper gets the variable as well.
        board->initial.emplace_back(extraKey, extraVariable);
        kestrun::GlobalBlackboardKeeper::Add(boardKey, board);
    }
    void AddPin(int id, engine::Vector3 position) {
        engine::SceneObject* o = engine::SceneObject::Create("Pin" + std::to_string(id));
        // The parent is set first and the position after it, so the position given is the pin's
        // final place in the world.
        o->transform()->SetParent(attachPoints->transform(), false);
        o->transform()->SetPosition(position);
        o->SetLayer(6);
        // The sphere is what the press ray hits: a pointer within 0.3 units of the pin's centre
        // picks it.
        o->AddComponent<engine::SphereCollider>()->radius = 0.3f;
        o->AddComponent<engine::RopeCollider>()->filter = kPinFilter;
        auto* pin = o->AddComponent<RopePin>();
        pin->PinID = id;
        pins[id] = pin;
    }
};

} // namespace game::test
