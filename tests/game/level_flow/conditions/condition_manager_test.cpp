// The condition manager: registration, cooldowns, the finish rules of a
// list, success before fail, and a decision raised once.

#include <gtest/gtest.h>

#include "condition_world.h"
#include "engine/core/diagnostics/debug.h"
#include "game/level_flow/conditions/condition_listeners.h"

namespace game {
namespace {

using test_support::Frames;
using test_support::ScriptedCondition;
using Entry = GameConditionManager::EndingConditionTimer;

// GoogleTest builds a new fixture for each test, so every test starts with its own manager, events
// and counters. Tests then add conditions, step frames and read the counters; conditions reach the
// manager's lists only after a frame has run.
struct ConditionManager : test_support::ConditionWorld, ::testing::Test {};

TEST_F(ConditionManager, ConditionsJoinTheirListAtFirstFrameStartWithTheCooldownAhead) {
    auto* success = Add("S");
    auto* failure = Add("F", ConditionType::Fail);
    // Setting the cooldown after Add still counts, because the entry is made in the first frame.
    // Its first check time is therefore the time of that frame plus 0.5, not the time of Add.
    success->CheckCooldown = 0.5f;
    EXPECT_TRUE(manager->SuccessConditions.empty()) << "not before the first-frame start";
    Frames(1);
    ASSERT_EQ(manager->SuccessConditions.size(), 1u);
    ASSERT_EQ(manager->FailConditions.size(), 1u);
    EXPECT_EQ(manager->SuccessConditions[0].EndingCondition.get(), success);
    EXPECT_FLOAT_EQ(manager->SuccessConditions[0].LastCheckedTime, engine::Time::time() + 0.5f);
    EXPECT_EQ(manager->FailConditions[0].EndingCondition.get(), failure);
    EXPECT_TRUE(success->SelfActive);
}

// Each row: conditions already completed, ending now, important, next check
// time relative to now; the list's answer and how many own tests ran.
struct FinishCase {
    const char* name;
    struct Item {
        bool completed, endsNow, important;
        // Offset in seconds from the current time: -1 means the check is due, 0 means due exactly
        // now, and a positive value lies in the future.
        float nextCheck;
        float percentage;
    };
    std::vector<Item> items;
    bool finished;
    float percentage;
    // Total of CheckEnded calls over all items of the row, which shows whether a completed or
    // cooling condition was left alone.
    int checks;
};

TEST_F(ConditionManager, CheckFinishedCaseTable) {
    // The expected progress is the average over the list unless an important condition has ended.
    // With 0.5 and 0.1 it is 0.6 / 2 = 0.3. In the row with a completed important item and one at
    // 0.3 the average would be 0.65, yet 1.0 is reported. The row with two checks shows that the
    // walk goes on past an important condition that has just ended.
    const std::vector<FinishCase> cases = {
        {"all normal completed", {{true, false, false, -1, 0}, {true, false, false, -1, 0}}, true, 1.0f, 0},
        {"one normal still open", {{true, false, false, -1, 0}, {false, false, false, -1, 0}}, false, 0.5f, 1},
        {"an open one ends at its check", {{true, false, false, -1, 0}, {false, true, false, -1, 0}}, true, 1.0f, 1},
        {"the check waits strictly past the next check time", {{false, true, false, 0, 0.25f}}, false, 0.25f, 0},
        {"an important one finishes the list", {{false, true, true, -1, 0}, {false, false, false, -1, 0}}, true,
         1.0f, 2},
        {"a completed important one too", {{true, false, true, 1, 0}, {false, false, false, 1, 0.3f}}, true, 1.0f, 0},
        {"progress is summed unchecked", {{false, false, false, 5, 0.5f}, {false, false, false, 5, 0.1f}}, false,
         0.3f, 0},
    };
    // This frame runs before any condition exists. No frame runs inside the loop, so the
    // conditions made there never register themselves and only the hand-built list is judged.
    Frames(1);
    for (const FinishCase& row : cases) {
        std::vector<Entry> list;
        std::vector<ScriptedCondition*> made;
        for (const auto& item : row.items) {
            auto* c = Add(row.name, ConditionType::Success, item.important ? ConditionImportance::Important
                                                                          : ConditionImportance::Normal);
            // The first-frame start would normally set this flag. It is set by hand here because
            // that start does not run for these conditions.
            c->SelfActive = true;
            c->IsCompleted = item.completed;
            c->ends = item.endsNow;
            c->percentage = item.percentage;
            list.push_back({c, engine::Time::time() + item.nextCheck});
            made.push_back(c);
        }
        const auto [finished, percentage] = manager->CheckFinished(list);
        // Each condition is new for its row, so its counter holds just the calls made by this one
        // CheckFinished.
        int checks = 0;
        for (auto* c : made) checks += c->checks;
        EXPECT_EQ(finished, row.finished) << row.name;
        EXPECT_FLOAT_EQ(percentage, row.percentage) << row.name;
        EXPECT_EQ(checks, row.checks) << row.name;
        for (auto* c : made) engine::Object::DestroyImmediate(c->sceneObject());
    }
}

TEST_F(ConditionManager, AConditionEndedBeforeItsFirstCheckIsSeenOnceTheCooldownPassed) {
    auto* c = Add("S");
    c->ends = true;
    Frames(1);
    const float registered = engine::Time::time();
    // The loop condition mirrors the manager's strict comparison: while the time is equal to or
    // below the end of the cooldown, no event may have been raised. The expectation sits before
    // the step, so it is not applied to the frame that crosses the limit.
    while (engine::Time::time() <= registered + c->CheckCooldown) {
        EXPECT_EQ(*completes, 0);
        Frames(1);
    }
    // One more frame is allowed after the limit is crossed, so the test does not depend on which
    // of the two frames raises the event.
    Frames(1);
    EXPECT_EQ(*completes, 1);
}

TEST_F(ConditionManager, TwoNormalConditionsWinAtTheFirstCheckAfterTheSecondEnds) {
    auto* a = Add("A");
    auto* b = Add("B");
    Frames(1);
    a->ends = true;
    // Twelve frames of 1/60 s are 0.2 s, enough for the first condition's check to come round. One
    // of two conditions is then complete, so progress is (1 + 0) / 2 = 0.5.
    Frames(12);
    EXPECT_EQ(*completes, 0);
    EXPECT_FLOAT_EQ(manager->SuccessPercantage, 0.5f);
    b->ends = true;
    // Seven frames are about 0.117 s. The second condition has been checked before without ending,
    // so this also relies on its check being repeated after each cooldown.
    Frames(7);
    EXPECT_EQ(*completes, 1);
    EXPECT_TRUE(manager->IsCompleted);
    EXPECT_TRUE(manager->IsEnded);
}

TEST_F(ConditionManager, AnImportantConditionWinsAloneWithFullProgress) {
    // This condition never ends. A plain average would stop at 0.5, so the expected 1.0 shows that
    // the important condition overrides it.
    Add("Open");
    auto* important = Add("Important", ConditionType::Success, ConditionImportance::Important);
    Frames(1);
    important->ends = true;
    Frames(7);
    EXPECT_EQ(*completes, 1);
    EXPECT_FLOAT_EQ(manager->SuccessPercantage, 1.0f);
}

TEST_F(ConditionManager, SuccessIsDecidedBeforeFailInTheSameFrameAndOnlyOnce) {
    auto* s = Add("S");
    auto* f = Add("F", ConditionType::Fail);
    Frames(1);
    // Both conditions registered in the same frame with the same default cooldown, so their checks
    // fall due together and only the order of the two lists decides the result.
    s->ends = true;
    f->ends = true;
    Frames(10);
    EXPECT_EQ(*completes, 1);
    EXPECT_EQ(*fails, 0);
    EXPECT_EQ(f->checks, 0) << "the fail list is not walked once the level is won";
    // The success condition still answers true here, so a manager that went on deciding would
    // raise the event a second time.
    Frames(10);
    EXPECT_EQ(*completes, 1);
}

TEST_F(ConditionManager, NoSuccessConditionsNeverDecidesWhateverTheFailConditionsDo) {
    auto* f = Add("F", ConditionType::Fail);
    // The fail condition would end at its first check, but the check never comes. An empty success
    // list is not taken as finished, and it also keeps the fail list from being walked.
    f->ends = true;
    Frames(20);
    EXPECT_EQ(*fails, 0);
    EXPECT_EQ(*completes, 0);
    EXPECT_EQ(f->checks, 0);
}

TEST_F(ConditionManager, ALostLevelRaisesFailOnceAndNothingAfter) {
    auto* s = Add("S");
    auto* f = Add("F", ConditionType::Fail);
    Frames(1);
    f->ends = true;
    Frames(10);
    EXPECT_EQ(*fails, 1);
    EXPECT_TRUE(manager->IsFailed);
    // Ending the success condition after the loss shows that the first decision stands: neither
    // counter moves in the next ten frames.
    s->ends = true;
    Frames(10);
    EXPECT_EQ(*completes, 0);
    EXPECT_EQ(*fails, 1);
}

TEST_F(ConditionManager, AnInactiveManagerDecidesNothing) {
    auto* s = Add("S");
    s->ends = true;
    // The condition has to register before the manager is switched off; otherwise the missing
    // checks could simply come from an empty list.
    Frames(1);
    manager->SetActive(false);
    Frames(10);
    EXPECT_EQ(*completes, 0);
    EXPECT_EQ(s->checks, 0) << "an inactive condition is never tested";
    // The entry survives the inactive time, so the condition wins without being added again.
    manager->SetActive(true);
    Frames(10);
    EXPECT_EQ(*completes, 1);
}

TEST_F(ConditionManager, ADisabledConditionLeavesForGoodAndTheRestCanFinish) {
    auto* done = Add("Done");
    auto* open = Add("Open");
    done->ends = true;
    Frames(1);
    // The entry leaves the list during this call, since the size is read before another frame
    // runs. With the open condition gone, the finished one is the whole list and 1 / 1 wins the
    // level.
    open->sceneObject()->SetActive(false);
    EXPECT_EQ(manager->SuccessConditions.size(), 1u);
    Frames(10);
    EXPECT_EQ(*completes, 1);
    open->sceneObject()->SetActive(true);
    EXPECT_EQ(manager->SuccessConditions.size(), 1u) << "re-enabling does not register again";
}

TEST_F(ConditionManager, ADisabledConditionWithoutAManagerDoesNothing) {
    auto* c = Add("S");
    Frames(1);
    // The manager goes first, so the condition finds no list to leave when it is disabled. The
    // fixture's raw manager pointer must not be used after this line.
    engine::Object::DestroyImmediate(manager->sceneObject());
    c->sceneObject()->SetActive(false);
    EXPECT_FALSE(c->IsActive());
}

TEST_F(ConditionManager, RemoveTakesTheLastEntryOfThatCondition) {
    auto* a = Add("A");
    auto* b = Add("B");
    Frames(1);
    // Assigning does not reject duplicates: the list becomes A, B, A. The first removal takes the
    // entry at the end and leaves A, B, so the order of the others is kept.
    manager->AssignCondition(a);
    manager->RemoveCondition(a);
    ASSERT_EQ(manager->SuccessConditions.size(), 2u);
    EXPECT_EQ(manager->SuccessConditions[0].EndingCondition.get(), a);
    EXPECT_EQ(manager->SuccessConditions[1].EndingCondition.get(), b);
    manager->RemoveCondition(a);
    // The call before this one removed the last entry of A. This one finds nothing to remove and
    // leaves B in place.
    manager->RemoveCondition(a);
    EXPECT_EQ(manager->SuccessConditions.size(), 1u);
}

// --- listeners

TEST_F(ConditionManager, ListenersAreToldOncePerConditionAndTheTotalOnTheLast) {
    auto* a = Add("A");
    auto* b = Add("B");
    auto* object = engine::SceneObject::Create("Listener");
    // The listener stays inactive until its conditions and its callback are set, so it first
    // becomes active with complete data.
    object->SetActive(false);
    auto* listener = object->AddComponent<ECListener_EngineEvent>();
    listener->EndingCondition = {a, b};
    int totals = 0;
    listener->Event.AddListener([&totals] { ++totals; });
    object->SetActive(true);
    Frames(1);
    // The capture starts after the registration frame, so the exact list below holds only what the
    // completions log.
    engine::LogCapture log;
    a->ends = true;
    Frames(12);
    EXPECT_EQ(totals, 0);
    EXPECT_EQ(listener->totalCompleted, 1);
    b->ends = true;
    Frames(12);
    EXPECT_EQ(totals, 1);
    // The first condition yields two lines. The second yields the same two and then one more for
    // the total, which gives five in this order.
    EXPECT_EQ(log.Texts(engine::LogLevel::Info),
              (std::vector<std::string>{"Listeners Invoked", "Condition completed : Listener", "Listeners Invoked",
                                        "Condition completed : Listener", "Condition completed : Listener"}));
    // Both conditions stay completed during these frames, so the unchanged counts show that a
    // completion is not reported again.
    Frames(12);
    EXPECT_EQ(totals, 1);
    EXPECT_EQ(listener->totalCompleted, 2);
}

} // namespace
} // namespace game
