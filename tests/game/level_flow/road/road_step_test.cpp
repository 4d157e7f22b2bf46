// A road step as the slots use it: a party of one delegation, run only when
// armed since its last run and its gate holds, holding the delegation until
// it finishes; a plain RoadStep (an empty slot) passes at once.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/scene_object.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "framework/foundation/events/event_delegation_container.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/level_flow/road/road_step.h"

namespace game {
namespace {

// A screen that stays until the test lets it go.
class HeldStep : public RoadStep {
public:
    int runs = 0;
    int abandoned = 0;
    void Let() { Finish(); }

protected:
    void Run() override { ++runs; }
    void OnAbandoned() override { ++abandoned; }
};

struct Road : ::testing::Test {
    kestrun::EventDelegationContainer<>* delegation = engine::DataAsset::Create<kestrun::EventDelegationContainer<>>();
    kestrun::EventSignalContainer<>* win = engine::DataAsset::Create<kestrun::EventSignalContainer<>>();
    kestrun::BlackboardKey* boardKey = engine::DataAsset::Create<kestrun::BlackboardKey>();
    kestrun::VariableBlackboard* board = engine::SceneObject::Create("Board")->AddComponent<kestrun::VariableBlackboard>();
    kestrun::boolCVK* due = engine::DataAsset::Create<kestrun::boolCVK>();

    Road() {
        boardKey->SetVariableConfigKeyID("Board");
        kestrun::GlobalBlackboardKeeper::Add(boardKey, board);
        due->SetOwnID("MapDue");
        board->SetValueOrCreateNewAndSet(*due, engine::Boxed::Of(false));
    }
    // Authored before it wakes, as content is.
    template <class Step>
    Step* Place(const std::string& name, bool armed, bool gated) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->SetActive(false);
        Step* step = object->AddComponent<Step>();
        step->Delegation = delegation;
        if (armed) step->ArmedBy = {win};
        if (gated) step->GateBoard = boardKey, step->Gate = due;
        object->SetActive(true);
        return step;
    }
    void Due(bool on) { board->Get(*due, false)->SetValue(on); }
};

TEST_F(Road, AStepWithoutArmingRunsEveryTimeAndHoldsTheDelegationUntilItFinishes) {
    HeldStep* step = Place<HeldStep>("Panel", false, false);
    engine::LogCapture log;
    for (int run = 1; run <= 2; ++run) {
        ASSERT_TRUE(delegation->Start());
        EXPECT_EQ(step->runs, run);
        EXPECT_TRUE(step->IsRunning());
        EXPECT_TRUE(delegation->IsDelegating()) << "the road waits for the player";
        step->Let();
        EXPECT_FALSE(delegation->IsDelegating());
        step->Let(); // a second finish of the same run changes nothing
    }
    EXPECT_TRUE(log.Contains("Road: Panel"));
}

TEST_F(Road, ArmingAndTheGateDecideWhetherTheStepRuns) {
    HeldStep* step = Place<HeldStep>("WorldMap", true, true);
    struct Case {
        bool armed, due, runs;
    };
    for (const Case c : {Case{false, false, false}, Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
        const int before = step->runs;
        if (c.armed) win->Raise();
        Due(c.due);
        ASSERT_TRUE(delegation->Start());
        EXPECT_EQ(step->runs - before, c.runs ? 1 : 0) << c.armed << c.due;
        EXPECT_EQ(delegation->IsDelegating(), c.runs);
        step->Let();
        EXPECT_FALSE(delegation->IsDelegating());
    }
    // The arming is used up by the run it let through.
    Due(true);
    ASSERT_TRUE(delegation->Start());
    EXPECT_FALSE(delegation->IsDelegating());
}

TEST_F(Road, AnEmptySlotPassesSilentlyAndACancelledRunIsAbandoned) {
    Place<RoadStep>("Unlocks", false, false);
    HeldStep* step = Place<HeldStep>("LoadingScreen", false, false);
    engine::LogCapture log;
    ASSERT_TRUE(delegation->Start());
    EXPECT_FALSE(log.Contains("Road: Unlocks")) << "an empty slot says nothing";
    EXPECT_TRUE(delegation->IsDelegating()) << "only the held step holds the road";
    ASSERT_TRUE(delegation->Cancel());
    EXPECT_EQ(step->abandoned, 1);
    EXPECT_FALSE(step->IsRunning());

    // A destroyed step leaves the delegation: the next run passes without it.
    engine::Object::DestroyImmediate(step->sceneObject());
    ASSERT_TRUE(delegation->Start());
    EXPECT_FALSE(delegation->IsDelegating());
}

} // namespace
} // namespace game
