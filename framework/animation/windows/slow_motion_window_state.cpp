/*
 * Scales a play data's Speed at a window's start and restores it at the end. Both writes start
 * from UnmodifiedSpeed, captured in ResolveRecord, so they set absolute values and may safely
 * repeat.
 */
#include "framework/animation/windows/slow_motion_window_state.h"

namespace kestrun {

// Every record captures before any start runs (the frame resolves all first).
void AnimationWindowEventSlowMoState::ResolveRecord(size_t record) {
    Setup* setup = Record(record);
    if (setup == nullptr) return;
    setup->SpeedMultiplier.Get(VariableBlackboard());
    setup->PlayData.Get(VariableBlackboard());
    // Without play data the earlier UnmodifiedSpeed stays, but start and end then write nothing
    // either.
    if (const std::shared_ptr<KinoraPlayData> playData = setup->PlayData.Value()) setup->UnmodifiedSpeed = playData->Speed;
}

// Multiplies the captured speed, not the current one, so a second start does not compound: 1.5 x
// 0.2 gives 0.3 again, not 0.06.
void AnimationWindowEventSlowMoState::RecordStart(size_t record) {
    const Setup* setup = Record(record);
    if (setup == nullptr) return;
    if (const std::shared_ptr<KinoraPlayData> playData = setup->PlayData.Value())
        playData->Speed = setup->UnmodifiedSpeed * setup->SpeedMultiplier.Value();
}

// Also serves as the exit step, so it can run with no window started. A Speed set by other code
// since the capture is overwritten.
void AnimationWindowEventSlowMoState::RecordEnd(size_t record) {
    const Setup* setup = Record(record);
    if (setup == nullptr) return;
    if (const std::shared_ptr<KinoraPlayData> playData = setup->PlayData.Value()) playData->Speed = setup->UnmodifiedSpeed;
}

void SlowMoWindowSetup::Describe(engine::TypeBuilder<SlowMoWindowSetup>& t) {
    using Setup = SlowMoWindowSetup;
    t.Field<&Setup::SpeedMultiplier>("SpeedMultiplier")
        .Field<&Setup::PlayData>("PlayData")
        .Field<&Setup::GenericKey>("GenericKey")
        .Field<&Setup::UnmodifiedSpeed>("UnmodifiedSpeed");
    t.info().name = t.info().fullName = "AnimationWindowEventSlowMoState.Setup";
}

void AnimationWindowEventSlowMoState::Describe(engine::TypeBuilder<AnimationWindowEventSlowMoState>& t) {
    t.Base<AnimationWindowRecords<SlowMoWindowSetup, WindowRecordKind::Shared>>();
}

} // namespace kestrun
