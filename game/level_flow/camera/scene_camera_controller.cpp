/*
 * Turns level events into camera priorities. Awake builds the map from camera type to camera out
 * of the authored list, makes the start camera live and joins the game events; Start fills the two
 * target groups and joins the room events. The handlers switch through ActivateCamera, at once or
 * after a real-time wait. previousCamera_ and didHit_ carry state between them: the first is where
 * a closing room returns to, the second keeps the end of the game from replacing the hit sequence.
 */
#include "game/level_flow/camera/scene_camera_controller.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_registry.h"

namespace game {

std::string CameraTypeName(CameraType type) {
    // The order must follow the enumeration's values, since the value is the index: 3 gives
    // "EndGameCamera", while 6 or -1 falls outside and comes back as "6" or "-1".
    static constexpr const char* kNames[] = {"GamePlay",      "Simulation",      "Hit",
                                             "EndGameCamera", "StartGameCamera", "RoomCamera"};
    const int index = static_cast<int>(type);
    if (index >= 0 && index < static_cast<int>(std::size(kNames))) return kNames[index];
    return std::to_string(index);
}

void CameraStr::Describe(engine::TypeBuilder<CameraStr>& t) {
    t.Field<&CameraStr::CameraType>("CameraType").Field<&CameraStr::VirtualCamera>("VirtualCamera");
}

engine::VirtualCamera* SceneCameraController::CameraOf(CameraType type) const {
    const auto* camera = cameras_.Find(type);
    return camera != nullptr ? camera->get() : nullptr;
}

void SceneCameraController::ActivateCamera(CameraType type) {
    // Holds the latest type activated, listed or not; OnRoomOpened is the one caller that puts the
    // old value back. A type without an entry leaves every listed camera at 10.
    previousCamera_ = type;
    for (const auto& [key, camera] : cameras_)
        if (engine::VirtualCamera* c = camera.get()) c->priority = key == type ? kLivePriority : kIdlePriority;
}

// A type listed twice keeps its first camera: the rest of the set-up still runs.
void SceneCameraController::Awake() {
    for (const CameraStr& entry : CameraStructures) {
        if (cameras_.Contains(entry.CameraType)) {
            engine::Debug::LogError("SceneCameraController " + sceneObject()->name() + ": CameraStructures lists " +
                                        CameraTypeName(entry.CameraType) + " twice; the first camera is kept.",
                                    this);
            continue;
        }
        // An entry with an empty camera still takes its type, so a later entry of that type counts
        // as a duplicate.
        cameras_[entry.CameraType] = entry.VirtualCamera;
        // Priority alone decides between cameras, so one whose object was saved inactive is
        // switched on here.
        if (engine::VirtualCamera* camera = entry.VirtualCamera.get())
            if (!camera->sceneObject()->activeSelf()) camera->sceneObject()->SetActive(true);
    }
    // Has to come after the loop, because ActivateCamera sets priorities only on cameras already
    // in the map.
    ActivateCamera(CameraType::StartGameCamera);
    if (auto* e = GamePlayStateEvent.get()) e->AddInstantListener(this, &SceneCameraController::OnGameplayStarted);
    if (auto* e = LevelSucceedEvent.get()) e->AddInstantListener(this, &SceneCameraController::OnGameEnded);
    if (auto* e = LevelFailedEvent.get()) e->AddInstantListener(this, &SceneCameraController::OnGameEnded);
    if (auto* e = SimulationStartedEvent.get())
        e->AddInstantListener(this, &SceneCameraController::OnSimulationStarted);
    if (auto* e = PrepareSceneEvent.get()) e->AddInstantListener(this, &SceneCameraController::OnPrepareScene);
    if (auto* e = HitEvent.get()) e->AddInstantListener(this, &SceneCameraController::OnHit);
}

void SceneCameraController::Start() {
    if (velmor::SceneObjectListData* hitTargets = HitTargets.get()) {
        auto& list = hitTargets->Data();
        // Data() hands out the asset's own list, so empty entries are removed from the shared
        // asset itself; the stop targets below are only read.
        std::erase_if(list, [](const engine::Ref<engine::SceneObject>& o) { return o.get() == nullptr; });
        SetTargetGroup(list, HitTargetGroup.get());
    }
    if (const velmor::SceneObjectListData* stopTargets = StopTargets.get())
        SetTargetGroup(stopTargets->Data(), StopTargetGroup.get());
    if (auto* e = RoomOpenedEvent.get()) e->Register(kestrun::Action<>(this, &SceneCameraController::OnRoomOpened));
    if (auto* e = RoomClosedEvent.get()) e->Register(kestrun::Action<>(this, &SceneCameraController::OnRoomClosed));
    // Records that Start ran: an object destroyed before that has no room listeners to take off.
    listeningToRooms_ = true;
}

// The level's event assets outlive the level.
void SceneCameraController::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    // Mirrors Awake: a listener added there needs its removal here, or the event would still refer
    // to a destroyed controller.
    if (auto* e = GamePlayStateEvent.get()) e->RemoveInstantListener(this, &SceneCameraController::OnGameplayStarted);
    if (auto* e = LevelSucceedEvent.get()) e->RemoveInstantListener(this, &SceneCameraController::OnGameEnded);
    if (auto* e = LevelFailedEvent.get()) e->RemoveInstantListener(this, &SceneCameraController::OnGameEnded);
    if (auto* e = SimulationStartedEvent.get())
        e->RemoveInstantListener(this, &SceneCameraController::OnSimulationStarted);
    if (auto* e = PrepareSceneEvent.get()) e->RemoveInstantListener(this, &SceneCameraController::OnPrepareScene);
    if (auto* e = HitEvent.get()) e->RemoveInstantListener(this, &SceneCameraController::OnHit);
    if (!listeningToRooms_) return;
    if (auto* e = RoomOpenedEvent.get()) e->Unregister(kestrun::Action<>(this, &SceneCameraController::OnRoomOpened));
    if (auto* e = RoomClosedEvent.get()) e->Unregister(kestrun::Action<>(this, &SceneCameraController::OnRoomClosed));
    listeningToRooms_ = false;
}

void SceneCameraController::SetTargetGroup(const std::vector<engine::Ref<engine::SceneObject>>& objects,
                                           engine::CameraTargetGroup* group) {
    if (group == nullptr) return;
    // Clearing first makes a repeated call replace the targets instead of adding to them. Three
    // objects of which one is empty leave two targets.
    group->targets.clear();
    for (const auto& object : objects)
        if (engine::SceneObject* o = object.get()) group->targets.push_back({o->transform(), 1.0f, 0.25f});
}

// The arguments are taken by value so they stay valid while the routine is suspended. Once the
// wait ends the switch is unconditional and replaces whichever camera was activated meanwhile.
engine::Routine SceneCameraController::ActivateAfterRealSeconds(CameraType type, float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    ActivateCamera(type);
}

void SceneCameraController::OnGameplayStarted(engine::Boxed payload) {
    (void)payload;
    if (GameplayCameraDelay == 0.0f) ActivateCamera(CameraType::GamePlay);
    else StartRoutine(ActivateAfterRealSeconds(CameraType::GamePlay, GameplayCameraDelay));
}

void SceneCameraController::OnHit(engine::Boxed payload) {
    (void)payload;
    // didHit_ is not cleared again in this class, so one hit sequence runs per controller: the hit
    // camera for 2 s, then the start camera. Later hits neither restart it nor add a second wait.
    if (didHit_) return;
    didHit_ = true;
    ActivateCamera(CameraType::Hit);
    StartRoutine(ActivateAfterRealSeconds(CameraType::StartGameCamera, kHitCameraSeconds));
}

void SceneCameraController::OnGameEnded(engine::Boxed payload) {
    (void)payload;
    if (!didHit_) ActivateCamera(CameraType::EndGameCamera);
}

void SceneCameraController::OnSimulationStarted(engine::Boxed payload) {
    (void)payload;
    ActivateCamera(CameraType::EndGameCamera);
}

void SceneCameraController::OnPrepareScene(engine::Boxed payload) {
    (void)payload;
    ActivateCamera(CameraType::Simulation);
}

void SceneCameraController::OnRoomOpened() {
    // ActivateCamera overwrites previousCamera_, so the old value is saved and put back. With
    // GamePlay live, opening makes RoomCamera live and keeps GamePlay stored; closing activates
    // GamePlay. If another event switches to Simulation while the room is open, closing goes to
    // Simulation instead.
    const CameraType before = previousCamera_;
    ActivateCamera(CameraType::RoomCamera);
    previousCamera_ = before;
}

void SceneCameraController::OnRoomClosed() {
    engine::Debug::Log("Room closed event raised, previous camera : " + CameraTypeName(previousCamera_), this);
    ActivateCamera(previousCamera_);
}

void SceneCameraController::Describe(engine::TypeBuilder<SceneCameraController>& t) {
    t.Base<engine::Component>()
        .Field<&SceneCameraController::HitTargetGroup>("HitTargetGroup")
        .Field<&SceneCameraController::StopTargetGroup>("StopTargetGroup")
        .Field<&SceneCameraController::StopTargets>("StopTargets")
        .Field<&SceneCameraController::HitTargets>("HitTargets")
        .Field<&SceneCameraController::CameraStructures>("CameraStructures")
        .Field<&SceneCameraController::GamePlayStateEvent>("GamePlayStateEvent")
        .Field<&SceneCameraController::PrepareSceneEvent>("PrepareSceneEvent")
        .Field<&SceneCameraController::SimulationStartedEvent>("SimulationStartedEvent")
        .Field<&SceneCameraController::HitEvent>("HitEvent")
        .Field<&SceneCameraController::LevelSucceedEvent>("LevelSucceedEvent")
        .Field<&SceneCameraController::LevelFailedEvent>("LevelFailedEvent")
        .Field<&SceneCameraController::RoomOpenedEvent>("RoomOpenedEvent")
        .Field<&SceneCameraController::RoomClosedEvent>("RoomClosedEvent")
        .Field<&SceneCameraController::GameplayCameraDelay>("GameplayCameraDelay");
}

// Names and numbers repeat CameraType and the table in CameraTypeName; a new camera type has to be
// added in all three.
void RegisterSceneCameraTypes() {
    engine::RegisterEnum<CameraType>({{"GamePlay", 0},
                                      {"Simulation", 1},
                                      {"Hit", 2},
                                      {"EndGameCamera", 3},
                                      {"StartGameCamera", 4},
                                      {"RoomCamera", 5}},
                                     "CameraType");
    engine::RegisterType<CameraStr>();
    engine::RegisterType<SceneCameraController>();
}

} // namespace game
