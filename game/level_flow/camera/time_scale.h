#pragma once
// Slowing the game down and back:
//
//   toggler->Slowmo(true);    // time scale 0.25; the physics step stays
//   SetTimeScale task         // time scale := TimeScale, physics step := TimeScale x 0.02 s
//
// The task keeps the step in proportion, so the simulation takes as many
// steps per game second at any speed. It ends at once, so what follows it
// in the graph runs; with ResetOnStop it puts the normal speed back when its
// graph stops (seen at the next frame) or goes, or when the game mode stops
// or finalizes, whichever comes first.

#include <memory>

#include "engine/core/loop/routine.h"
#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"
#include "engine/graph/blackboard_param.h"
#include "engine/graph/graph_task.h"

namespace game {

class GameModeStopWatch;

class SlowmoToggler : public engine::Component {
public:
    static constexpr float kSlowTimeScale = 0.25f;

    void Slowmo(bool slow);

    static void Describe(engine::TypeBuilder<SlowmoToggler>& t);
};

class SetTimeScale : public engine::ActionTask {
public:
    static constexpr float kNormalFixedStep = 0.02f;

    engine::BlackboardParam<float> TimeScale{1.0f};
    bool ResetOnStop = false;

    SetTimeScale();
    ~SetTimeScale() override;
    // The normal speed back, once per execute that asked for it.
    void ResetTimeScale();
    bool IsResetPending() const { return resetPending_; }

    static void Describe(engine::TypeBuilder<SetTimeScale>& t);

protected:
    void OnExecute() override;
    void OnStop() override;

private:
    void WatchForTheStop();

    bool resetPending_ = false;
    engine::RoutineHandle graphWatch_;
    std::unique_ptr<GameModeStopWatch> gameModeWatch_;
};

void RegisterTimeScaleTypes();

} // namespace game
