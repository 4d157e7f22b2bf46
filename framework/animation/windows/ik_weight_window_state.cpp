/*
 * Moves an IK solver's position weight along a curve while an animation window is in progress. On
 * enter, ResolveRecord captures the solver's present weight and LateCapture looks up the window to
 * measure against. RecordStart and RecordEnd write the two ends of the curve and toggle InEvent,
 * the flag that tells OnUpdate which records to follow in between. The update listener drives
 * OnUpdate and is registered from AfterEnter until AfterExit. Leaving the state clears InEvent and
 * can put the captured weight back.
 */
#include "framework/animation/windows/ik_weight_window_state.h"

#include "engine/math/mathf.h"
#include "framework/foundation/extensions/k_math.h"

namespace kestrun {

AnimationWindowEventIKWeightState::AnimationWindowEventIKWeightState() {
    // Binds the callback to this very object, once; AfterEnter and AfterExit then only switch its
    // registration on and off.
    updateListener_.onInvoked = Action<>(this, &AnimationWindowEventIKWeightState::OnUpdate);
}

// The curve's output is clamped, not its input, so an overshooting curve cannot pass the target.
// With a default of 0.2, a target of 1 and a curve value of 0.5 the result is 0.2 + 0.8 x 0.5 =
// 0.6; a curve value of 1.3 counts as 1 and gives 1.
float IKWeightWindowSetup::WeightAt(float blend) const {
    const float from = UseTargetBased() ? DefaultPositionWeight : StartPositionWeight;
    const float to = UseTargetBased() ? TargetPositionWeight : EndPositionWeight;
    return from + (to - from) * engine::Mathf::Clamp01(Curve.Evaluate(blend));
}

void AnimationWindowEventIKWeightState::SetWeight(const RefSetup& setup, float weight) {
    // Without a solver the write is dropped, so callers need no check of their own.
    if (engine::IKSolver* solver = setup.IK.Value().get()) solver->IKPositionWeight = weight;
}

// Every record captures its weight before any start runs.
void AnimationWindowEventIKWeightState::ResolveRecord(size_t record) {
    if (record >= Records().size()) return;
    RefSetup& setup = Records()[record];
    setup.IK.Get(VariableBlackboard());
    // With SetToDefaultOnExit off, a finished blend to 1 leaves the solver at 1. If nothing else
    // moves it, the next enter captures 1 here and the target mode blends from 1 to 1. Without a
    // solver the field keeps its earlier value.
    if (const engine::IKSolver* solver = setup.IK.Value().get()) setup.DefaultPositionWeight = solver->IKPositionWeight;
    setup.PlayData.Get(VariableBlackboard());
}

// The progress is measured against the key's first window.
void AnimationWindowEventIKWeightState::LateCapture(size_t record) {
    RefSetup& setup = Records()[record];
    // Cleared first, so that a failed lookup leaves no window from an earlier enter to be
    // followed.
    setup.EventWindow.reset();
    const std::shared_ptr<KinoraPlayData> playData = setup.PlayData.Value();
    const EventWindowList* windows = playData ? playData->EventWindows().Find(setup.GenericKey.get()) : nullptr;
    if (windows != nullptr && !windows->empty()) setup.EventWindow = windows->front();
}

void AnimationWindowEventIKWeightState::AfterEnter() { updateListener_.RegisterTry(UpdateBehaviour()); }

void AnimationWindowEventIKWeightState::RecordStart(size_t record) {
    if (record >= Records().size()) return;
    RefSetup& setup = Records()[record];
    setup.InEvent = true;
    SetWeight(setup, setup.WeightAt(0.0f));
}

void AnimationWindowEventIKWeightState::RecordEnd(size_t record) {
    if (record >= Records().size()) return;
    RefSetup& setup = Records()[record];
    // Lowered so that the next OnUpdate does not overwrite the end weight written below.
    setup.InEvent = false;
    SetWeight(setup, setup.WeightAt(1.0f));
}

void AnimationWindowEventIKWeightState::OnUpdate() {
    for (const auto& group : Groups())
        for (size_t record : group.second) {
            const RefSetup* found = Record(record);
            // Records outside a window are skipped, which leaves their solver's weight free for
            // other writers.
            if (found == nullptr || !found->InEvent) continue;
            const RefSetup& setup = *found;
            // Put in a window by another record's play data, it may have no
            // window or no playing state of its own: nothing to follow.
            const std::shared_ptr<AnimationEventWindow> window = setup.EventWindow.lock();
            const std::shared_ptr<KinoraPlayData> playData = setup.PlayData.Value();
            const engine::AnimationState* prime = playData ? playData->PrimeState() : nullptr;
            if (!window || prime == nullptr) continue;
            // Progress outside 0 to 1 reaches the curve as it is; only the curve's result is
            // clamped, in WeightAt.
            const float progress = KMath::GetPercentage(window->Start(), window->End(), prime->normalizedTime());
            SetWeight(setup, setup.WeightAt(progress));
        }
}

// Covers leaving in the middle of a window: following stops, and the weight either returns to the
// captured value or stays at the last one written. The captured weight is restored in both modes,
// though only the target mode blends from it.
void AnimationWindowEventIKWeightState::ExitBeforeRemoval(size_t record) {
    RefSetup& setup = Records()[record];
    setup.InEvent = false;
    if (setup.SetToDefaultOnExit) SetWeight(setup, setup.DefaultPositionWeight);
}

void AnimationWindowEventIKWeightState::AfterExit() { updateListener_.UnregisterTry(); }

void IKWeightWindowSetup::Describe(engine::TypeBuilder<IKWeightWindowSetup>& t) {
    using RefSetup = IKWeightWindowSetup;
    // EventWindow is not described; LateCapture looks it up anew.
    t.Field<&RefSetup::GenericKey>("GenericKey")
        .Field<&RefSetup::IK>("IK")
        .Field<&RefSetup::Curve>("Curve")
        .Field<&RefSetup::StartPositionWeight>("StartPositionWeight")
        .Field<&RefSetup::EndPositionWeight>("EndPositionWeight")
        .Field<&RefSetup::UsedMode>("UsedMode")
        .Field<&RefSetup::SetToDefaultOnExit>("SetToDefaultOnExit")
        .Field<&RefSetup::TargetPositionWeight>("TargetPositionWeight")
        .Field<&RefSetup::DefaultPositionWeight>("DefaultPositionWeight")
        .Field<&RefSetup::PlayData>("PlayData")
        .RuntimeField<&RefSetup::InEvent>("InEvent");
    t.info().name = t.info().fullName = "AnimationWindowEventIKWeightState.RefSetup";
}

void AnimationWindowEventIKWeightState::Describe(engine::TypeBuilder<AnimationWindowEventIKWeightState>& t) {
    t.Base<AnimationWindowRecords<IKWeightWindowSetup, WindowRecordKind::Shared>>();
}

} // namespace kestrun
