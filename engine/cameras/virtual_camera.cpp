/*
 * Keeps a process-wide list of enabled virtual cameras, which OnEnable and OnDisable maintain and
 * a reset hook clears. Live() scans the list afresh on each call, so a changed priority counts at
 * the next call. UpdateState() places a camera whether or not it is live.
 */
#include "engine/cameras/virtual_camera.h"

#include <algorithm>

#include "engine/cameras/camera_noise.h"
#include "engine/cameras/camera_target_group.h"
#include "engine/core/loop/application.h"
#include "engine/core/scene/scene_object.h"
#include "engine/math/quaternion.h"

namespace engine {
namespace {

void ResetCameras();

// Enabled virtual cameras, oldest enable first.
std::vector<Ref<VirtualCamera>>& Enabled() {
    static std::vector<Ref<VirtualCamera>>* cameras = [] {
        // This initialiser runs once, so the hook is added once; the vector is never deleted and
        // so outlives other statics at exit.
        AddResetHook(&ResetCameras);
        return new std::vector<Ref<VirtualCamera>>();
    }();
    return *cameras;
}

void ResetCameras() { Enabled().clear(); }

void Forget(VirtualCamera* camera) {
    auto& cameras = Enabled();
    cameras.erase(std::remove_if(cameras.begin(), cameras.end(),
                                 [camera](const Ref<VirtualCamera>& c) { return c.get() == camera || !c; }),
                  cameras.end());
}

// A target group stands for its centre.
Vector3 PointOf(const Transform& target) {
    if (const auto* group = target.sceneObject()->GetComponent<CameraTargetGroup>()) return group->Center();
    return target.position();
}

} // namespace

CameraNoise* VirtualCamera::noise() const { return sceneObject()->GetComponent<CameraNoise>(); }

void VirtualCamera::UpdateState() {
    Transform* self = transform();
    // Follow comes first, because the look direction below is taken from the new position.
    if (const Transform* target = follow.get()) self->SetPosition(PointOf(*target) + followOffset);
    if (const Transform* target = lookAt.get()) {
        const Vector3 direction = PointOf(*target) - self->position();
        // A target at the camera's own position gives no direction, so the rotation stays as it
        // was.
        if (direction.SqrMagnitude() > 0.0f) self->SetRotation(Quaternion::LookRotation(direction));
    }
}

VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* live = nullptr;
    for (const Ref<VirtualCamera>& ref : Enabled()) {
        VirtualCamera* camera = ref.get();
        if (camera == nullptr || !camera->isActiveAndEnabled()) continue;
        // With >= the later enable wins a tie: priorities 10, 20, 20 in list order give the third
        // camera.
        if (live == nullptr || camera->priority >= live->priority) live = camera;
    }
    return live;
}

void VirtualCamera::OnEnable() {
    // Removing first keeps one entry per camera and moves a re-enabled one to the end, where it
    // wins ties.
    Forget(this);
    Enabled().emplace_back(this);
}

void VirtualCamera::OnDisable() { Forget(this); }

} // namespace engine
