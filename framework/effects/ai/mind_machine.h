#pragma once
// The mind of an AI: a machine of four authored states (idle, quest,
// hostile, feared) that moves on its conditions component's decisions.
// From any state, tested in this order, the first true decision wins:
//
//   DecideIdle -> _idle, DecideHostile -> _hostile, DecideFeared -> _feared, DecideQuest -> _quest
//
// A decision for the current state changes nothing and ends the test.
// The machine starts in idle at every enter.

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/core/machines/state_machine_component.h"
#include "framework/effects/ai/mind_conditions.h"
#include "framework/fields/states/state_field.h"

namespace kestrun {

class AIQuestHostilityFearedFSM : public StateMachineComponent {
public:
    void ValidateOrGetStates() override;
    void Initialize(IScriptableObjectPool* pool) override;

    bool DecideIdle() { return Ask(&AIQuestHostilityFearedConditions::DecideIdle); }
    bool DecideHostile() { return Ask(&AIQuestHostilityFearedConditions::DecideHostile); }
    bool DecideFeared() { return Ask(&AIQuestHostilityFearedConditions::DecideFeared); }
    bool DecideQuest() { return Ask(&AIQuestHostilityFearedConditions::DecideQuest); }

    static void Describe(engine::TypeBuilder<AIQuestHostilityFearedFSM>& t);

protected:
    void OnInitializeWithData(ActorStateMachineData* data) override;
    void OnAnyMainEnter() override;
    void OnAnyMainExit() override;

private:
    // No conditions component decides nothing: the mind stays where it is.
    bool Ask(bool (AIQuestHostilityFearedConditions::*decide)()) {
        AIQuestHostilityFearedConditions* conditions = conditions_.get();
        return conditions != nullptr && (conditions->*decide)();
    }

    StateField idle_, quest_, hostile_, feared_;
    engine::Ref<AIQuestHostilityFearedConditions> conditions_;
};

} // namespace kestrun
