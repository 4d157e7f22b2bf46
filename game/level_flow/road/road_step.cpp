/*
 * Joins a step to its delegation and its arming signals, and leaves them again on destruction. A
 * signal sets the armed flag; when the delegation begins, that flag and the gate decide between
 * Run() and an immediate release. running_ is true only while a run is in progress, so Finish,
 * cancellation and destruction cannot end the same run twice.
 */
#include "game/level_flow/road/road_step.h"

#include "engine/core/diagnostics/debug.h"

namespace game {

void RoadStep::Awake() { Listen(true); }

void RoadStep::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    if (running_) {
        // Cleared before the hook, so a Finish() called from inside OnAbandoned() returns without
        // releasing the delegation.
        running_ = false;
        OnAbandoned();
    }
    Listen(false);
}

void RoadStep::Listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    if (on) {
        joined_ = Delegation;
        armers_ = ArmedBy;
        if (joined_.get() == nullptr) engine::Debug::LogError("Road step " + name() + ": no Delegation; it never runs.", this);
    }
    const kestrun::Action<> arm(this, &RoadStep::Arm);
    for (const auto& signal : armers_)
        if (signal.get() != nullptr) on ? signal->Register(arm) : signal->Unregister(arm);
    if (auto* delegation = joined_.get()) on ? delegation->Register(this) : delegation->Unregister(this);
}

bool RoadStep::GateOpen() const {
    if (Gate.get() == nullptr) return true;
    const auto variable = Gate->GetGlobal(GateBoard.get());
    return variable != nullptr && variable->Value();
}

void RoadStep::OnDelegationBegin() {
    const bool run = IsArmed() && GateOpen();
    // Spent whether or not the step runs: a signal met by a closed gate does not carry over to the
    // next begin.
    armed_ = false;
    if (!run) {
        if (auto* delegation = joined_.get()) delegation->UpdateDelegation(this, true);
        return;
    }
    // Must precede Run(): the base Run() finishes at once, and Finish() releases nothing while
    // this is false.
    running_ = true;
    // An empty slot passes silently; a step with work says it is on the road.
    if (TypeName() != "RoadStep") engine::Debug::Log("Road: " + name(), this);
    Run();
}

void RoadStep::OnDelegationCancelled() {
    if (!running_) return;
    running_ = false;
    OnAbandoned();
}

void RoadStep::Run() { Finish(); }

void RoadStep::Finish() {
    if (!running_) return;
    running_ = false;
    if (auto* delegation = joined_.get()) delegation->UpdateDelegation(this, true);
}

void RoadStep::Describe(engine::TypeBuilder<RoadStep>& t) {
    t.Base<engine::Component>()
        .Field<&RoadStep::Delegation>("Delegation")
        .Field<&RoadStep::ArmedBy>("ArmedBy")
        .Field<&RoadStep::GateBoard>("GateBoard")
        .Field<&RoadStep::Gate>("Gate");
}

} // namespace game
