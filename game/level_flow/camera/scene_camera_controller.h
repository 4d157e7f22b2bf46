#pragma once
// Switches a level's virtual cameras by the level's moments: the opening
// view, drawing, simulation, a hit and the end. Every camera stays active;
// the live one is the one given priority 20, the others 10.
//
//   controller->CameraStructures = {{CameraType::StartGameCamera, opening},
//                                   {CameraType::GamePlay, drawing}};
//   GamePlayStateEvent->Raise();   // after GameplayCameraDelay s of real time: drawing is live
//
// Its waits run on real time, so slowing the game down does not slow the
// camera. It also fills the level's two target groups (hazards and
// protected targets) for the cameras that frame them.

#include <string>
#include <vector>

#include "engine/cameras/camera_target_group.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/core/types/boxed.h"
#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/loop/routine.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/events/event_signal_container.h"
#include "studio/data/data_assets.h"
#include "studio/events/game_event.h"

namespace game {

enum class CameraType : int {
    GamePlay = 0,
    Simulation = 1,
    Hit = 2,
    EndGameCamera = 3,
    StartGameCamera = 4,
    RoomCamera = 5,
};

// The enumeration's name ("GamePlay"), or its number when it has none.
std::string CameraTypeName(CameraType type);

struct CameraStr {
    game::CameraType CameraType = game::CameraType::GamePlay;
    engine::Ref<engine::VirtualCamera> VirtualCamera;

    static void Describe(engine::TypeBuilder<CameraStr>& t);
};

class SceneCameraController : public engine::Component {
public:
    static constexpr int kLivePriority = 20;
    static constexpr int kIdlePriority = 10;
    static constexpr float kHitCameraSeconds = 2.0f;

    engine::Ref<engine::CameraTargetGroup> HitTargetGroup;
    engine::Ref<engine::CameraTargetGroup> StopTargetGroup;
    engine::Ref<velmor::SceneObjectListData> StopTargets;
    engine::Ref<velmor::SceneObjectListData> HitTargets;
    std::vector<CameraStr> CameraStructures;
    engine::Ref<velmor::GameEvent> GamePlayStateEvent;
    engine::Ref<velmor::GameEvent> PrepareSceneEvent;
    engine::Ref<velmor::GameEvent> SimulationStartedEvent;
    engine::Ref<velmor::GameEvent> HitEvent;
    engine::Ref<velmor::GameEvent> LevelSucceedEvent;
    engine::Ref<velmor::GameEvent> LevelFailedEvent;
    engine::Ref<kestrun::EventSignalContainer<>> RoomOpenedEvent;
    engine::Ref<kestrun::EventSignalContainer<>> RoomClosedEvent;
    float GameplayCameraDelay = 0.0f;

    void ActivateCamera(CameraType type);

    void OnGameplayStarted(engine::Boxed payload);
    void OnHit(engine::Boxed payload);
    void OnGameEnded(engine::Boxed payload);
    void OnRoomOpened();
    void OnRoomClosed();

    // The group's targets become one per object, in order (weight 1, radius
    // 0.25); empty entries are skipped.
    static void SetTargetGroup(const std::vector<engine::Ref<engine::SceneObject>>& objects,
                               engine::CameraTargetGroup* group);

    bool didHit() const { return didHit_; }
    CameraType previousCamera() const { return previousCamera_; }
    engine::VirtualCamera* CameraOf(CameraType type) const;

    void Awake() override;
    void Start() override;
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<SceneCameraController>& t);

private:
    void OnSimulationStarted(engine::Boxed payload);
    void OnPrepareScene(engine::Boxed payload);
    engine::Routine ActivateAfterRealSeconds(CameraType type, float seconds);

    engine::OrderedMap<CameraType, engine::Ref<engine::VirtualCamera>> cameras_;
    bool didHit_ = false;
    CameraType previousCamera_ = CameraType::GamePlay;
    bool listeningToRooms_ = false;
};

void RegisterSceneCameraTypes();

} // namespace game
