// Relation states: related mains kept running while entered, begun or
// stopped by key, and flags raised while entered.

#include <gtest/gtest.h>

#include "../actors_test_support.h"
#include "engine/core/diagnostics/errors.h"
#include "framework/actors/core/relations/relation_object_component.h"
#include "framework/actors/core/relations/relation_states.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {
namespace {

using test_support::World;

// An owner actor and two relation keys. Related makes a unit with its own relation object and
// links it to the owner, giving each test a main whose running state it can watch.
struct RelationStatesFixture : testing::Test {
    World world;
    StrippedActor* owner = world.MakeActor("Owner");
    RelationKey* escort = engine::DataAsset::Create<RelationKey>();
    RelationKey* cargo = engine::DataAsset::Create<RelationKey>();

    // The owner needs its relation object before a test calls Related, because the link is added
    // through the owner.
    void SetUp() override { owner->sceneObject()->AddComponent<RelationObject>()->SetMainObject(owner); }
    EmptyUnit* Related(RelationKey* key, const std::string& name) {
        EmptyUnit* unit = world.MakeUnit(name);
        auto* relation = unit->sceneObject()->AddComponent<RelationObject>();
        relation->SetMainObject(unit);
        owner->AddRelation(key, relation);
        return unit;
    }
};

TEST_F(RelationStatesFixture, ActivationKeepsPassingRelationsRunningWhileEntered) {
    EmptyUnit* guard = Related(escort, "Guard");
    EmptyUnit* crate = Related(cargo, "Crate");
    auto* state = engine::SceneObject::Create("Activation")->AddComponent<RelationActivationState>();
    // With false the listed keys are the ones left out: cargo is barred, so Crate stays still,
    // while Guard under escort is started.
    state->Configure({cargo}, false, {});
    state->CheckoutEnter(owner);
    EXPECT_TRUE(guard->IsRunning());
    EXPECT_FALSE(crate->IsRunning());
    EmptyUnit* late = world.MakeUnit("Late");
    auto* lateRelation = late->sceneObject()->AddComponent<RelationObject>();
    lateRelation->SetMainObject(late);
    RelationKey* extra = engine::DataAsset::Create<RelationKey>();
    // The state reacts to links made after it was entered. The unit starts within this call, with
    // no frame in between.
    owner->AddRelation(extra, lateRelation);
    EXPECT_TRUE(late->IsRunning());
    // Losing the link stops the unit at once, even though the state is still entered.
    owner->RemoveRelation(extra);
    EXPECT_FALSE(late->IsRunning());
    // Leaving stops what the state kept running and ends its interest in new links, so adding the
    // same relation again below starts nothing.
    state->CheckoutExit();
    EXPECT_FALSE(guard->IsRunning());
    owner->AddRelation(extra, lateRelation);
    EXPECT_FALSE(late->IsRunning());
}

TEST_F(RelationStatesFixture, OnlyWithKeysAndAnEmptyListBeginsNothing) {
    EmptyUnit* guard = Related(escort, "Guard");
    auto* state = engine::SceneObject::Create("Activation")->AddComponent<RelationActivationState>();
    // With true the list names what may run, so an empty list lets nothing through.
    state->Configure({}, true, {});
    state->CheckoutEnter(owner);
    EXPECT_FALSE(guard->IsRunning());
}

TEST_F(RelationStatesFixture, BeginAndStopByKeyFinishAtOnce) {
    EmptyUnit* guard = Related(escort, "Guard");
    auto* begin = engine::SceneObject::Create("Begin")->AddComponent<BeginRelationsOnEnterState>();
    // The key list is filled in place through the returned reference, and must be complete before
    // the state is entered.
    begin->relationKeys() = {escort};
    begin->CheckoutEnter(owner);
    // The unit was neither initialized nor begun by the fixture, so the state has to do both.
    EXPECT_TRUE(guard->IsInitialized());
    EXPECT_TRUE(guard->IsRunning());
    EXPECT_TRUE(begin->IsFinished());
    auto* stop = engine::SceneObject::Create("Stop")->AddComponent<StopRelationsOnEnterState>();
    stop->relationKeys() = {escort};
    stop->CheckoutEnter(owner);
    EXPECT_FALSE(guard->IsRunning());
    EXPECT_TRUE(stop->IsFinished());
}

// A key the actor lacks stops the walk: nothing after it runs and the state
// does not finish; a begin starts nothing, as it begins only after initializing all.
TEST_F(RelationStatesFixture, AMissingConfiguredKeyIsKeyNotFound) {
    EmptyUnit* guard = Related(escort, "Guard");
    EmptyUnit* crate = Related(cargo, "Crate");
    RelationKey* absent = engine::DataAsset::Create<RelationKey>();
    auto* begin = engine::SceneObject::Create("Begin")->AddComponent<BeginRelationsOnEnterState>();
    // The absent key sits in the middle to separate the two sides: Guard is initialized, then the
    // lookup throws, and Crate is never reached.
    begin->relationKeys() = {escort, absent, cargo};
    EXPECT_THROW(begin->CheckoutEnter(owner), engine::KeyNotFoundError);
    EXPECT_TRUE(guard->IsInitialized());
    EXPECT_FALSE(crate->IsInitialized());
    EXPECT_FALSE(guard->IsRunning());
    EXPECT_FALSE(begin->IsFinished());

    // Both are started by hand, since the failed begin left them stopped. The stop state then has
    // something to act on before and after the absent key.
    guard->BeginIfNot();
    crate->BeginIfNot();
    auto* stop = engine::SceneObject::Create("Stop")->AddComponent<StopRelationsOnEnterState>();
    stop->relationKeys() = {escort, absent, cargo};
    EXPECT_THROW(stop->CheckoutEnter(owner), engine::KeyNotFoundError);
    // Stopping works key by key with no preparing pass, so unlike the begin it leaves a partial
    // result: Guard is stopped and Crate still runs.
    EXPECT_FALSE(guard->IsRunning());
    EXPECT_TRUE(crate->IsRunning());
    EXPECT_FALSE(stop->IsFinished());
}

TEST_F(RelationStatesFixture, AMissingLinkIsNoneAndNamesTheKey) {
    Related(escort, "Guard");
    RelationKey* absent = engine::DataAsset::Create<RelationKey>();
    // The expected message takes its key name from here. It has nothing to do with the fixture's
    // cargo key, which is not linked in this test.
    absent->SetName("Cargo");
    engine::LogCapture log;
    // The walk reaches Guard through escort and fails at the second step. It gives null and logs
    // one error instead of throwing, and the message names Owner, where the walk began.
    EXPECT_EQ(owner->GetLinkedRelation({escort, absent}), nullptr);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{"Linked relation of Owner found no key Cargo"});
}

TEST_F(RelationStatesFixture, FlagsAreRaisedWhileEnteredAndLoweredOnExit) {
    auto* flag = test_support::MakeKey<boolCVK>("alert");
    IVariableBlackboard* board = owner->VariableBlackboard();
    dynamic_cast<VariableBlackboard*>(board)->InitializeStandard();
    // The flag starts out false, so the true read after entering must come from the state.
    board->SetValueOrCreateNewAndSet(*flag, engine::Boxed::Of(false));
    auto* state = engine::SceneObject::Create("Flags")->AddComponent<RelationBooleanFlagState>();
    state->AddLocalFlag(flag);
    state->CheckoutEnter(owner);
    EXPECT_TRUE(flag->Get(board)->Value());
    // Setting the flag by hand while the state is entered does not keep it up: the exit still
    // lowers it.
    flag->Get(board)->SetValue(true);
    state->CheckoutExit();
    EXPECT_FALSE(flag->Get(board)->Value());
}

} // namespace
} // namespace kestrun
