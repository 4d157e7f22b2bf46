#include "framework/animation/windows/slow_motion_window_state.h"

namespace kestrun {

// Every record captures before any start runs (the frame resolves all first).
void AnimationWindowEventSlowMoState::ResolveRecord(size_t record) {
    if (record >= setups_.size()) return;
    Setup& setup = setups_[record];
    setup.SpeedMultiplier.Get(VariableBlackboard());
    setup.PlayData.Get(VariableBlackboard());
    if (const std::shared_ptr<KinoraPlayData> playData = setup.PlayData.Value()) setup.UnmodifiedSpeed = playData->Speed;
}

void AnimationWindowEventSlowMoState::RecordStart(size_t record) {
    if (record >= setups_.size()) return;
    const Setup& setup = setups_[record];
    if (const std::shared_ptr<KinoraPlayData> playData = setup.PlayData.Value())
        playData->Speed = setup.UnmodifiedSpeed * setup.SpeedMultiplier.Value();
}

void AnimationWindowEventSlowMoState::RecordEnd(size_t record) {
    if (record >= setups_.size()) return;
    const Setup& setup = setups_[record];
    if (const std::shared_ptr<KinoraPlayData> playData = setup.PlayData.Value()) playData->Speed = setup.UnmodifiedSpeed;
}

void AnimationWindowEventSlowMoState::Setup::Describe(engine::TypeBuilder<Setup>& t) {
    t.Field<&Setup::SpeedMultiplier>("SpeedMultiplier")
        .Field<&Setup::PlayData>("PlayData")
        .Field<&Setup::GenericKey>("GenericKey")
        .Field<&Setup::UnmodifiedSpeed>("UnmodifiedSpeed");
    t.info().name = t.info().fullName = "AnimationWindowEventSlowMoState.Setup";
}

void AnimationWindowEventSlowMoState::Describe(engine::TypeBuilder<AnimationWindowEventSlowMoState>& t) {
    t.Base<AnimationWindowState>().Field<&AnimationWindowEventSlowMoState::setups_>("_setups",
                                                                                  engine::FieldAccess::Private);
}

} // namespace kestrun
