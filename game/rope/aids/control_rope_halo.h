#pragma once
// The rope halo of the previous attempt: once earned with a rewarded video
// (HaloActive), a retry of the same level shows, as glowing halos, the pin
// couples the player drew in the attempt before, until the first rope of
// the new attempt is connected. HandleRopeHaloUI is the fail panel's offer.
//
//   {"class": "ControlRopeHalo", "fields": {"HaloActive": {"variable": "HaloActive"},
//     "LevelCount": {"variable": "LevelCount"}, "RopeHaloTemplate": {"variable": "HaloTemplate"}, ...}}
//
// The couples drawn and the level they were drawn in live in the task, so
// the task must outlive the level scene (its graph is authored that way);
// what it holds of a level (rope controller, solutions, button) are weak
// handles that read null once the level is gone.

#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"
#include "engine/graph/blackboard_param.h"
#include "engine/graph/graph_task.h"
#include "engine/math/color.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/rope/drawing/level_solutions.h"
#include "studio/events/game_event.h"

namespace engine {
class Button;
class Image;
class Rope;
class Transform;
} // namespace engine

namespace game {

class RopeController;
class RopePin;

class ControlRopeHalo : public engine::ActionTask {
public:
    static constexpr const char* kHaloPlacement = "RV_Request_Rope_Halo_Ingame";

    engine::BlackboardParam<bool> HaloActive;
    engine::BlackboardParam<engine::Ref<engine::SceneObject>> RopeHaloTemplate;
    engine::BlackboardParam<int> LevelCount;
    engine::Ref<kestrun::BlackboardKey> GameModeBlackboardKey;
    engine::Ref<kestrun::SceneObjectCVK> RopeControllerCVK;
    engine::Ref<kestrun::SceneObjectCVK> LevelSolutionsCVK;
    engine::Ref<kestrun::BlackboardKey> GameplayUIBlackboardKey;
    engine::Ref<kestrun::ButtonCVK> IngameRopeHaloButtonCVK;
    engine::BlackboardParam<bool> LevelSkipped;
    engine::Ref<velmor::GameEvent> DrawStartedEvent;
    engine::Ref<velmor::GameEvent> SimulationStartedEvent;
    engine::Ref<velmor::GameEvent> HaloButtonDecidedEvent;

    ~ControlRopeHalo() override;

    void CheckForHaloActivation();
    void Activate();
    void SetHaloPositionAndRotation(int pinOne, int pinTwo);
    void GetReadyToLevel(engine::Boxed payload);
    void OnRopePinDrawn(RopePin* startPin, RopePin* endPin, engine::Rope* rope);
    void Deactivate();
    void OnIngameHaloButtonClicked();

    const std::vector<engine::Ref<engine::SceneObject>>& ropeHalos() const { return ropeHalos_; }
    const std::vector<SolutionCouple>& previousDrawn() const { return previousDrawn_; }
    int previousLevel() const { return previousLevel_; }
    bool isActive() const { return isActive_; }
    bool interactionStarted() const { return interactionStarted_; }

    static void Describe(engine::TypeBuilder<ControlRopeHalo>& t);

protected:
    void OnExecute() override;
    void OnUpdate() override;
    void OnStop() override;

private:
    void ListenForInteraction(bool on);
    void ListenForRopes(bool on);
    void HideButtonHolder();
    void DestroyHalos();

    std::vector<engine::Ref<engine::SceneObject>> ropeHalos_;
    std::vector<SolutionCouple> previousDrawn_;
    int previousLevel_ = -1;
    PinDictionary ropePinDictionary_;
    engine::Ref<engine::Transform> halosParent_;
    bool isActive_ = false;
    engine::Ref<engine::Button> ingameHaloButton_;
    engine::Ref<LevelSolutions> levelSolutions_;
    engine::Ref<RopeController> ropeController_;
    engine::Ref<RopeController> listenedController_;
    bool interactionStarted_ = false;
};

// The fail panel's halo offer: a press asks the graph for a rewarded video;
// once it paid, the halo is earned and the level restarts to show it.
class HandleRopeHaloUI : public engine::ActionTask {
public:
    std::vector<engine::Ref<engine::Image>> Images;
    engine::BlackboardParam<engine::Ref<engine::Button>> Button;
    engine::BlackboardParam<bool> HaloActive;
    engine::Ref<kestrun::boolCVK> RVAvailableDataCVK;
    engine::Ref<kestrun::boolCVK> RVBeingDisplayedCVK;
    engine::BlackboardParam<std::string> RequestRVEvent;
    engine::BlackboardParam<bool> RVSuccessful;
    engine::Ref<kestrun::EventSignalContainer<>> RestartLevelIfFailPanelSignal;
    engine::Color ActiveColor = engine::Color::White();
    engine::Color DeActiveColor = engine::Color::Gray();

    ~HandleRopeHaloUI() override;

    void OnButtonClick();

    static void Describe(engine::TypeBuilder<HandleRopeHaloUI>& t);

protected:
    void OnExecute() override;

private:
    void OnRestartSignal();

    engine::Ref<engine::Button> listenedButton_;
    engine::Ref<kestrun::EventSignalContainer<>> listenedSignal_;
};

} // namespace game
