/*
 * Points virtual cameras at scene objects and plays a field-of-view kick on a signal. The first
 * two states read their fields from the blackboard, act once on enter and finish at once.
 * FOVKickOnEvent stays registered with its signal from enter to exit, and each raise restarts a
 * timer whose ticks write to the lens. GlobalCameraPointSetter works on the game mode's greet
 * instead and takes its targets from a global blackboard.
 */
#include "framework/animation/cameras/camera_rig_states.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/math/mathf.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"

namespace kestrun {

// --- SetTransformVistrel

void SetTransformVistrel::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    // Both fields are resolved again on every enter, and before their values are read below.
    vistrelCamera_.Get(VariableBlackboard());
    transform_.Get(VariableBlackboard());
    if (engine::VirtualCamera* camera = vistrelCamera_.Value().get()) {
        engine::Transform* target = transform_.Value().get();
        // A flag that is off leaves that slot of the camera as it was. A flag that is on while no
        // transform was found writes null and so clears the slot.
        if (toFollow_) camera->follow = target;
        if (toLookAt_) camera->lookAt = target;
    }
    // Stands outside the camera test, so the state finishes even when there is no camera to set.
    FinishIfNot();
}

void SetTransformVistrel::Describe(engine::TypeBuilder<SetTransformVistrel>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&SetTransformVistrel::vistrelCamera_>("_vistrelCamera", FieldAccess::Private)
        .Field<&SetTransformVistrel::transform_>("_transform", FieldAccess::Private)
        .Field<&SetTransformVistrel::toFollow_>("_toFollow", FieldAccess::Private)
        .Field<&SetTransformVistrel::toLookAt_>("_toLookAt", FieldAccess::Private);
}

// --- AddTransformVistrelTargetGroupState

void AddTransformVistrelTargetGroupState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    targetGroup_.Get(VariableBlackboard());
    transform_.Get(VariableBlackboard());
    if (engine::CameraTargetGroup* group = targetGroup_.Value().get())
        group->AddMember(transform_.Value().get(), weight_, radius_);
    FinishIfNot();
}

void AddTransformVistrelTargetGroupState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    // The state finished back in OnActorEnter, but the member stays in the group until this exit,
    // or beyond it when the flag is off.
    if (!alsoRemoveAtExit_) return;
    if (engine::CameraTargetGroup* group = targetGroup_.Value().get()) group->RemoveMember(transform_.Value().get());
}

void AddTransformVistrelTargetGroupState::Describe(engine::TypeBuilder<AddTransformVistrelTargetGroupState>& t) {
    using engine::FieldAccess;
    using S = AddTransformVistrelTargetGroupState;
    t.Base<MonoStateComponent>()
        .Field<&S::targetGroup_>("_targetGroup", FieldAccess::Private)
        .Field<&S::transform_>("_transform", FieldAccess::Private)
        .Field<&S::weight_>("_weight", FieldAccess::Private)
        .Field<&S::radius_>("_radius", FieldAccess::Private)
        .Field<&S::alsoRemoveAtExit_>("_alsoRemoveAtExit", FieldAccess::Private);
}

// --- FOVKickOnEvent

FOVKickOnEvent::FOVKickOnEvent() { updateListener_.onInvoked = Action<>(this, &FOVKickOnEvent::OnFovUpdate); }

void FOVKickOnEvent::SetFieldOfView(float degrees) {
    // Without a camera the write is dropped, and the timer of a running kick still goes on to its
    // end.
    if (engine::VirtualCamera* camera = virtualCamera_.Value().get()) camera->lens.fieldOfView = degrees;
}

void FOVKickOnEvent::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    virtualCamera_.Get(VariableBlackboard());
    // Unregisters from the signal remembered in listenedTo_, because eventSignal_ may have been
    // given another one since. Doing it before registering also keeps a repeated enter from
    // leaving two registrations.
    if (EventSignalContainer<>* signal = listenedTo_.get()) signal->Unregister(Action<>(this, &FOVKickOnEvent::OnRaised));
    listenedTo_ = eventSignal_;
    if (EventSignalContainer<>* signal = eventSignal_.get()) signal->Register(Action<>(this, &FOVKickOnEvent::OnRaised));
    updateListener_.onInvoked = Action<>(this, &FOVKickOnEvent::OnFovUpdate);
}

// A raise during a kick starts it over; the listener is in once.
void FOVKickOnEvent::OnRaised() {
    timer_.Reset();
    updateListener_.RegisterTry(UpdateBehaviour());
}

void FOVKickOnEvent::OnFovUpdate() {
    timer_.Tick(1.0f);
    // The curve's result is the blend weight: 0 gives the base view and 1 gives curveOneValue_. If
    // the base were 60 and curveOneValue_ 80, a curve result of 0.5 would give 70.
    SetFieldOfView(engine::Mathf::Lerp(kBaseFieldOfView, curveOneValue_, curve_.Evaluate(timer_.Percentage())));
    if (!timer_.IsFinished()) return;
    // The curve need not end at 0, so the last tick sets the base view outright before it stops
    // listening.
    SetFieldOfView(kBaseFieldOfView);
    updateListener_.UnregisterTry();
}

void FOVKickOnEvent::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    // A kick cut short gets no further tick, so the lens is put back here. After a completed kick
    // OnFovUpdate has already done both steps.
    if (!timer_.IsFinished()) {
        SetFieldOfView(kBaseFieldOfView);
        updateListener_.UnregisterTry();
    }
    if (EventSignalContainer<>* signal = listenedTo_.get()) signal->Unregister(Action<>(this, &FOVKickOnEvent::OnRaised));
    // Forgetting the signal keeps a later enter or OnDestroy from unregistering a second time.
    listenedTo_ = nullptr;
}

// Covers destruction without an exit before it. The listener and the signal hold actions bound to
// this object, so both are released before the base is torn down. The lens is not reset here.
void FOVKickOnEvent::OnDestroy(bool applicationQuitting) {
    updateListener_.UnregisterTry();
    if (EventSignalContainer<>* signal = listenedTo_.get()) signal->Unregister(Action<>(this, &FOVKickOnEvent::OnRaised));
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void FOVKickOnEvent::Describe(engine::TypeBuilder<FOVKickOnEvent>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&FOVKickOnEvent::eventSignal_>("_eventSignal", FieldAccess::Private)
        .Field<&FOVKickOnEvent::virtualCamera_>("_virtualCamera", FieldAccess::Private)
        .Field<&FOVKickOnEvent::timer_>("_timer", FieldAccess::Private)
        .Field<&FOVKickOnEvent::curve_>("_curve", FieldAccess::Private)
        .Field<&FOVKickOnEvent::curveOneValue_>("_curveOneValue", FieldAccess::Private)
        .Field<&FOVKickOnEvent::fovStart_>("_fovStart", FieldAccess::Private);
}

// --- GlobalCameraPointSetter

void GlobalCameraPointSetter::OnGameModeGreet(bool wasGreet) {
    ZidazizGameModeBehaviour::OnGameModeGreet(wasGreet);
    const BlackboardKey* key = globalBBKey_.get();
    // The null test comes first, so Contains is asked only about a real key. Either failure is
    // logged and leaves the camera untouched.
    if (key == nullptr || !GlobalBlackboardKeeper::Contains(key)) {
        engine::Debug::LogError(name() + ": no global blackboard registered under " +
                                    (key != nullptr ? key->name() : std::string("no key")),
                                this);
        return;
    }
    IVariableBlackboard* blackboard = GlobalBlackboardKeeper::Get(key);
    auto point = pointCVK_ ? pointCVK_->Get(blackboard) : nullptr;
    auto lookAt = lookAtCVK_ ? lookAtCVK_->Get(blackboard) : nullptr;
    engine::VirtualCamera* camera = virtualCamera_.get();
    if (camera == nullptr) return;
    engine::SceneObject* followed = point ? point->Value().get() : nullptr;
    engine::SceneObject* watched = lookAt ? lookAt->Value().get() : nullptr;
    // An unset key, a variable that was not found and an empty value all arrive here as null and
    // clear the slot, so an earlier target does not linger.
    camera->follow = followed != nullptr ? followed->transform() : nullptr;
    camera->lookAt = watched != nullptr ? watched->transform() : nullptr;
}

void GlobalCameraPointSetter::Describe(engine::TypeBuilder<GlobalCameraPointSetter>& t) {
    using engine::FieldAccess;
    using S = GlobalCameraPointSetter;
    t.Base<ZidazizGameModeBehaviour>()
        .Field<&S::virtualCamera_>("_virtualCamera", FieldAccess::Private)
        .Field<&S::globalBBKey_>("_globalBBKey", FieldAccess::Private)
        .Field<&S::pointCVK_>("_pointCVK", FieldAccess::Private)
        .Field<&S::lookAtCVK_>("_lookAtCVK", FieldAccess::Private);
}

} // namespace kestrun
