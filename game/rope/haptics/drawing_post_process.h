#pragma once
// Darkens the scene while the darken tutorial asks the player to draw: a
// post-process volume fades in on the main camera, and a second camera,
// kept on the main one's pose and field of view, draws its own layers on
// top without the effect, so those stay bright. When the simulation is
// prepared the volume fades out and the cameras are restored.
//
//   {"type": "DrawingPostProcess", "fields": {"_prepareSimulationEvent": "events/PrepareSimulation",
//     "_activateDarkenTutorialEvent": "events/DarkenTutorial", "_postProcess": {"ref": 40},
//     "_delay": 0.5, "_duration": 0.5, "_mainCamera": {"ref": 10}, "_imitationCamera": {"ref": 12}}}
//
// It runs at most once per level: each handler removes its own listener.
// A level whose darken tutorial never starts keeps both cameras and the
// volume as authored.

#include <functional>

#include "engine/core/objects/object.h"
#include "engine/core/loop/routine.h"
#include "engine/core/types/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/post_process_volume.h"
#include "framework/actors/flow/game_mode_listener.h"
#include "framework/foundation/events/event_signal_container.h"
#include "studio/events/game_event.h"

namespace game {

class DrawingPostProcess : public kestrun::ZidazizGameModeBehaviour {
public:
    engine::Ref<kestrun::EventSignalContainer<>> _gameModeStartedSignal; // authored, not used
    engine::Ref<velmor::GameEvent> _prepareSimulationEvent;
    engine::Ref<velmor::GameEvent> _activateDarkenTutorialEvent;
    engine::Ref<engine::PostProcessVolume> postProcess_;
    float _delay = 0.0f;
    float duration_ = 0.5f;
    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<engine::Camera> _imitationCamera;

    void Enable(engine::Boxed payload);
    void SetCameras(bool enable);
    void OnPrepareSimulation(engine::Boxed payload);
    void Dis();

    static void Describe(engine::TypeBuilder<DrawingPostProcess>& t);

protected:
    void Awake() override;
    void OnDestroy(bool applicationQuitting) override;

private:
    engine::Routine FadeInAfterDelay();
    engine::Routine ImitateCamera();
    // Moves the volume's weight toward the target at the pace that covers
    // the whole way in the duration, one step a frame, until within 0.01.
    engine::Routine SetPostProcessWeight(engine::Ref<engine::PostProcessVolume> volume, float targetValue,
                                         float duration, std::function<void()> onEnded);
    void StopListening();

    engine::RoutineHandle routine_;
    engine::RoutineHandle _imitationCameraRoutine;
    engine::RoutineHandle delayRoutine_;
    int _cameraDefaultCullingLayer = -1;
    engine::Ref<velmor::GameEvent> listenedDarken_;
    engine::Ref<velmor::GameEvent> listenedPrepare_;
};

} // namespace game
