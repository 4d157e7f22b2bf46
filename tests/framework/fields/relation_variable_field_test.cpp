// The relation fields: the roads by switch, ignorable on each road, the
// main road, the shared class form, and Value.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "framework/fields/relations/relation_variable_field.h"
#include "framework/fields/relations/relation_variable_field_ref.h"
#include "fields_test_support.h"

namespace kestrun {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using test_support::FakeMain;
using test_support::Holding;

// Fixture that adds one table of roads and one way to set up a field to the world FieldWorldTest
// provides. The first two tests walk that table, and the broken link test reuses Road to pick a
// road for each of its cases.
class RelationVariableFieldTest : public test_support::FieldWorldTest {
public:
    // Rows fill this by position, so the order of the members matters: {"global actor", true,
    // false, true} sets isGlobal and byActor and leaves fromRelation off.
    struct Road {
        const char* name;
        bool isGlobal = false;
        bool fromRelation = false;
        bool byActor = false;
        // Not a switch of the field. The tests pass it to Get as its third argument, next to the
        // overriding actor.
        bool useOverriding = false;
    };
    // Every road with the place whose speed it finds.
    std::vector<std::pair<Road, Place*>> Roads() {
        // The pairs point at members of the fixture, so the table must not outlive the test. Two
        // rows pin down precedence: with isGlobal set, fromRelation counts only together with
        // byActor (global against villainPet), and byActor beats useOverriding (allyPet, not
        // guestPet).
        return {
            {{"own blackboard"}, &own},
            {{"global", true}, &global},
            {{"global ignores the relation", true, true}, &global},
            {{"global actor", true, false, true}, &villain},
            {{"global actor through the stack", true, true, true}, &villainPet},
            {{"relation from the definition's start", false, true}, &heroPet},
            {{"relation from the overriding relation", false, true, false, true}, &guestPet},
            {{"relation from the actor held in the own blackboard", false, true, true}, &allyPet},
            {{"the held actor wins over the overriding relation", false, true, true, true}, &allyPet},
        };
    }
    // A template so that the plain field and the shared class form get the same setup, although
    // they are different types.
    template <class Field>
    void Configure(Field& field, const Road& road, floatCVK* key) {
        // The key is a parameter because the tests need both a key the places hold (speed) and one
        // whose lookup misses (coins).
        field.Key = key;
        field.IsGlobal = road.isGlobal;
        field.SetFromRelation(road.fromRelation);
        field.ByActorCVK = road.byActor;
        // The actor key, the blackboard key and the relation definition are set even on roads that
        // do not use them. The switches alone then decide the road, and a field that follows a
        // link it should ignore ends in the wrong place.
        field.ActorCVK = actorKey;
        field.BlackboardKey = gameKey;
        field.SetRelationStackDefiner(toPet);
    }
};

// Runs each road through both forms of the field and compares pointers, so finding an equal value
// in another blackboard would not pass.
TEST_F(RelationVariableFieldTest, EachRoadResolvesInItsBlackboardAndKeepsTheVariable) {
    for (const auto& [road, place] : Roads()) {
        SCOPED_TRACE(road.name);
        RelationVariableField<floatCVK> field;
        Configure(field, road, speed);
        RelationVariableFieldRef<floatCVK> shared;
        Configure(shared, road, speed);
        // Opened after both setups, so the empty log at the end speaks for the lookups and the
        // Value read.
        LogCapture log;
        // guest.actor is handed over on every road, yet only the overriding road may end at
        // guestPet. The other rows show that the argument is ignored without useOverriding.
        EXPECT_EQ(field.Get(own.board, guest.actor, road.useOverriding).get(), place->speed.get());
        EXPECT_EQ(field.Variable.get(), place->speed.get());
        EXPECT_EQ(shared.Get(own.board, guest.actor, road.useOverriding).get(), place->speed.get());
        EXPECT_FLOAT_EQ(field.Value(), place->speed->Value());
        EXPECT_TRUE(log.Lines().empty());
    }
}

TEST_F(RelationVariableFieldTest, IgnorableKeepsTheVariableSilentlyExceptOnTheOwnRoad) {
    // This variable was put in no blackboard, so finding it in the field afterwards can only mean
    // that it was left there.
    const auto kept = Holding(99.0f);
    for (const auto& [road, place] : Roads()) {
        SCOPED_TRACE(road.name);
        // In the table only the first row has both switches off. It is the one road where
        // ignorable does not prevent the lookup.
        const bool ownRoad = !road.isGlobal && !road.fromRelation;
        RelationVariableField<floatCVK> field;
        // coins is used here because its lookup misses on each road, which makes keeping the old
        // variable and storing the miss tell apart.
        Configure(field, road, coins);
        field.Variable = kept;
        LogCapture log;
        field.Get(own.board, guest.actor, road.useOverriding, true);
        if (ownRoad) {
            // The lookup is made anyway: the blackboard logs its miss and null is kept.
            EXPECT_EQ(field.Variable, nullptr);
            EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        } else {
            EXPECT_EQ(field.Variable, kept);
            EXPECT_TRUE(log.Lines().empty());
        }
        // Without ignorable every road looks up and keeps the miss.
        field.Variable = kept;
        field.Get(own.board, guest.actor, road.useOverriding, false);
        EXPECT_EQ(field.Variable, nullptr);
    }
}

TEST_F(RelationVariableFieldTest, AMissingLinkIsALoggedMissAndNeverAFault) {
    struct Case {
        const char* name;
        Road road;
        // A plain function pointer works because the lambdas capture nothing. They get the fixture
        // and the field as arguments instead.
        void (*breakLink)(RelationVariableFieldTest&, RelationVariableField<floatCVK>&);
    };
    // The rows that remove hero's pet link and destroy ally's actor change the shared world, and
    // this test does not repair it. A row placed after them must not rely on either link. The two
    // global rows at the end depend only on the unregistered blackboard key.
    const std::vector<Case> cases = {
        {"no definition", {"", false, true},
         [](RelationVariableFieldTest&, RelationVariableField<floatCVK>& f) { f.SetRelationStackDefiner(nullptr); }},
        {"no overriding relation", {"", false, true, false, true}, [](RelationVariableFieldTest&, auto&) {}},
        {"no actor key", {"", false, true, true},
         [](RelationVariableFieldTest&, RelationVariableField<floatCVK>& f) { f.ActorCVK = nullptr; }},
        {"the stack's key not linked", {"", false, true},
         [](RelationVariableFieldTest& t, auto&) { t.hero.actor->RemoveRelation(t.petKey); }},
        {"the held actor is gone", {"", false, true, true},
         [](RelationVariableFieldTest& t, auto&) { engine::Object::DestroyImmediate(t.ally.actor); }},
        {"global actor road without a registered blackboard", {"", true, false, true},
         [](RelationVariableFieldTest& t, RelationVariableField<floatCVK>& f) { f.BlackboardKey = t.unregisteredKey; }},
        {"global road without a registered blackboard", {"", true},
         [](RelationVariableFieldTest& t, RelationVariableField<floatCVK>& f) { f.BlackboardKey = t.unregisteredKey; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RelationVariableField<floatCVK> field;
        Configure(field, c.road, speed);
        // Has to run after Configure, which would otherwise set the broken link again.
        c.breakLink(*this, field);
        LogCapture log;
        // The overriding actor is null in every case. For the row "no overriding relation" that
        // null is itself the missing link, which is why its breakLink does nothing.
        EXPECT_EQ(field.Get(own.board, nullptr, c.road.useOverriding), nullptr);
        EXPECT_TRUE(log.ContainsSubstring("Key = speed found no blackboard"));
        // Gives the field something to keep, so that the ignorable call below can be seen to leave
        // it alone.
        field.Variable = Holding(1.0f);
        const auto kept = field.Variable;
        // Drops the message of the first lookup, which names speed and would make the last check
        // fail.
        log.Clear();
        field.Get(own.board, nullptr, c.road.useOverriding, true);
        EXPECT_EQ(field.Variable, kept);
        // Ignorable silences the field's own key; finding the held actor
        // on the way may still report its miss.
        EXPECT_FALSE(log.ContainsSubstring("speed"));
    }
}

TEST_F(RelationVariableFieldTest, GetByMainTakesTheMainsBlackboardOrTheGlobalOneWithoutAMain) {
    // Sits on the same scene object as the own blackboard, and that is enough for GetByMain to
    // find the blackboard.
    FakeMain* besideBlackboard = own.board->sceneObject()->AddComponent<FakeMain>();
    // This main is tied to stranger's blackboard only through an owner component. The expected
    // null shows that GetByMain does not go that way.
    FakeMain* ownerBeside = world.MainWithOwnerComponent("OwnerBeside", stranger.board);
    struct Case {
        const char* name;
        IMainBehaviour* main;
        bool isGlobal;
        const IVariable<>* found;
    };
    // The main is null only in the last row, where IsGlobal lets the field fall back to the global
    // blackboard. The same null main on a field that is not global is checked after the loop.
    const std::vector<Case> cases = {
        {"an actor: its own blackboard", hero.actor, false, hero.speed.get()},
        {"a main beside a blackboard component", besideBlackboard, false, own.speed.get()},
        {"a main that owns none: no blackboard owner is asked", ownerBeside, false, nullptr},
        {"no main on a global field", nullptr, true, global.speed.get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RelationVariableField<floatCVK> field;
        field.Key = speed;
        field.IsGlobal = c.isGlobal;
        field.BlackboardKey = gameKey;
        LogCapture log;
        EXPECT_EQ(field.GetByMain(c.main).get(), c.found);
    }

    RelationVariableField<floatCVK> local;
    local.Key = speed;
    // Set by hand, without a lookup, so the last check can show that the refused call leaves the
    // variable in place.
    local.Variable = own.speed;
    LogCapture log;
    EXPECT_EQ(local.GetByMain(nullptr), nullptr);
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{"This variable field wasn't setup as Global! " + speed->ToString()});
    EXPECT_EQ(local.Variable, own.speed);
}

TEST_F(RelationVariableFieldTest, GetGlobalAndTheOtherEarlyReturnsLeaveTheVariable) {
    RelationVariableField<floatCVK> field;
    field.Key = speed;
    field.BlackboardKey = gameKey;
    field.Variable = own.speed;
    LogCapture log;
    // IsGlobal is still off here, so the call is refused with one error and own.speed stays.
    EXPECT_EQ(field.GetGlobal(), nullptr);
    EXPECT_EQ(field.Variable, own.speed);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);

    field.IsGlobal = true;
    EXPECT_EQ(field.GetGlobal().get(), global.speed.get());
    // From here both calls return null for want of a key. The last check still finds the global
    // speed, stored by the successful GetGlobal above.
    field.Key = nullptr;
    EXPECT_EQ(field.Get(own.board), nullptr);
    EXPECT_EQ(field.GetGlobal(), nullptr);
    EXPECT_EQ(field.Variable.get(), global.speed.get());
}

TEST_F(RelationVariableFieldTest, GetFromRelationFollowsAGivenStackToTheOwnerMainsBlackboard) {
    RelationVariableField<floatCVK> field;
    field.Key = speed;
    // Only the key is set on this field. The start actor and the stack come from the arguments, so
    // no definition or switch is needed: one step from villain leads to villainPet.
    EXPECT_EQ(field.GetFromRelation(villain.actor, {petKey}).get(), villainPet.speed.get());
    // An empty stack takes no step, so the lookup happens in the start actor's own blackboard.
    EXPECT_EQ(field.GetFromRelation(villain.actor, {}).get(), villain.speed.get());
    LogCapture log;
    // The first step reaches villainPet and the second has to go on from there. That ends in null
    // and a single error.
    EXPECT_EQ(field.GetFromRelation(villain.actor, {petKey, petKey}), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(RelationVariableFieldTest, CopiesKeepTheirOwnVariableWhileTheClassFormIsShared) {
    RelationVariableField<floatCVK> field;
    field.Key = speed;
    // Copied before Get, so the variable that field finds later must not show up here.
    RelationVariableField<floatCVK> copy = field;
    field.Get(own.board);
    EXPECT_EQ(copy.Variable, nullptr);

    auto shared = std::make_shared<RelationVariableFieldRef<floatCVK>>();
    shared->Key = speed;
    // Copies the pointer, not the field. Both holders use one field object, so a Get through
    // shared also serves otherHolder.
    auto otherHolder = shared;
    shared->Get(hero.board);
    EXPECT_FLOAT_EQ(otherHolder->Value(), 2.0f);
    otherHolder->SetValue(20.0f);
    EXPECT_FLOAT_EQ(hero.speed->Value(), 20.0f);
}

TEST_F(RelationVariableFieldTest, ValueUsesTheKeptVariableOrTheDefaultAndOnlyWhilePlaying) {
    struct Case {
        const char* name;
        bool kept;
        bool useDefault;
        bool playing;
        float read;
        float variableAfterWrite;
        float defaultAfterWrite;
    };
    // The variable starts at 1, the default is 3 and 7 is written. With a kept variable the read
    // gives 1 and the write goes to the variable. With none the read gives 3, even with UseDefault
    // off, and the 7 goes nowhere. While not playing the read gives 0 and the write is dropped
    // too.
    const std::vector<Case> cases = {
        {"kept", true, false, true, 1.0f, 7.0f, 3.0f},
        {"kept with UseDefault still uses the variable", true, true, true, 1.0f, 7.0f, 3.0f},
        {"nothing kept reads the default, a write is dropped", false, false, true, 3.0f, 1.0f, 3.0f},
        {"not playing", true, false, false, 0.0f, 1.0f, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first two rows leave 7 in the shared variable, so each row starts by putting 1 back.
        own.speed->SetValue(1.0f);
        RelationVariableField<floatCVK> field;
        field.Key = speed;
        field.UseDefault = c.useDefault;
        field.SetDefaultValue(3.0f);
        if (c.kept) field.Get(own.board);
        // Switched only after Get, so the variable is already kept and the row tests Value and
        // SetValue alone.
        engine::Application::SetPlaying(c.playing);
        LogCapture log;
        EXPECT_FLOAT_EQ(field.Value(), c.read);
        field.SetValue(7.0f);
        // The playing flag is global state, so it is put back before the next row or test can see
        // it.
        engine::Application::SetPlaying(true);
        EXPECT_FLOAT_EQ(own.speed->Value(), c.variableAfterWrite);
        EXPECT_FLOAT_EQ(field.DefaultValue(), c.defaultAfterWrite);
        EXPECT_TRUE(log.Lines().empty());
    }
}

TEST(RelationVariableFieldHints, TheColourAndHintsFollowKeyAndSwitches) {
    RelationVariableField<floatCVK> field;
    EXPECT_EQ(field.GetValidateColor(), engine::Color::Red());
    EXPECT_TRUE(field.IsKeyFieldNull());
    field.UseDefault = true;
    field.IsGlobal = true;
    EXPECT_EQ(field.GetValidateColor(), engine::Color::White());
    // True through UseDefault alone, as the relation switch is off.
    EXPECT_TRUE(field.FromRelationOrUseDefault());
    EXPECT_FALSE(field.ShouldGlobal());
    // A key outranks the switches: both are still on, yet the colour turns from white to green.
    field.Key = test_support::MakeKey<floatCVK>("k");
    EXPECT_EQ(field.GetValidateColor(), engine::Color::Green());
}

} // namespace
} // namespace kestrun
