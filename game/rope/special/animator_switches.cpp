/*
 * Switches an animator on and off by signals, and in a second component writes one animator
 * parameter at the start. EnableAnimatorOnEvent registers its two handlers in Start and takes the
 * same two off in OnDestroy; between those, each signal acts on the animator and, where asked, on
 * the object's scale.
 */
#include "game/rope/special/animator_switches.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "framework/foundation/events/action.h"

namespace game {

namespace {

// Zero in x and y leaves nothing to see across the object's own plane, while z stays at 1.
constexpr engine::Vector3 kShrunk{0, 0, 1};

} // namespace

void EnableAnimatorOnEvent::Start() {
    // An assigned animator wins; the object's own is just the fallback. It can still be null,
    // which both handlers allow for.
    if (animator.get() == nullptr) animator = sceneObject()->GetComponent<engine::Animator>();
    if (auto* signal = EnableEvent.get()) signal->Register(kestrun::Action<>(this, &EnableAnimatorOnEvent::OnEnableSignal));
    if (auto* signal = DisableEvent.get())
        signal->Register(kestrun::Action<>(this, &EnableAnimatorOnEvent::OnDisableSignal));
    if (ScaleToZero) transform()->SetLocalScale(kShrunk);
}

void EnableAnimatorOnEvent::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    if (auto* signal = EnableEvent.get()) signal->Unregister(kestrun::Action<>(this, &EnableAnimatorOnEvent::OnEnableSignal));
    if (auto* signal = DisableEvent.get())
        signal->Unregister(kestrun::Action<>(this, &EnableAnimatorOnEvent::OnDisableSignal));
}

// Does not touch the scale: after kShrunk, growing back is up to the animation or to other code.
void EnableAnimatorOnEvent::OnEnableSignal() {
    engine::Animator* target = animator.get();
    if (target == nullptr) return;
    // Off and on again: the animator starts over at its entry state.
    target->SetEnabled(false);
    target->SetEnabled(true);
    // Set after the restart, so the trigger meets the animator in its fresh state.
    if (TriggerScale) target->SetTrigger("ScaleIn");
}

void EnableAnimatorOnEvent::OnDisableSignal() {
    if (engine::Animator* target = animator.get()) target->SetEnabled(false);
    // Does not depend on the animator, so the object shrinks even when there is none.
    if (ScaleToZero) transform()->SetLocalScale(kShrunk);
}

void EnableAnimatorOnEvent::Describe(engine::TypeBuilder<EnableAnimatorOnEvent>& t) {
    t.Base<engine::Component>()
        .Field<&EnableAnimatorOnEvent::EnableEvent>("EnableEvent")
        .Field<&EnableAnimatorOnEvent::DisableEvent>("DisableEvent")
        .Field<&EnableAnimatorOnEvent::animator>("animator")
        .Field<&EnableAnimatorOnEvent::ScaleToZero>("ScaleToZero")
        .Field<&EnableAnimatorOnEvent::TriggerScale>("TriggerScale");
}

void SetAnimatorFloatParameter::Start() {
    auto* target = sceneObject()->GetComponent<engine::Animator>();
    if (target == nullptr) {
        engine::Debug::LogError("SetAnimatorFloatParameter " + name() + ": the object has no animator; " + TriggerName +
                                    " is not set.",
                                this);
        return;
    }
    // TriggerName names a float parameter here, not a trigger. It is written once, so a later
    // change of Speed has no effect on the animator.
    target->SetFloat(TriggerName, Speed);
}

void SetAnimatorFloatParameter::Describe(engine::TypeBuilder<SetAnimatorFloatParameter>& t) {
    t.Base<engine::Component>()
        .Field<&SetAnimatorFloatParameter::TriggerName>("TriggerName")
        .Field<&SetAnimatorFloatParameter::Speed>("Speed");
}

} // namespace game
