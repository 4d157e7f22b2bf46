#pragma once
// The machine demo's one class (content/machine_demo/): a transition asset
// that passes once its from-state has been in for a while. The framework's
// transition assets pass always or when primed from code, and no state
// asset finishes by itself, so without this an authored machine of assets
// could not change by time alone.

#include "engine/core/types/type_builder.h"
#include "framework/actors/core/machines/actor_state_transition.h"

namespace game {

// Passes at the first evaluation at least "_seconds" (scaled time) after
// its clone was checked out, that is after its from-state was entered.
class TimeInStateTransition : public kestrun::ActorStateTransition {
public:
    void SetSeconds(float seconds) { seconds_ = seconds; }
    float Seconds() const { return seconds_; }

    static void Describe(engine::TypeBuilder<TimeInStateTransition>& t);

protected:
    void OnStart() override;
    bool OnEvaluate(kestrun::IMainBehaviour* main) override;

private:
    float seconds_ = 1.0f;
    float startedAt_ = 0.0f;
};

void RegisterMachineDemoTypes();

} // namespace game
