#pragma once
// The road's first step in the main scene: the application's wait on the
// SDK initialisation (flow/delegations/InitializeSDKs) is held until the
// start-up runner, started by StartUp() before the scene loaded, has ended.
// On the desktop every process has finished by then, so it passes at once;
// on a phone the first level waits for the processes.
//
//   {"type": "StartUpStep", "fields": {"Delegation": "flow/delegations/InitializeSDKs"}}

#include "engine/core/types/type_builder.h"
#include "game/level_flow/road/road_step.h"

namespace game {

class StartUpStep : public RoadStep {
public:
    void Update() override;

    static void Describe(engine::TypeBuilder<StartUpStep>& t);

protected:
    void Run() override;
};

} // namespace game
