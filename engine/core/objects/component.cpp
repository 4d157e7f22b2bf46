/*
 * Takes a component from activation to destruction through flags and guarded hook calls. Activate
 * runs Awake once, joins the player loop if a phase is wanted, queues Start and then runs
 * OnEnable; Deactivate leaves the loop and runs OnDisable, and DestroyNow adds OnDestroy. The want
 * masks tell which hooks are worth calling: DeclareHooks fills them from the class, otherwise a
 * base per-frame or contact hook clears its own bit when it runs.
 */
#include "engine/core/objects/component.h"

#include <exception>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/player_loop.h"
#include "engine/core/scene/scene_object.h"

namespace engine {
namespace {

constexpr uint8_t kWantsOnEnable = 1u << 6;
constexpr uint8_t kWantsOnDisable = 1u << 7;

// Logs whatever the hook throws and returns normally, so a failing hook does not cut short the
// remaining steps of its caller.
template <class Hook>
void Guarded(Component& component, Hook&& hook) {
    try {
        hook();
    } catch (...) {
        Debug::LogCurrentException(&component);
    }
}

} // namespace

// The hooks a component need not handle.
void Component::Awake() {}
void Component::OnEnable() {}
void Component::Start() {}
void Component::OnDisable() {}
void Component::OnDestroy(bool) {}
void Component::OnApplicationPause(bool) {}
void Component::OnApplicationQuit() {}
void Component::OnJointBreak(float) {}

// Runs no lifecycle hooks, as the derived part is already gone; it only withdraws the component
// from the loop, the scheduler and its owner.
Component::~Component() {
    PlayerLoop::Remove(*this);
    PlayerLoop::CancelStart(*this);
    StopOwnRoutines();
    if (owner_ != nullptr) owner_->Detach(this);
}

void Component::StopOwnRoutines() {
    if (!mayHaveRoutines_) return;
    mayHaveRoutines_ = false;
    RoutineScheduler::StopAllOwnedBy(*this);
}

Transform* Component::transform() const { return owner_ ? owner_->transform() : nullptr; }

const std::string& Component::name() const { return owner_ ? owner_->name() : Object::name(); }

void Component::SetName(std::string name) {
    if (owner_ != nullptr) owner_->SetName(std::move(name));
    else Object::SetName(std::move(name));
}

bool Component::isActiveAndEnabled() const { return enabledNow_; }

bool Component::CompareTag(std::string_view tag) const { return owner_ && owner_->CompareTag(tag); }

int Component::IndexOnObject() const {
    if (owner_ == nullptr) return -1;
    const auto& list = owner_->components();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == this) return static_cast<int>(i);
    return -1;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (owner_ == nullptr || !owner_->activeInHierarchy()) return;
    if (enabled) {
        Activate();
    } else if (enabledNow_) {
        // Unlike Deactivate, this path does not call StopOwnRoutines, so clearing the enabled flag
        // leaves the component's routines alone.
        enabledNow_ = false;
        PlayerLoop::Remove(*this);
        if (wantsHooks_ & kWantsOnDisable) Guarded(*this, [&] { OnDisable(); });
    }
}

bool Component::Activate() {
    bool ranHook = false;
    if (!awoken_) {
        // Set before the call, so an Awake that switches its own component off and on re-enters
        // Activate without running Awake again.
        awoken_ = true;
        ranHook = true;
        Guarded(*this, [&] { Awake(); });
        // Awake may have deactivated or destroyed the object.
        if (owner_ == nullptr || !owner_->activeInHierarchy() || IsBeingDestroyed()) return true;
    }
    // Awake may have disabled the component, or a nested SetEnabled may already have done the
    // steps below; either way nothing must be added or enabled twice.
    if (!enabled_ || enabledNow_) return ranHook;
    enabledNow_ = true;
    // Most components want no per-frame phase: toggling them (pools) skips the loop.
    if (wantsPhase_ != 0) PlayerLoop::Add(*this);
    if (!started_) PlayerLoop::QueueStart(*this);
    if ((wantsHooks_ & kWantsOnEnable) == 0) return ranHook;
    Guarded(*this, [&] { OnEnable(); });
    return true;
}

void Component::Deactivate() {
    StopOwnRoutines();
    if (!enabledNow_) return;
    enabledNow_ = false;
    if (listIndex_[0] >= 0 || listIndex_[1] >= 0 || listIndex_[2] >= 0) PlayerLoop::Remove(*this);
    if (wantsHooks_ & kWantsOnDisable) Guarded(*this, [&] { OnDisable(); });
}

// A component disabled before its queued Start is skipped with started_ still false, so the next
// Activate queues it again.
void Component::RunStart() {
    if (started_ || !enabledNow_) return;
    started_ = true;
    Guarded(*this, [&] { Start(); });
}

void Component::Update() {
    if (hooksKnown_) return; // an override called the base form
    // Update is bit 0, so 0b111 becomes 0b110; once the mask reaches zero, Activate no longer adds
    // the component to the loop.
    wantsPhase_ &= static_cast<uint8_t>(~(1u << static_cast<int>(UpdatePhase::Update)));
    PlayerLoop::RemoveFromPhase(*this, UpdatePhase::Update);
}

void detail::DeclareHooks(Component& component, HookMask hooks) {
    // For a class overriding only Update and OnEnable, hooks is 0x201 (bits 0 and 9): the low
    // three bits give wantsPhase_ 0b001, and shifting by 3 gives wantsHooks_ 0x40, which is
    // kWantsOnEnable.
    component.wantsPhase_ = static_cast<uint8_t>(hooks & 0b111);
    component.wantsHooks_ = static_cast<uint8_t>((hooks >> 3) & 0xFF);
    component.hooksKnown_ = true;
}

namespace {
// TriggerExit is 2, so 0xFF & ~0x04 leaves 0xFB, and WantsContactHook answers false for that hook
// alone.
uint8_t Without(uint8_t set, ContactHook hook) { return static_cast<uint8_t>(set & ~(1u << static_cast<int>(hook))); }
} // namespace

void Component::OnTriggerEnter(Collider&) {
    if (!hooksKnown_) wantsHooks_ = Without(wantsHooks_, ContactHook::TriggerEnter);
}
void Component::OnTriggerStay(Collider&) {
    if (!hooksKnown_) wantsHooks_ = Without(wantsHooks_, ContactHook::TriggerStay);
}
void Component::OnTriggerExit(Collider&) {
    if (!hooksKnown_) wantsHooks_ = Without(wantsHooks_, ContactHook::TriggerExit);
}
void Component::OnCollisionEnter(const Collision&) {
    if (!hooksKnown_) wantsHooks_ = Without(wantsHooks_, ContactHook::CollisionEnter);
}
void Component::OnCollisionStay(const Collision&) {
    if (!hooksKnown_) wantsHooks_ = Without(wantsHooks_, ContactHook::CollisionStay);
}
void Component::OnCollisionExit(const Collision&) {
    if (!hooksKnown_) wantsHooks_ = Without(wantsHooks_, ContactHook::CollisionExit);
}

void Component::FixedUpdate() {
    if (hooksKnown_) return; // an override called the base form
    wantsPhase_ &= static_cast<uint8_t>(~(1u << static_cast<int>(UpdatePhase::FixedUpdate)));
    PlayerLoop::RemoveFromPhase(*this, UpdatePhase::FixedUpdate);
}

void Component::LateUpdate() {
    if (hooksKnown_) return; // an override called the base form
    wantsPhase_ &= static_cast<uint8_t>(~(1u << static_cast<int>(UpdatePhase::LateUpdate)));
    PlayerLoop::RemoveFromPhase(*this, UpdatePhase::LateUpdate);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (owner_ == nullptr || !owner_->activeInHierarchy()) {
        Debug::LogError("Routine couldn't be started because the scene object '" + name() +
                            "' is inactive!",
                        this);
        return {};
    }
    return RoutineScheduler::Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { RoutineScheduler::Stop(handle); }

void Component::StopAllRoutines() { StopOwnRoutines(); }

// OnDisable runs before OnDestroy, and Detach comes last so that both hooks can still reach the
// scene object. A component that never awoke gets no OnDestroy.
void Component::DestroyNow(bool applicationQuitting) {
    Deactivate();
    PlayerLoop::CancelStart(*this);
    if (awoken_) Guarded(*this, [&] { OnDestroy(applicationQuitting); });
    if (owner_ != nullptr) owner_->Detach(this);
}

} // namespace engine
