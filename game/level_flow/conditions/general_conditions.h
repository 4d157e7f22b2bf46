#pragma once
// The general condition kinds a level can place beside the game's own:
//
//   EC_Timer       ended once more than Duration seconds of game time passed since its activation
//   EC_EventCount  ended once Event was raised Target times (DecreaseEvent counts down)
//   EC_IntCompare  ended while an int data asset compares with targetValue by type
//   EC_Trigger     ended once every interaction filter has triggered
//   EC_Spawnable   ended once few enough objects wait in the studio pools
//
// Each reads its state in CheckEnded and changes nothing; the manager
// decides when to ask.

#include <string>
#include <vector>

#include "engine/core/objects/object.h"
#include "game/level_flow/conditions/ending_condition.h"
#include "studio/data/data_assets.h"
#include "studio/events/game_event.h"
#include "studio/interaction/physics_interaction_filter.h"

namespace game {

class EC_Timer : public EndingCondition {
public:
    float Duration = 1.0f;
    float startTime = 0.0f;

    bool CheckEnded() override;
    float GetPercentage() override;
    // Activation restarts the timer, also a manager's re-activation.
    void SetActive(bool active) override;
    float RemainingTime() const { return GetRemainingTime(); }
    float GetRemainingTime() const;

    static void Describe(engine::TypeBuilder<EC_Timer>& t);

private:
    float Elapsed() const;
};

class EC_EventCount : public EndingCondition {
public:
    int Target = 1;
    int current = 0;
    engine::Ref<velmor::GameEvent> Event;
    engine::Ref<velmor::GameEvent> DecreaseEvent;

    bool CheckEnded() override { return current >= Target; }
    float GetPercentage() override { return Ratio(static_cast<float>(current), static_cast<float>(Target)); }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<EC_EventCount>& t);

private:
    void OnRaised(engine::Boxed payload);
    void OnDecreased(engine::Boxed payload);
};

// Any other stored number compares as BiggerEqual.
enum class CompareType : int { Equal = 0, Bigger = 1, Smaller = 2, BiggerEqual = 3, SmallerEqual = 4 };

bool Compare(int value, CompareType type, int target);

class EC_IntCompare : public EndingCondition {
public:
    int targetValue = 0;
    engine::Ref<velmor::IntData> data;
    CompareType type = CompareType::Equal;

    bool CheckEnded() override;
    float GetPercentage() override { return 0.0f; }

    static void Describe(engine::TypeBuilder<EC_IntCompare>& t);
};

class EC_Trigger : public EndingCondition {
public:
    std::vector<engine::Ref<velmor::PhysicsInteractionFilter>> Triggers;

    bool CheckEnded() override;
    float GetPercentage() override;

    static void Describe(engine::TypeBuilder<EC_Trigger>& t);

private:
    int TriggeredCount() const;
};

class EC_Spawnable : public EndingCondition {
public:
    int treshHold = 5;
    bool SpesificPoolable = false;
    std::string PoolableName;
    int initialCount = 0;

    void Start() override;
    bool CheckEnded() override;
    float GetPercentage() override;

    static void Describe(engine::TypeBuilder<EC_Spawnable>& t);

private:
    // -1 without a pool manager.
    int PooledCount() const;
};

void RegisterGeneralConditionTypes();

} // namespace game
