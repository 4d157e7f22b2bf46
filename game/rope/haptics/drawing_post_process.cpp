/*
 * Fades a post-process volume in and out while a second camera redraws chosen layers over the
 * effect. Enable saves the main camera's mask, splits the layers between the cameras and starts
 * the delay, after which FadeInAfterDelay subscribes to the prepare event and starts the fade.
 * OnPrepareSimulation fades back, and Dis, run when that fade ends, undoes the camera changes.
 * Both fades use routine_, while the delay and the camera copying have handles of their own.
 */
#include "game/rope/haptics/drawing_post_process.h"

#include <cmath>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "engine/math/mathf.h"
#include "studio/extensions/scene_behaviour_extensions.h"

namespace game {

namespace {

constexpr float kWeightTolerance = 0.01f;
constexpr float kFieldOfViewTolerance = 0.001f;

std::string CameraName(const engine::Camera* camera) {
    return camera == nullptr ? "null" : camera->sceneObject()->name();
}

} // namespace

void DrawingPostProcess::Awake() {
    ZidazizGameModeBehaviour::Awake();
    if (velmor::GameEvent* darken = _activateDarkenTutorialEvent.get()) {
        darken->AddInstantListener(this, &DrawingPostProcess::Enable);
        listenedDarken_ = darken;
    }
}

void DrawingPostProcess::OnDestroy(bool applicationQuitting) {
    StopListening();
    ZidazizGameModeBehaviour::OnDestroy(applicationQuitting);
}

// Works from the remembered events, which the handlers clear as they run, so after a full cycle
// there is nothing left to remove here.
void DrawingPostProcess::StopListening() {
    if (velmor::GameEvent* darken = listenedDarken_.get()) darken->RemoveInstantListener(this, &DrawingPostProcess::Enable);
    if (velmor::GameEvent* prepare = listenedPrepare_.get())
        prepare->RemoveInstantListener(this, &DrawingPostProcess::OnPrepareSimulation);
    listenedDarken_ = nullptr;
    listenedPrepare_ = nullptr;
}

void DrawingPostProcess::Enable(engine::Boxed payload) {
    (void)payload;
    if (velmor::GameEvent* darken = listenedDarken_.get()) darken->RemoveInstantListener(this, &DrawingPostProcess::Enable);
    listenedDarken_ = nullptr;
    // Has to come before SetCameras(true), which clears bits in this mask; saved afterwards, the
    // restored mask would lack the imitation camera's layers.
    if (engine::Camera* main = _mainCamera.get()) _cameraDefaultCullingLayer = main->cullingMask;
    SetCameras(true);
    velmor::SceneBehaviourExtensions::StartCleanRoutine(*this, FadeInAfterDelay(), delayRoutine_);
}

engine::Routine DrawingPostProcess::FadeInAfterDelay() {
    co_await engine::WaitForSeconds{_delay};
    if (velmor::GameEvent* prepare = _prepareSimulationEvent.get()) {
        prepare->AddInstantListener(this, &DrawingPostProcess::OnPrepareSimulation);
        listenedPrepare_ = prepare;
    }
    engine::Camera* main = _mainCamera.get();
    engine::Debug::Log("Camera : " + CameraName(main) + " main " + CameraName(engine::Camera::main()), this);
    if (main != nullptr) main->renderPostProcessing = true;
    engine::PostProcessVolume* volume = postProcess_.get();
    if (volume == nullptr) {
        engine::Debug::LogError("DrawingPostProcess: no _postProcess volume on " + sceneObject()->name() +
                                    "; nothing darkens.",
                                this);
        co_return;
    }
    // Zeroed before the volume is enabled, so that it does not appear for a moment at its authored
    // weight.
    volume->SetWeight(0.0f);
    volume->SetEnabled(true);
    velmor::SceneBehaviourExtensions::StartCleanRoutine(*this, SetPostProcessWeight(postProcess_, 1.0f, duration_, {}),
                                                        routine_);
}

void DrawingPostProcess::SetCameras(bool enable) {
    engine::Camera* main = _mainCamera.get();
    engine::Camera* imitation = _imitationCamera.get();
    if (enable) {
        if (imitation != nullptr) imitation->SetEnabled(true);
        if (main != nullptr && imitation != nullptr) {
            // Takes the imitation camera's layers away from the main one, so they are not also
            // drawn darkened underneath. With masks 1111 and 0100 in binary, the main camera keeps
            // 1011.
            main->cullingMask &= ~imitation->cullingMask;
            main->AddToStack(imitation);
        }
        velmor::SceneBehaviourExtensions::StartCleanRoutine(*this, ImitateCamera(), _imitationCameraRoutine);
        return;
    }
    if (imitation != nullptr) imitation->SetEnabled(false);
    if (main != nullptr) {
        // Expects Enable to have saved the mask first; the field's initial -1 has all bits set and
        // would turn on every layer.
        main->cullingMask = _cameraDefaultCullingLayer;
        if (main->StackContains(imitation)) main->RemoveFromStack(imitation);
    }
    velmor::SceneBehaviourExtensions::StopIfNotNull(*this, _imitationCameraRoutine);
}

// At the end of each frame, once the main camera has been moved for it.
engine::Routine DrawingPostProcess::ImitateCamera() {
    while (true) {
        co_await engine::WaitForEndOfFrame{};
        engine::Camera* main = _mainCamera.get();
        engine::Camera* imitation = _imitationCamera.get();
        // Skips the frame instead of ending, so copying resumes if both cameras are there again;
        // the wait at the top of the loop still yields each time.
        if (main == nullptr || imitation == nullptr) continue;
        if (std::fabs(main->fieldOfView - imitation->fieldOfView) > kFieldOfViewTolerance)
            imitation->fieldOfView = main->fieldOfView;
        imitation->transform()->SetPositionAndRotation(main->transform()->position(), main->transform()->rotation());
    }
}

engine::Routine DrawingPostProcess::SetPostProcessWeight(engine::Ref<engine::PostProcessVolume> volume,
                                                         float targetValue, float duration,
                                                         std::function<void()> onEnded) {
    engine::PostProcessVolume* live = volume.get();
    if (live == nullptr) co_return;
    float current = live->weight();
    // A fade without length jumps: a zero or negative duration would give
    // no pace or one that never arrives.
    const float speed = duration > 0.0f ? std::fabs(targetValue - current) / duration : INFINITY;
    while (std::fabs(current - targetValue) > kWeightTolerance) {
        current = engine::Mathf::MoveTowards(current, targetValue, engine::Time::deltaTime() * speed);
        live->SetWeight(current);
        co_await engine::NextFrame{};
        // The volume may be destroyed while the routine waits, so it is fetched again after each
        // frame before it is touched.
        live = volume.get();
        if (live == nullptr) co_return;
    }
    if (onEnded) onEnded();
}

void DrawingPostProcess::OnPrepareSimulation(engine::Boxed payload) {
    (void)payload;
    if (velmor::GameEvent* prepare = listenedPrepare_.get())
        prepare->RemoveInstantListener(this, &DrawingPostProcess::OnPrepareSimulation);
    listenedPrepare_ = nullptr;
    // Starts from the current weight, so an unfinished fade-in turns back without a jump. Dis is
    // passed as the end callback because restoring the cameras earlier would cut the effect off in
    // mid-fade.
    velmor::SceneBehaviourExtensions::StartCleanRoutine(
        *this, SetPostProcessWeight(postProcess_, 0.0f, duration_, [this] { Dis(); }), routine_);
}

void DrawingPostProcess::Dis() {
    if (engine::PostProcessVolume* volume = postProcess_.get()) volume->SetEnabled(false);
    if (engine::Camera* main = _mainCamera.get()) main->renderPostProcessing = false;
    SetCameras(false);
}

void DrawingPostProcess::Describe(engine::TypeBuilder<DrawingPostProcess>& t) {
    using S = DrawingPostProcess;
    // The authored keys are not always the member names: postProcess_ is read from "_postProcess"
    // and duration_ from "_duration".
    t.Base<kestrun::ZidazizGameModeBehaviour>()
        .Field<&S::_gameModeStartedSignal>("_gameModeStartedSignal")
        .Field<&S::_prepareSimulationEvent>("_prepareSimulationEvent")
        .Field<&S::_activateDarkenTutorialEvent>("_activateDarkenTutorialEvent")
        .Field<&S::postProcess_>("_postProcess")
        .Field<&S::_delay>("_delay")
        .Field<&S::duration_>("_duration")
        .Field<&S::_mainCamera>("_mainCamera")
        .Field<&S::_imitationCamera>("_imitationCamera");
}

} // namespace game
