// The general condition kinds: timer, event count, int compare, trigger,
// spawnable and the authored-target condition with its stored form.

#include <gtest/gtest.h>

#include <algorithm>

#include "condition_world.h"
#include "engine/core/diagnostics/debug.h"
#include "game/level_flow/conditions/condition_target.h"
#include "game/level_flow/conditions/general_conditions.h"
#include "studio/pools/pool_manager.h"

namespace game {
namespace {

using test_support::Frames;

// Checks the ending conditions by setting their fields, advancing frames and comparing what they
// report. CheckEnded can be asked directly and answers from the current state, while IsCompleted
// and the completes counter are checked after frames have run. The condition world supplies Add,
// the manager and that counter, and the gtest base makes the struct usable with TEST_F. A derived
// fixture adds object pools for the spawnable condition, and a small component stands in as an
// authored target.
struct ConditionKinds : test_support::ConditionWorld, ::testing::Test {};

TEST_F(ConditionKinds, ATimerEndsOnlyStrictlyAfterItsDurationAndRestartsWithTheManager) {
    auto* timer = Add<EC_Timer>("Timer");
    Frames(1);
    // The clock starts within this first frame, so nothing has elapsed yet.
    EXPECT_FLOAT_EQ(timer->RemainingTime(), timer->Duration);
    // Sets the duration to exactly the time elapsed so far, which hits the boundary without
    // depending on the frame length.
    timer->Duration = engine::Time::time() - timer->startTime;
    EXPECT_FALSE(timer->CheckEnded()) << "elapsed equal to the duration is not past it";
    EXPECT_FLOAT_EQ(timer->RemainingTime(), 0.0f);
    Frames(1);
    EXPECT_TRUE(timer->CheckEnded());

    timer->Duration = 1.0f;
    manager->SetActive(false);
    EXPECT_FLOAT_EQ(timer->RemainingTime(), 1.0f) << "inactive: the whole duration";
    manager->SetActive(true);
    EXPECT_FLOAT_EQ(timer->startTime, engine::Time::time()) << "re-activation restarts it";
    // With a duration of one second, 30 frames bring the timer to about one half. The 40 frames
    // after that carry it past the end.
    Frames(30);
    EXPECT_FALSE(timer->IsCompleted);
    EXPECT_NEAR(timer->GetPercentage(), 0.5f, 0.02f);
    Frames(40);
    EXPECT_TRUE(timer->IsCompleted);
    // The timer has run past its duration, yet the remaining time stops at 0 and the percentage at
    // 1.
    EXPECT_FLOAT_EQ(timer->RemainingTime(), 0.0f);
    EXPECT_FLOAT_EQ(timer->GetPercentage(), 1.0f);
    // Completion is counted once over the whole test, although CheckEnded was already true before
    // the restart.
    EXPECT_EQ(*completes, 1);
}

TEST_F(ConditionKinds, AnEventCountCountsUpAndDownWhileEnabledOnly) {
    auto* counting = Add<EC_EventCount>("Count");
    auto* up = engine::DataAsset::Create<velmor::GameEvent>();
    auto* down = engine::DataAsset::Create<velmor::GameEvent>();
    // Disabled while the events are assigned, so that enabling it afterwards makes it listen to
    // both of them.
    counting->sceneObject()->SetActive(false);
    counting->Target = 3;
    counting->Event = up;
    counting->DecreaseEvent = down;
    counting->sceneObject()->SetActive(true);
    Frames(1);
    up->Raise();
    up->Raise();
    down->Raise();
    up->Raise();
    Frames(10);
    // The calls up, up, down, up give 1, 2, 1, 2, one short of the target of 3.
    EXPECT_EQ(counting->current, 2);
    EXPECT_FALSE(counting->IsCompleted);
    EXPECT_NEAR(counting->GetPercentage(), 2.0f / 3.0f, 1e-6f);
    up->Raise();
    // Raising the event changes the count at once, but IsCompleted is only checked after further
    // frames.
    Frames(10);
    EXPECT_TRUE(counting->IsCompleted);
    EXPECT_EQ(*completes, 1);

    counting->sceneObject()->SetActive(false);
    up->Raise();
    EXPECT_EQ(counting->current, 3) << "no counting while disabled";
}

TEST(CompareTypes, EveryTypeAndAnUnknownOneAsBiggerEqual) {
    struct Row {
        int value;
        CompareType type;
        int target;
        bool holds;
    };
    // Each type has a row that holds and one that does not, mostly right at the boundary. The
    // value 7 is outside the named types and must act as BiggerEqual: 2 >= 2 holds, 1 >= 2 does
    // not.
    const std::vector<Row> rows = {
        {2, CompareType::Equal, 2, true},         {3, CompareType::Equal, 2, false},
        {3, CompareType::Bigger, 2, true},        {2, CompareType::Bigger, 2, false},
        {1, CompareType::Smaller, 2, true},       {2, CompareType::Smaller, 2, false},
        {2, CompareType::BiggerEqual, 2, true},   {1, CompareType::BiggerEqual, 2, false},
        {0, CompareType::SmallerEqual, 0, true},  {-3, CompareType::SmallerEqual, 0, true},
        {1, CompareType::SmallerEqual, 0, false}, {2, static_cast<CompareType>(7), 2, true},
        {1, static_cast<CompareType>(7), 2, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Compare(row.value, row.type, row.target), row.holds)
            << row.value << " type " << static_cast<int>(row.type) << " " << row.target;
}

TEST_F(ConditionKinds, AnIntCompareReadsItsAssetsCurrentValue) {
    auto* compare = Add<EC_IntCompare>("Compare");
    auto* lives = engine::DataAsset::Create<velmor::IntData>();
    lives->SetData(2);
    compare->data = lives;
    compare->type = CompareType::SmallerEqual;
    compare->targetValue = 0;
    // 2 <= 0 is false. After SetData(0) the same condition holds with no frame in between, so the
    // asset is read at each call.
    EXPECT_FALSE(compare->CheckEnded());
    lives->SetData(0);
    EXPECT_TRUE(compare->CheckEnded());
    // The percentage is 0 even though the condition has ended, so it cannot be used to tell
    // whether this kind is done.
    EXPECT_FLOAT_EQ(compare->GetPercentage(), 0.0f);
    compare->data = nullptr;
    EXPECT_FALSE(compare->CheckEnded()) << "no asset never ends";
}

TEST_F(ConditionKinds, ATriggerConditionWaitsForEveryFilter) {
    auto* trigger = Add<EC_Trigger>("Trigger");
    EXPECT_TRUE(trigger->CheckEnded()) << "no filters count as ended";
    auto* first = engine::SceneObject::Create("Gate1")->AddComponent<velmor::PhysicsInteractionFilter>();
    auto* second = engine::SceneObject::Create("Gate2")->AddComponent<velmor::PhysicsInteractionFilter>();
    trigger->Triggers = {first, second};
    auto* ball = engine::SceneObject::Create("Ball");
    // Asserted because a filter that refuses the ball would make the following checks meaningless.
    ASSERT_TRUE(first->ApplyFilter(*ball));
    EXPECT_FALSE(trigger->CheckEnded());
    // One of two filters has let an object through: 1 / 2.
    EXPECT_FLOAT_EQ(trigger->GetPercentage(), 0.5f);
    ASSERT_TRUE(second->ApplyFilter(*ball));
    EXPECT_TRUE(trigger->CheckEnded());
}

// Adds a pool manager with four cars and one boat to the condition world. The manager's object
// stays inactive until PoolObjects is filled, so it starts with the complete list.
struct Spawnable : ConditionKinds {
    Spawnable() {
        auto* object = engine::SceneObject::Create("Pools");
        object->SetActive(false);
        auto* pools = object->AddComponent<velmor::PoolManager>();
        for (const auto& [name, count] : std::vector<std::pair<std::string, int>>{{"Car", 4}, {"Boat", 1}}) {
            auto* source = engine::SceneObject::Create(name);
            source->SetActive(false);
            auto* poolable = source->AddComponent<velmor::PooledParticle>();
            poolable->poolName = name;
            pools->PoolObjects.Insert(velmor::PoolableRef(poolable), count);
        }
        object->SetActive(true);
    }
};

TEST_F(Spawnable, ANamedPoolEndsBelowTheThresholdAndAllPoolsAtIt) {
    engine::LogCapture log;
    auto* named = Add<EC_Spawnable>("Named");
    named->SpesificPoolable = true;
    named->PoolableName = "Car";
    auto* all = Add<EC_Spawnable>("All");
    // The conditions take their initial counts in this frame: 4 for the named pool, and 4 + 1 = 5
    // for all pools together.
    Frames(1);
    EXPECT_EQ(named->initialCount, 4);
    EXPECT_EQ(all->initialCount, 5);
    const auto infos = log.Texts(engine::LogLevel::Info);
    EXPECT_NE(std::find(infos.begin(), infos.end(), "initial count : 4"), infos.end());
    EXPECT_NE(std::find(infos.begin(), infos.end(), "initial count : 5"), infos.end());
    EXPECT_TRUE(named->CheckEnded()) << "4 < 5";
    EXPECT_TRUE(all->CheckEnded()) << "5 <= 5";
    named->treshHold = 4;
    all->treshHold = 4;
    // The two modes differ at the boundary. For the named pool 4 < 4 is false, because its
    // comparison is strict; for all pools 5 <= 4 is false, though 5 <= 5 held above.
    EXPECT_FALSE(named->CheckEnded());
    EXPECT_FALSE(all->CheckEnded());
    // All five objects are still in their pools, so there is no progress yet.
    EXPECT_FLOAT_EQ(all->GetPercentage(), 0.0f);
}

TEST_F(ConditionKinds, ASpawnableWithoutPoolsLogsAndNeverEnds) {
    engine::LogCapture log;
    auto* spawnable = Add<EC_Spawnable>("Lonely");
    Frames(1);
    EXPECT_FALSE(spawnable->CheckEnded());
    // Exactly one error is expected, although CheckEnded has also been asked since the frame ran.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"No PoolManager in the loaded scenes; Lonely never ends."}));
    EXPECT_FLOAT_EQ(spawnable->GetPercentage(), 0.0f);
}

// --- authored targets

class Target : public engine::Component, public IEndingConditionTarget {
public:
    bool done = false;
    float progress = 0.0f;
    std::function<void()> onComplete;
    std::function<void()> OnComplete() const override { return onComplete; }
    void SetOnComplete(std::function<void()> callback) override { onComplete = std::move(callback); }
    float Percentage() const override { return progress; }
    bool IsCompleted() const override { return done; }
    static void Describe(engine::TypeBuilder<Target>& t) { t.Base<engine::Component>(); }
};

TEST_F(ConditionKinds, AConditionTargetEndsWithAllTargetsAndKeepsThemThroughItsStoredForm) {
    // Registers the component type by name before the first one is created.
    engine::RegisterType<Target>("ConditionTargetDouble");
    auto* condition = Add<EC_ConditionTarget>("Targets");
    EXPECT_TRUE(condition->CheckEnded()) << "no targets count as ended";
    auto* a = engine::SceneObject::Create("A")->AddComponent<Target>();
    auto* b = engine::SceneObject::Create("B")->AddComponent<Target>();
    condition->Conditions = {a, b};
    a->done = true;
    a->progress = 1.0f;
    b->progress = 0.5f;
    EXPECT_FALSE(condition->CheckEnded());
    // The mean of the targets' progress: (1.0 + 0.5) / 2 = 0.75.
    EXPECT_FLOAT_EQ(condition->GetPercentage(), 0.75f);

    // Writes the targets into myString and myList, with one list entry per target.
    condition->OnBeforeSerialize();
    EXPECT_FALSE(condition->myString.empty());
    EXPECT_EQ(condition->myList.size(), 2u);
    // Emptied so that the targets found afterwards can only come from the stored form.
    condition->Conditions.clear();
    condition->OnAfterDeserialize();
    ASSERT_EQ(condition->Conditions.size(), 2u);
    // The same components come back in the same order, not copies, so setting b->done below still
    // reaches the condition.
    EXPECT_EQ(condition->Conditions[0].get(), a);
    EXPECT_EQ(condition->Conditions[1].get(), b);
    b->done = true;
    EXPECT_TRUE(condition->CheckEnded());
}

TEST_F(ConditionKinds, UnreadableStoredTargetsAreLoggedAndLeaveTheListAsItWas) {
    auto* condition = Add<EC_ConditionTarget>("Targets");
    condition->myString = "{not json";
    engine::LogCapture log;
    condition->OnAfterDeserialize();
    EXPECT_TRUE(condition->Conditions.empty());
    // A lower bound, so the test does not depend on how many errors one bad string produces.
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1u);
}

} // namespace
} // namespace game
