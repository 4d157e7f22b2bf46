/*
 * Declares states and a listener that connect virtual cameras and target groups to transforms and
 * scene objects. The states reach their camera or group and the transform through variable fields,
 * so the object used depends on what those fields resolve to, whereas the listener holds its
 * camera directly and finds its two scene objects by key. Setters only store configuration; the
 * work belongs to the enter, exit, event and greet handlers. Only the field-of-view kick carries
 * progress from frame to frame, through its timer and update listener.
 */
#pragma once
// Bindings between states and the virtual cameras:
//
//   SetTransformVistrel                   enter: the camera follows and / or looks at a transform; finishes
//   AddTransformVistrelTargetGroupState   enter: a transform joins a target group; finishes;
//                                         exit: leaves it when _alsoRemoveAtExit
//   FOVKickOnEvent                        each raise of its event: the field of view follows
//                                         lerp(60, _curveOneValue, curve(timer share)) until the
//                                         timer ends, then 60; a raise during a kick starts it over
//   GlobalCameraPointSetter               at every greet: follow and look-at from two scene
//                                         objects of a global blackboard
//
// The kick starts from and returns to 60 degrees; _fovStart is authored and
// read by nothing.

#include "engine/cameras/camera_target_group.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/animation/root_motion_curves.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/actors/flow/game_mode_listener.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/fields/relations/relation_variable_field.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/foundation/services/timer.h"
#include "framework/foundation/services/update_listener.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/keys/key_class_macros.h"

namespace kestrun {

using VirtualCameraRef = engine::Ref<engine::VirtualCamera>;
using TargetGroupRef = engine::Ref<engine::CameraTargetGroup>;

// One row per key: class name, declaration mode and value type. The list takes the macro to apply
// as X, so the same rows can be expanded for another purpose without being written twice. Each row
// but the last needs its trailing backslash, or the list ends early.
#define KESTRUN_CAMERA_KEYS(X)                          \
    X(VistrelVirtualCameraCVK, FIELD, VirtualCameraRef) \
    X(VistrelTargetGroupCVK, PLAIN, TargetGroupRef)

// Must stay above the classes below, which use both keys as template arguments.
KESTRUN_CAMERA_KEYS(KESTRUN_DECLARE_KEY)

class SetTransformVistrel : public MonoStateComponent {
public:
    VariableField<VistrelVirtualCameraCVK>& Camera() { return vistrelCamera_; }
    RelationVariableField<TransformCVK>& TransformField() { return transform_; }
    // Replaces both roles together: SetRoles(true, false) also clears a look-at role set earlier.
    // With neither role set, which is the default, the state asks for no change to the camera.
    void SetRoles(bool toFollow, bool toLookAt) {
        toFollow_ = toFollow;
        toLookAt_ = toLookAt;
    }

    static void Describe(engine::TypeBuilder<SetTransformVistrel>& t);

protected:
    void OnActorEnter() override;

private:
    VariableField<VistrelVirtualCameraCVK> vistrelCamera_;
    RelationVariableField<TransformCVK> transform_;
    bool toFollow_ = false;
    bool toLookAt_ = false;
};

class AddTransformVistrelTargetGroupState : public MonoStateComponent {
public:
    VariableField<VistrelTargetGroupCVK>& TargetGroup() { return targetGroup_; }
    RelationVariableField<TransformCVK>& TransformField() { return transform_; }
    // Stores the three values unclamped and does not touch the group itself.
    void SetMember(float weight, float radius, bool alsoRemoveAtExit) {
        weight_ = weight;
        radius_ = radius;
        alsoRemoveAtExit_ = alsoRemoveAtExit;
    }

    static void Describe(engine::TypeBuilder<AddTransformVistrelTargetGroupState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    VariableField<VistrelTargetGroupCVK> targetGroup_;
    RelationVariableField<TransformCVK> transform_;
    float weight_ = 0.0f;
    float radius_ = 0.0f;
    // Off by default, so a transform stays in the group after the state exits unless removal was
    // asked for.
    bool alsoRemoveAtExit_ = false;
};

class FOVKickOnEvent : public MonoStateComponent {
public:
    static constexpr float kBaseFieldOfView = 60.0f;

    FOVKickOnEvent();

    // Swaps the reference only; no handler is registered or removed by this call.
    void SetEventSignal(EventSignalContainer<>* signal) { eventSignal_ = signal; }
    VarField<VistrelVirtualCameraCVK>& Camera() { return virtualCamera_; }
    Timer& KickTimer() { return timer_; }
    void SetKick(KeyedCurve curve, float curveOneValue) {
        curve_ = std::move(curve);
        curveOneValue_ = curveOneValue;
    }
    // The update listener's registration is itself the kicking flag, so there is no second flag to
    // keep in step. Code that ends a kick has to unregister the listener, or this keeps returning
    // true.
    bool IsKicking() const { return updateListener_.IsRegistered(); }

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<FOVKickOnEvent>& t);

protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

private:
    void OnRaised();
    void OnFovUpdate();
    void SetFieldOfView(float degrees);

    engine::Ref<EventSignalContainer<>> eventSignal_;
    VarField<VistrelVirtualCameraCVK> virtualCamera_;
    Timer timer_;
    KeyedCurve curve_;
    // Equal to the base by default, which makes an unconfigured kick flat: lerp(60, 60, x) is 60
    // for every x. With 80 here, a curve value of 0.5 gives 70 degrees.
    float curveOneValue_ = kBaseFieldOfView;
    float fovStart_ = kBaseFieldOfView;
    UpdateListener updateListener_;
    // Separate from eventSignal_, which SetEventSignal can replace at any moment; a handler must
    // be removed from the same container it was added to.
    engine::Ref<EventSignalContainer<>> listenedTo_;
};

class GlobalCameraPointSetter : public ZidazizGameModeBehaviour {
public:
    // point and lookAt have the same type, so swapped arguments compile without complaint. The
    // camera is left as it is until the next greet.
    void Set(engine::VirtualCamera* camera, BlackboardKey* globalBBKey, SceneObjectCVK* point, SceneObjectCVK* lookAt) {
        virtualCamera_ = camera;
        globalBBKey_ = globalBBKey;
        pointCVK_ = point;
        lookAtCVK_ = lookAt;
    }

    void OnGameModeGreet(bool wasGreet) override;

    static void Describe(engine::TypeBuilder<GlobalCameraPointSetter>& t);

private:
    VirtualCameraRef virtualCamera_;
    engine::Ref<BlackboardKey> globalBBKey_;
    engine::Ref<SceneObjectCVK> pointCVK_;
    engine::Ref<SceneObjectCVK> lookAtCVK_;
};

} // namespace kestrun
