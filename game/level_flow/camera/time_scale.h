#pragma once
// Slowing the game down and back:
//
//   toggler->Slowmo(true);    // time scale 0.25; the physics step stays
//   SetTimeScale task         // time scale := TimeScale, physics step := TimeScale x 0.02 s
//
// The task keeps the step in proportion, so the simulation takes as many
// steps per game second at any speed. A task that ends is never stopped by
// its graph, so with ResetOnStop it stays running until stopped, and
// the stop puts the normal speed back.

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"
#include "engine/graph/blackboard_param.h"
#include "engine/graph/graph_task.h"

namespace game {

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

    static void Describe(engine::TypeBuilder<SetTimeScale>& t);

protected:
    void OnExecute() override;
    void OnStop() override;
};

void RegisterTimeScaleTypes();

} // namespace game
