// Units: the life cycle, the zidaziz unit's two states and the director
// switching groups.

#include <gtest/gtest.h>

#include "../actors_test_support.h"
#include "../flow_test_support.h"
#include "engine/core/types/type_registry.h"
#include "framework/foundation/pools/scriptable_object_pool.h"
#include "framework/variables/key_families/framework_keys.h"
#include "engine/core/diagnostics/errors.h"
#include "framework/actors/core/mains/state_director_unit.h"
#include "framework/foundation/services/generic_key.h"

namespace kestrun {
namespace {

using test_support::Calls;
using test_support::World;

// The tests take units through InitializeIfNot, BeginIfNot, StopIfNot and destruction and read the
// order of events from journals. A ZidazizUnit passes through its initialize state during
// initialization, then enters its running state on begin and exits it on stop. A StateDirectorUnit
// maps keys to groups of states, and SetStateGroup moves between groups by touching only the
// states that differ. States and groups are set before InitializeIfNot, because the unit works
// with them from there on.
TEST(Unit, LifeCycleIsGuardedAndDestroyStopsFirst) {
    World world;
    auto* unit = world.MakeUnit("Crate");
    unit->tagSetup() = {"box", "box", "wood"};
    Calls events;
    bool destroyingDuringStop = false;
    unit->onMainBegin.Subscribe([&](IMainBehaviour*) { events.push_back("begin"); });
    unit->onMainStop.Subscribe([&](IMainBehaviour* m) {
        events.push_back("stop");
        destroyingDuringStop = m->IsBeingDestroyed();
    });
    unit->onDestroyMain.Subscribe([&](IMainBehaviour*) { events.push_back("destroy"); });
    // A unit that has not begun ignores the stop, which is why the events start with "begin".
    unit->StopIfNot();
    unit->InitializeIfNot();
    // Three tags were given, but "box" twice, and the duplicate is dropped.
    EXPECT_EQ(unit->Tags().size(), 2u);
    unit->BeginIfNot();
    unit->BeginIfNot();
    // The unit is still running, so destroying it has to stop it first. The destroy flag is
    // already set by then, so a stop handler can tell this stop from an ordinary one.
    engine::Object::DestroyImmediate(unit->sceneObject());
    EXPECT_EQ(events, (Calls{"begin", "stop", "destroy"}));
    EXPECT_TRUE(destroyingDuringStop);
}

TEST(Unit, ZidazizUnitRunsItsInitializeStateOnceAndHoldsItsRunningState) {
    World world;
    Calls journal;
    auto* unit = engine::SceneObject::Create("Turret")->AddComponent<ZidazizUnit>();
    auto* init = world.MakeState("Init", &journal);
    auto* run = world.MakeState("Run", &journal);
    unit->SetInitializeState(init);
    unit->SetRunningState(run);
    unit->InitializeIfNot();
    // Enter and exit both happen inside the one InitializeIfNot call. Run writes to the same
    // journal and has no entry yet, so it is initialized later than this.
    EXPECT_EQ(journal, (Calls{"Init:Initialize", "Init:FromUnit", "Init:FromAny", "Init:UnitEnter", "Init:AnyMainEnter",
                              "Init:AnyEnter", "Init:UnitExit", "Init:AnyMainExit", "Init:AnyExit"}));
    for (int cycle = 0; cycle < 2; ++cycle) {
        unit->BeginIfNot();
        EXPECT_TRUE(run->IsRunning());
        unit->StopIfNot();
        EXPECT_FALSE(run->IsRunning());
    }
    // Two begin and stop cycles share one initialization.
    EXPECT_EQ(run->initializations, 1);
}

// The pool fields are authored like the actor's: a key and the global
// blackboard that holds it, read at initialization.
TEST(Unit, PoolFieldsAreAuthoredAndReachTheInitializeState) {
    World world;
    test_support::GlobalBoard main("UnitMain");
    auto* soKey = test_support::MakeKey<IScriptableObjectPoolCVK>("UnitSOPool");
    auto* goKey = test_support::MakeKey<ISceneObjectPoolKeeperCVK>("UnitGOPool");
    auto* pool = engine::SceneObject::Create("Pool")->AddComponent<GeneralScriptableObjectPool>();
    main.Set(soKey, engine::InterfaceRef<IScriptableObjectPool>(pool));
    // The keeper's key is on the board but holds a null reference, and the initialization has to
    // cope with that.
    main.Set(goKey, engine::InterfaceRef<ISceneObjectPoolKeeper>());
    const engine::TypeInfo* unitType = engine::TypeRegistry::Of<ZidazizUnit>();
    ASSERT_NE(unitType, nullptr);
    // The lookup goes by the registered name, so renaming either field in the type description
    // fails here.
    EXPECT_NE(unitType->FindField("_soPool"), nullptr);
    EXPECT_NE(unitType->FindField("_goPool"), nullptr);

    Calls journal;
    auto* unit = engine::SceneObject::Create("Turret")->AddComponent<ZidazizUnit>();
    auto* init = world.MakeState("Init", &journal);
    unit->SetInitializeState(init);
    unit->SetRunningState(world.MakeState("Run", &journal));
    unit->SetPoolFields(soKey, goKey, main.key);
    unit->InitializeIfNot();
    EXPECT_EQ(unit->SOPool(), pool);
    // The state was handed the pool, so the unit had read it from the board before it initialized
    // the state.
    EXPECT_EQ(init->initializedWith, pool);
}

struct DirectorFixture : testing::Test {
    World world;
    Calls journal;
    StateDirectorUnit* director = nullptr;
    GenericKey* a = engine::DataAsset::Create<GenericKey>();
    GenericKey* b = engine::DataAsset::Create<GenericKey>();
    // World and journal are declared above the states, and members are built in that order, so
    // both exist when MakeState is called.
    test_support::RecordingState* s1 = world.MakeState("s1", &journal);
    test_support::RecordingState* s2 = world.MakeState("s2", &journal);
    test_support::RecordingState* s3 = world.MakeState("s3", &journal);

    void SetUp() override {
        director = engine::SceneObject::Create("Director")->AddComponent<StateDirectorUnit>();
        director->stateSetup().push_back({a, {s1, s2}});
        // s2 belongs to both groups, so a switch between them has to leave it running.
        director->stateSetup().push_back({b, {s2, s3}});
        director->SetInitialBeginKey(a);
        director->InitializeIfNot();
        // Drops what initialization wrote, so each test sees only the calls it causes.
        journal.clear();
    }
    // Only the enter and exit hooks that tell a switch.
    Calls Switches() const {
        Calls out;
        for (const std::string& call : journal)
            if (call.ends_with(":UnitEnter") || call.ends_with(":UnitExit")) out.push_back(call);
        return out;
    }
};

TEST_F(DirectorFixture, SwitchExitsWhatTheNewGroupLacksThenEntersWhatIsNew) {
    director->BeginIfNot();
    journal.clear();
    director->SetStateGroup(b);
    // From {s1, s2} to {s2, s3}: s1 is not in the new group and leaves, s3 is new and enters, and
    // s2 is in both and gets no call.
    EXPECT_EQ(Switches(), (Calls{"s1:UnitExit", "s3:UnitEnter"}));
    EXPECT_TRUE(s2->IsRunning());
    EXPECT_EQ(director->CurrentKey(), b);
    journal.clear();
    // Asking for the group that is already current changes nothing, not even a re-entry.
    director->SetStateGroup(b);
    EXPECT_TRUE(journal.empty());
}

TEST_F(DirectorFixture, StatesAreBoundAtInitializationAndNotReinserted) {
    // The binding is in place before the director begins.
    EXPECT_EQ(s1->Main(), director);
    EXPECT_TRUE(s1->InsertMainManually());
    director->BeginIfNot();
    // No insertion hooks on enter: the director inserted them already.
    EXPECT_EQ(journal, (Calls{"s1:UnitEnter", "s1:AnyMainEnter", "s1:AnyEnter", "s2:UnitEnter", "s2:AnyMainEnter",
                              "s2:AnyEnter"}));
}

TEST_F(DirectorFixture, SwitchOnAStoppedDirectorBeginsWithThatGroup) {
    // The director is initialized but has not begun. The call replaces the initial key and begins
    // with it, so s1 from group a is not entered at all.
    director->SetStateGroup(b);
    EXPECT_TRUE(director->IsRunning());
    EXPECT_EQ(director->InitialBeginKey(), b);
    EXPECT_EQ(Switches(), (Calls{"s2:UnitEnter", "s3:UnitEnter"}));
}

TEST_F(DirectorFixture, AKeyWithoutAGroupIsKeyNotFound) {
    director->BeginIfNot();
    // The key is newly made and not in the state setup. The director throws instead of leaving its
    // states as they are without a word.
    EXPECT_THROW(director->SetStateGroup(engine::DataAsset::Create<GenericKey>()), engine::KeyNotFoundError);
}

} // namespace
} // namespace kestrun
