// The numeric field: its roads, the main overload, the value as a float
// (ints rounding halves to even) and variables that are not numeric.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/loop/application.h"
#include "framework/fields/switch_fields/numeric_variable_field.h"
#include "variable_field_test_support.h"

namespace kestrun {
namespace {

using test_support::ErrorCount;
using test_support::Holding;
using test_support::MakeBoard;
using test_support::MakeKey;

// Checks how a numeric field finds its variable and how it then reads and writes that variable as
// a float. Field builds a fully configured field whose Variable already holds an earlier one, so a
// lookup that leaves the store alone can be told apart from one that clears it. The lookup tests
// flip the switches and compare both the returned and the stored variable, while the later tests
// cover rounding, variables that are not numeric, the default value and key filtering.
class NumericVariableFieldTest : public test_support::SwitchFieldWorldTest {
protected:
    // Starts at the ally: its own stack leads to GlobalHero.
    RelationStackDefinition* definer = world.Definition(allyActor, {ally});

    // A null key, or one of another type, becomes a null Key through the cast. The field is
    // returned by value, so each case can change its own copy.
    NumericVariableField Field(engine::Object* key) {
        NumericVariableField field;
        field.Key = dynamic_cast<CustomVariableKey<>*>(key);
        field.ActorCVK = hero;
        field.BlackboardKey = gameKey;
        field.SetRelationStackDefiner(definer);
        field.Variable = earlier;
        return field;
    }
};

TEST_F(NumericVariableFieldTest, GetTakesTheRoadItsSwitchesName) {
    struct Case {
        // The cases use designated initializers, which must follow the order of these members.
        const char* name;
        bool isGlobal = false;
        bool byActor = false;
        bool fromRelation = false;
        bool useOverriding = false;
        bool useDefault = false;
        bool withKey = true;
        bool withDefiner = true;
        bool emptyLocal = false;
        // Has no default, so a case that omits it would leave a null pointer here.
        const char* stored;
        size_t errors = 0;
    };
    // The overriding relation, when used, is GlobalHero (its stack leads to LocalHero).
    const Case cases[] = {
        {.name = "own blackboard", .stored = "Own"},
        {.name = "UseDefault does not stop resolution", .useDefault = true, .stored = "Own"},
        {.name = "global blackboard", .isGlobal = true, .stored = "Global"},
        {.name = "global wins over the relation", .isGlobal = true, .fromRelation = true, .stored = "Global"},
        {.name = "actor held globally", .isGlobal = true, .byActor = true, .stored = "GlobalHero"},
        {.name = "related to the actor held globally", .isGlobal = true, .byActor = true, .fromRelation = true,
         .stored = "LocalHero"},
        {.name = "the definition's own start", .fromRelation = true, .stored = "GlobalHero"},
        {.name = "the overriding relation", .fromRelation = true, .useOverriding = true, .stored = "LocalHero"},
        {.name = "related to the actor held in the own blackboard", .byActor = true, .fromRelation = true,
         .useOverriding = true, .stored = "Ally"},
        {.name = "ByActorCVK alone reads the own blackboard", .byActor = true, .stored = "Own"},
        {.name = "no key keeps the variable", .withKey = false, .stored = "Earlier"},
        {.name = "relation road without a definition", .fromRelation = true, .withDefiner = false, .stored = "null",
         .errors = 1},
        {.name = "own blackboard lacks the key", .emptyLocal = true, .stored = "null", .errors = 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NumericVariableField field = Field(c.withKey ? speed : nullptr);
        field.IsGlobal = c.isGlobal;
        field.ByActorCVK = c.byActor;
        field.SetFromRelation(c.fromRelation);
        field.UseDefault = c.useDefault;
        if (!c.withDefiner) field.SetRelationStackDefiner(nullptr);
        engine::LogCapture log;
        // The global hero is passed in every case, but it matters only where the overriding
        // relation is switched on and the walk starts from it.
        auto returned = field.Get(c.emptyLocal ? empty : own, globalHero, c.useOverriding);
        // When the road fails, the store becomes null and the earlier variable is gone; when the
        // key is null, the earlier variable survives.
        EXPECT_EQ(Which(field.Variable), c.stored);
        // Without a key the call returns null even though the field keeps its variable, so the two
        // results have to be checked separately.
        EXPECT_EQ(Which(returned), c.withKey ? c.stored : "null");
        EXPECT_EQ(ErrorCount(log), c.errors);
    }
}

TEST_F(NumericVariableFieldTest, GetByMainFindsTheMainsBlackboardOrGoesGlobal) {
    // This object carries its blackboard as a component next to the main, so the lookup has to
    // find it on the scene object.
    auto* plainObject = engine::SceneObject::Create("Plain");
    auto* plainMain = plainObject->AddComponent<test_support::FakeMain>();
    auto plainSpeed = Speed(6.0f);
    auto* plainBoard = plainObject->AddComponent<test_support::ListedBlackboard>();
    plainBoard->Add(*speed, plainSpeed);

    struct Case {
        const char* name;
        IMainBehaviour* main;
        bool isGlobal;
        const IVariable<>* stored;
        std::vector<std::string> errors;
    };
    // Built from the key's own text, since the message names the key that was asked for.
    const std::string notGlobal = "This variable field wasn't setup as Global! " + speed->ToString();
    const Case cases[] = {
        {"a main owning a blackboard", localHero, false, localHeroSpeed.get(), {}},
        {"the blackboard component beside a main", plainMain, false, plainSpeed.get(), {}},
        {"no main, global field", nullptr, true, globalSpeed.get(), {}},
        {"no main, field not global", nullptr, false, earlier.get(), {notGlobal}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NumericVariableField field = Field(speed);
        field.IsGlobal = c.isGlobal;
        engine::LogCapture log;
        field.Get(c.main, nullptr, false);
        // Compared by identity, so a different variable with an equal value would not pass. In the
        // last case the expected pointer is the earlier variable: the refused lookup logs an error
        // and leaves the store alone.
        EXPECT_EQ(dynamic_cast<const IVariable<>*>(field.Variable.get()), c.stored);
        EXPECT_EQ(log.Texts(engine::LogLevel::Error), c.errors);
    }
}

TEST_F(NumericVariableFieldTest, GetFromRelationFollowsTheGivenStackToTheOwnerMain) {
    NumericVariableField field = Field(speed);
    // The first step leads from the local hero to the ally, the second from the ally to the global
    // hero.
    EXPECT_EQ(Which(field.GetFromRelation(localHero, {ally, ally})), "GlobalHero");
    // An empty stack takes no step, so the owner is the starting main itself.
    EXPECT_EQ(Which(field.GetFromRelation(localHero, {})), "LocalHero");
    // Without arguments the field's own definition is used, which starts at the ally and takes one
    // step.
    EXPECT_EQ(Which(field.GetFromRelation()), "GlobalHero");
}

TEST_F(NumericVariableFieldTest, GetGlobalReadsTheRegisteredBlackboardOnly) {
    NumericVariableField field = Field(speed);
    field.IsGlobal = true;
    field.ByActorCVK = true; // not consulted here
    field.SetFromRelation(true);
    EXPECT_EQ(Which(field.GetGlobal()), "Global");
    field.Key = nullptr;
    // A null key returns nothing but does not clear the store, which still holds the result of the
    // previous call.
    EXPECT_EQ(field.GetGlobal(), nullptr);
    EXPECT_EQ(Which(field.Variable), "Global");
}

TEST_F(NumericVariableFieldTest, AnIntVariableIsWrittenRoundingHalvesToEven) {
    auto* lives = MakeKey<intCVK>("lives");
    // Created through the key, which yields a variable the field can treat as numeric; the next
    // test uses a plain one for contrast.
    std::shared_ptr<IVariable<int>> livesVariable = lives->CreateVariable(3);
    auto* board = MakeBoard("Lives", [&](test_support::ListedBlackboard& b) { b.Add(*lives, livesVariable); });
    NumericVariableField field = Field(lives);
    field.Get(board, nullptr, false);
    ASSERT_NE(field.Variable, nullptr);
    EXPECT_FLOAT_EQ(field.Value(), 3.0f);

    // Halves go to the even neighbour: 2.5 lies between 2 and 3 and becomes 2, while 3.5 becomes
    // 4. The 2.7 case gives 3, which rules out plain truncation, and the negative values mirror
    // the positive ones.
    const struct {
        float written;
        int held;
    } cases[] = {{2.5f, 2}, {3.5f, 4}, {2.7f, 3}, {-2.5f, -2}, {-3.5f, -4}, {0.5f, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        field.SetValue(c.written);
        EXPECT_EQ(livesVariable->Value(), c.held);
        // Reading returns the rounded integer, not the float that was written: after writing 2.5
        // the field reads 2.
        EXPECT_FLOAT_EQ(field.Value(), static_cast<float>(c.held));
    }
}

TEST_F(NumericVariableFieldTest, AVariableThatIsNotNumericIsStoredAsNothing) {
    auto* lives = MakeKey<intCVK>("lives");
    // A plain variable of int: not read or written as a float.
    auto* board = MakeBoard("Plain", [&](test_support::ListedBlackboard& b) { b.Add(*lives, Holding(3)); });
    NumericVariableField field = Field(lives);
    field.SetDefaultValue(1.5f);
    EXPECT_EQ(field.Get(board, nullptr, false), nullptr);
    // Field had stored the earlier variable, so null here means the failed conversion cleared it.
    // Value then falls back to the default of 1.5.
    EXPECT_EQ(field.Variable, nullptr);
    EXPECT_FLOAT_EQ(field.Value(), 1.5f);
}

TEST_F(NumericVariableFieldTest, ValueUsesTheStoredVariableOrTheDefault) {
    struct Case {
        const char* name;
        bool playing;
        bool withVariable;
        float read;
        float variableAfterWrite;
        float defaultAfterWrite;
    };
    // The variable holds 9, the default is 0.5; each case then writes 7.
    const Case cases[] = {
        {"variable", true, true, 9.0f, 7.0f, 0.5f},
        {"no variable", true, false, 0.5f, 9.0f, 7.0f},
        {"not playing", false, true, 0.0f, 9.0f, 0.5f},
        {"not playing, no variable", false, false, 0.0f, 9.0f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The earlier variable is shared by all cases and some of them write 7 to it, so it is
        // reset to 9 each time.
        earlier->SetValue(9.0f);
        NumericVariableField field = Field(speed);
        field.UseDefault = true; // not read by Value
        field.SetDefaultValue(0.5f);
        if (!c.withVariable) field.Variable = nullptr;
        // Outside play mode a read gives 0 and a write is dropped, whether or not a variable is
        // stored.
        engine::Application::SetPlaying(c.playing);
        EXPECT_FLOAT_EQ(field.Value(), c.read);
        field.SetValue(7.0f);
        // Play mode is restored before the checks, so the results are not read in the stopped
        // state and later tests do not inherit it.
        engine::Application::SetPlaying(true);
        // While playing, the write goes to exactly one place: with a variable, 9 becomes 7 and the
        // default stays 0.5; without one, the default becomes 7 and the variable stays 9.
        EXPECT_FLOAT_EQ(earlier->Value(), c.variableAfterWrite);
        EXPECT_FLOAT_EQ(field.DefaultValue(), c.defaultAfterWrite);
    }
}

TEST_F(NumericVariableFieldTest, EvaluateKeyKeepsOnlyNumericKeys) {
    NumericVariableField field = Field(MakeKey<boolCVK>("flag"));
    field.EvaluateKey();
    // The bool key is removed from the field, while the int key assigned next is kept.
    EXPECT_TRUE(field.IsKeyFieldNull());
    field.Key = MakeKey<intCVK>("lives");
    field.EvaluateKey();
    EXPECT_FALSE(field.IsKeyFieldNull());
}

} // namespace
} // namespace kestrun
