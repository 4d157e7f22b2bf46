#pragma once
// The one condition manager of a level scene: keeps the registered success
// and fail conditions and decides the level once.
//
//   each frame, while active and undecided, with a success list:
//     success list finished -> OnComplete, CompleteEvent, decided
//     else, with a fail list: fail list finished -> OnFail, FailEvent, decided
//
// A list finishes when all its conditions have ended (latched, in any frames)
// or one Important condition has. Each condition's own test runs only once
// the game time is strictly past its entry's LastCheckedTime, which holds the
// next allowed check time (registration time + CheckCooldown at first).
// No success list never decides; no fail list never fails.

#include <utility>
#include <vector>

#include "engine/core/types/inspector_event.h"
#include "engine/core/objects/object.h"
#include "studio/events/game_event.h"
#include "studio/scene/singleton_behaviour.h"

namespace game {

class EndingCondition;

class GameConditionManager : public velmor::SingletonBehaviour<GameConditionManager> {
public:
    struct EndingConditionTimer {
        engine::Ref<game::EndingCondition> EndingCondition;
        float LastCheckedTime = 0.0f;

        static void Describe(engine::TypeBuilder<EndingConditionTimer>& t);
    };

    std::vector<EndingConditionTimer> SuccessConditions;
    std::vector<EndingConditionTimer> FailConditions;
    engine::Ref<velmor::GameEvent> CompleteEvent;
    engine::Ref<velmor::GameEvent> FailEvent;
    engine::InspectorEvent<> OnComplete;
    engine::InspectorEvent<> OnFail;
    bool AutoActivate = true;
    float SuccessPercantage = 0.0f;
    float FailPercantage = 0.0f;
    bool IsCompleted = false;
    bool IsFailed = false;
    bool IsEnded = false;
    bool IsActive = false;

    void Initialize() override;
    void AssignCondition(game::EndingCondition* condition);
    void RemoveCondition(game::EndingCondition* condition);
    void SetActive(bool active);
    std::pair<bool, float> CheckFinished(std::vector<EndingConditionTimer>& list);

    void Update() override;

    static void Describe(engine::TypeBuilder<GameConditionManager>& t);

private:
    std::vector<EndingConditionTimer>& ListOf(const game::EndingCondition& condition);
};

void RegisterGameConditionManagerTypes();

} // namespace game
