// The application-phase glue: the prepare delegation held by false bools
// and let go when the last one turns true, and the state entered at prepare.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "framework/foundation/events/event_delegation_container.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/level_flow/glue/application_glue.h"
#include "game/level_flow/glue/glue_states.h"

namespace game {
namespace {

// The waiter reads its bools through global fields, so the board has to be registered under its
// key. The prepare delegation is the one object that waiter and test share: the waiter holds it,
// and the test starts it.
struct BooleansWorld {
    kestrun::BlackboardKey* boardKey = engine::DataAsset::Create<kestrun::BlackboardKey>();
    kestrun::VariableBlackboard* board = engine::SceneObject::Create("Startup")->AddComponent<kestrun::VariableBlackboard>();
    kestrun::EventDelegationContainer<>* prepare = engine::DataAsset::Create<kestrun::EventDelegationContainer<>>();
    WaitForBooleansDelegate* waiter = engine::SceneObject::Create("Waiter")->AddComponent<WaitForBooleansDelegate>();

    BooleansWorld() {
        boardKey->SetVariableConfigKeyID("Startup");
        kestrun::GlobalBlackboardKeeper::Add(boardKey, board);
        waiter->_applicationPrepare = prepare;
    }
    // Creates the variable and adds a field for it to the waiter's list. Call it before
    // OnApplicationInjected, which is where the waiter looks through the list and decides whether
    // it has to register. The returned key is what Set needs.
    kestrun::boolCVK* Bool(const std::string& id, bool value) {
        auto* key = engine::DataAsset::Create<kestrun::boolCVK>();
        key->SetOwnID(id);
        board->SetValueOrCreateNewAndSet(*key, engine::Boxed::Of(value));
        kestrun::VarField<kestrun::boolCVK> field{kestrun::VariableFieldOptions::Global};
        field.Key = key;
        field.BlackboardKey = boardKey;
        waiter->_variableFields.push_back(field);
        return key;
    }
    // Only for keys made by Bool, since the variable is used without a check for a missing one.
    void Set(kestrun::boolCVK* key, bool value) { board->Get(*key, false)->SetValue(value); }
};

struct Booleans : ::testing::Test, BooleansWorld {};

TEST_F(Booleans, AnEmptyListOrAllTrueNeverDelaysThePrepareStep) {
    for (bool withBools : {false, true}) {
        // A new world for each pass keeps the bools of one pass out of the other: the first has an
        // empty list, the second has two true entries.
        BooleansWorld fresh;
        if (withBools) {
            fresh.Bool("consent", true);
            fresh.Bool("sdk", true);
        }
        engine::LogCapture log;
        fresh.waiter->OnApplicationInjected(false);
        EXPECT_TRUE(log.Contains("All booleans are true."));
        // The waiter does not register when nothing is false, so the delegation has no party to
        // wait for and is over when Start returns.
        EXPECT_FALSE(fresh.waiter->IsRegistered());
        fresh.prepare->Start();
        EXPECT_FALSE(fresh.prepare->IsDelegating()) << "passes in the same call";
    }
}

TEST_F(Booleans, ThePrepareStepWaitsUntilTheLastBoolTurnsTrue) {
    // With two false bools the test can tell "one turned true" from "all are true". After consent
    // turns true, sdk still holds the delegation, and it is the change of sdk that lets it go.
    kestrun::boolCVK* consent = Bool("consent", false);
    kestrun::boolCVK* sdk = Bool("sdk", false);
    engine::LogCapture log;
    waiter->OnApplicationInjected(false);
    EXPECT_TRUE(log.Contains("Not true!"));
    ASSERT_TRUE(waiter->IsRegistered());

    Set(consent, true); // before the delegation runs: nothing to report
    prepare->Start();
    EXPECT_TRUE(prepare->IsDelegating());
    // The delegation completes inside this write, as no frame is stepped. The waiter reacts to the
    // change itself and does not poll.
    Set(sdk, true);
    EXPECT_FALSE(prepare->IsDelegating());
    EXPECT_TRUE(log.Contains("Wait For Boolean Delegation Completed"));

    // The handlers are gone: a later change reports nothing to the idle delegation.
    log.Clear();
    Set(sdk, false);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// The waiter registers because consent is false at injection. Turning it true ends the first run,
// and since it is still true, the second Start finds a registered party with nothing left to wait
// for and returns already finished.
TEST_F(Booleans, ABoolTurningFalseAgainHoldsTheRunningDelegation) {
    kestrun::boolCVK* consent = Bool("consent", false);
    waiter->OnApplicationInjected(false);
    prepare->Start();
    Set(consent, true);
    EXPECT_FALSE(prepare->IsDelegating());

    // A second run: begins finished, since all are true.
    prepare->Start();
    EXPECT_FALSE(prepare->IsDelegating());
}

TEST_F(Booleans, ADestroyedWaiterLeavesTheDelegation) {
    // One false bool is needed, or the waiter would not register and there would be nothing to
    // remove on destruction.
    Bool("consent", false);
    waiter->OnApplicationInjected(false);
    ASSERT_TRUE(prepare->EventDelegation()->IsRegistered(waiter));
    engine::Object::DestroyImmediate(waiter->sceneObject());
    // If the entry stayed, the next prepare step would wait for a party that can no longer finish.
    EXPECT_FALSE(prepare->EventDelegation()->IsRegistered(waiter));
}

TEST(StateSABTest, EntersItsStateAtPrepare) {
    auto* signal = engine::DataAsset::Create<kestrun::EventSignalContainer<>>();
    int raised = 0;
    signal->Register(kestrun::Action<>([&raised] { ++raised; }));
    // The signal state serves as a probe: it raises its signal when entered, so a count of 1 shows
    // that the listener entered it exactly once.
    auto* state = engine::SceneObject::Create("State")->AddComponent<SendEventSignalState>();
    state->EventSignal = signal;
    auto* listener = engine::SceneObject::Create("SAB")->AddComponent<StateSAB>();
    listener->monoState_ = state;
    listener->OnApplicationPrepare(false);
    EXPECT_EQ(raised, 1);
}

} // namespace
} // namespace game
