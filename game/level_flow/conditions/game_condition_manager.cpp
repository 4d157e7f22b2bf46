/*
 * Polls the registered conditions and settles the level as completed or failed. Conditions add
 * themselves to one of two lists chosen by their Type; Update passes the success list and then the
 * fail list through CheckFinished, which runs the tests that are due and returns a finished flag
 * with the mean progress. The first list to finish sets IsEnded, and Update does nothing from then
 * on.
 */
#include "game/level_flow/conditions/game_condition_manager.h"

#include <algorithm>

#include "engine/core/loop/time.h"
#include "engine/core/types/type_registry.h"
#include "game/level_flow/conditions/ending_condition.h"

namespace game {

using Manager = GameConditionManager;

void Manager::Initialize() {
    SingletonBehaviour::Initialize();
    IsActive = AutoActivate;
}

std::vector<Manager::EndingConditionTimer>& Manager::ListOf(const game::EndingCondition& condition) {
    // Adding and removing both choose the list from the current Type, so Type must not change
    // while a condition is registered, or removal searches the other list.
    return condition.Type == ConditionType::Fail ? FailConditions : SuccessConditions;
}

void Manager::AssignCondition(game::EndingCondition* condition) {
    if (condition == nullptr) return;
    // Registered at 10.0 s with a cooldown of 0.1, a condition is first tested in a frame later
    // than 10.1 s.
    ListOf(*condition).push_back({condition, engine::Time::time() + condition->CheckCooldown});
}

void Manager::RemoveCondition(game::EndingCondition* condition) {
    if (condition == nullptr) return;
    auto& list = ListOf(*condition);
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->EndingCondition.get() == condition) {
            // The search runs backwards, so the newest matching entry goes. A reverse iterator's
            // base() points one element further on, hence the step by std::next before converting
            // for erase.
            list.erase(std::next(it).base());
            return;
        }
}

void Manager::SetActive(bool active) {
    IsActive = active;
    // Each list is copied for the walk, so a condition that joins or leaves during its callback
    // does not invalidate the loop.
    for (auto* list : {&SuccessConditions, &FailConditions})
        for (const EndingConditionTimer& entry : std::vector<EndingConditionTimer>(*list))
            if (game::EndingCondition* c = entry.EndingCondition.get()) c->GameConditionManagerActivationChanged();
}

std::pair<bool, float> Manager::CheckFinished(std::vector<EndingConditionTimer>& list) {
    // A condition destroyed without being disabled leaves a dead entry.
    std::erase_if(list, [](const EndingConditionTimer& entry) { return !entry.EndingCondition; });
    int count = 0;
    bool important = false;
    float sum = 0.0f;
    const float now = engine::Time::time();
    for (EndingConditionTimer& entry : list) {
        game::EndingCondition& c = *entry.EndingCondition;
        // A latched condition skips both the cooldown and IsEnded, and keeps counting in later
        // frames.
        bool ended = c.IsCompleted;
        if (!ended && now > entry.LastCheckedTime) {
            entry.LastCheckedTime = now + c.CheckCooldown;
            ended = c.IsEnded();
        }
        if (ended) {
            ++count;
            important = important || c.Importance == ConditionImportance::Important;
        }
        // Progress is read every frame, also between due tests, and after the test, so a condition
        // that has just ended reports its completed value.
        sum += c.GetPercentage();
    }
    // One ended Important condition finishes the list whatever the others report, with progress
    // set to full.
    if (important) return {true, 1.0f};
    const auto entries = static_cast<int>(list.size());
    // Two ended conditions at 1.0 and an open one at 0.4 give {false, 0.8}. With no entries the
    // counts match and the result is {true, 0}, so Update turns away an empty list before calling.
    return {count == entries, entries == 0 ? 0.0f : sum / static_cast<float>(entries)};
}

void Manager::Update() {
    if (IsEnded || !IsActive) return;
    if (SuccessConditions.empty()) return;
    // Success is examined first and returns when finished, so it wins if both lists would finish
    // in the same frame.
    const auto [finished, p] = CheckFinished(SuccessConditions);
    IsCompleted = finished;
    SuccessPercantage = p;
    if (finished) {
        // The decision is stored before the events go out, so their handlers already see the final
        // flags.
        IsEnded = true;
        OnComplete.Invoke();
        if (velmor::GameEvent* event = CompleteEvent.get()) event->Raise();
        return;
    }
    // Cleared first, so the value reads 0 when there is no fail list.
    FailPercantage = 0.0f;
    if (FailConditions.empty()) return;
    const auto [failed, q] = CheckFinished(FailConditions);
    IsFailed = failed;
    FailPercantage = q;
    if (!failed) return;
    IsEnded = true;
    OnFail.Invoke();
    if (velmor::GameEvent* event = FailEvent.get()) event->Raise();
}

void Manager::EndingConditionTimer::Describe(engine::TypeBuilder<EndingConditionTimer>& t) {
    t.Field<&EndingConditionTimer::EndingCondition>("EndingCondition")
        .Field<&EndingConditionTimer::LastCheckedTime>("LastCheckedTime");
}

void Manager::Describe(engine::TypeBuilder<Manager>& t) {
    t.Base<velmor::SingletonBehaviour<Manager>>()
        .Field<&Manager::CompleteEvent>("CompleteEvent")
        .Field<&Manager::FailEvent>("FailEvent")
        .Field<&Manager::OnComplete>("OnComplete")
        .Field<&Manager::OnFail>("OnFail")
        .Field<&Manager::AutoActivate>("AutoActivate");
}

void RegisterGameConditionManagerTypes() {
    engine::RegisterType<Manager::EndingConditionTimer>("GameConditionManager.EndingConditionTimer");
    engine::RegisterType<Manager>();
}

} // namespace game
