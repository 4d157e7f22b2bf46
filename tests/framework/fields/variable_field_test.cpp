// The legacy variable fields: the resolution roads of both forms, the
// forced global switch, GetGlobal, the value rules and the three-parameter
// form's default handling.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/loop/application.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/variables/collections/collection_key_classes.h"
#include "variable_field_test_support.h"

namespace kestrun {
namespace {

using test_support::ErrorCount;

// Adds bareKey, which SetUp registers for the empty blackboard. With gameKey and unregisteredKey
// from the base this gives three global situations: a blackboard that holds speed, one that lacks
// it, and a key that was never registered.
class VariableFieldTest : public test_support::SwitchFieldWorldTest {
protected:
    // A registered global blackboard without speed.
    BlackboardKey* bareKey = MakeBlackboardKey("bare");

    void SetUp() override {
        // The base registers gameKey and links the ally ring, so without this call the global
        // roads and the one-key relation case would have nothing to reach.
        SwitchFieldWorldTest::SetUp();
        GlobalBlackboardKeeper::Add(bareKey, empty);
    }
};

// Picks the blackboard handed to Get. None passes a null pointer, which ends quietly, while Empty
// passes a real blackboard whose missing key counts as an error.
enum class Local { Own, Empty, None };
enum class Global { Game, Bare, Unregistered };

// One row of the road table. The initial values describe the plain local road, so a row spells out
// only the switches that depart from it. Designated initializers must follow declaration order, so
// a new member has to be placed where the rows can still name it in sequence.
struct Road {
    const char* name;
    bool isGlobal = false;
    // Goes one step further: the actor is read from the hero variable of the chosen blackboard,
    // and that actor's own blackboard answers. With the local road this yields LocalHero, with the
    // global road GlobalHero.
    bool byActor = false;
    bool useDefault = false;
    // Passed to the constructor instead of being assigned, so a row can force the global road
    // while isGlobal stays false.
    bool forceGlobal = false;
    bool withKey = true;
    bool withActorKey = true;
    Local local = Local::Own;
    Global global = Global::Game;
    // The two-parameter field: what Get answers, what it keeps, errors logged.
    const char* returned;
    // Since every run starts with the earlier variable stored, "Earlier" means Get left the field
    // alone and "null" means it cleared it.
    const char* stored;
    size_t errors;
    // The three-parameter field, where it differs (null: the same).
    const char* abstractReturned = nullptr;
    // This and abstractErrors are read only when abstractReturned is set, so a row that differs
    // has to fill in all the values that apply to the three-parameter form.
    const char* abstractStored = nullptr;
    size_t abstractErrors = 0;
};

// Three patterns run through the rows. A blocked start (UseDefault, no key, no own blackboard)
// returns null, keeps the stored variable and logs nothing. A failed local or actor lookup clears
// it and logs one error. A failed global lookup splits the forms: two parameters hand back the
// stored variable silently, three parameters clear it and log one error.
const Road kRoads[] = {
    {.name = "own blackboard", .returned = "Own", .stored = "Own", .errors = 0},
    {.name = "actor held in the own blackboard", .byActor = true, .returned = "LocalHero", .stored = "LocalHero",
     .errors = 0},
    {.name = "global blackboard", .isGlobal = true, .returned = "Global", .stored = "Global", .errors = 0},
    {.name = "actor held in the global blackboard", .isGlobal = true, .byActor = true, .returned = "GlobalHero",
     .stored = "GlobalHero", .errors = 0},
    {.name = "forced global whose author cleared IsGlobal", .forceGlobal = true, .returned = "Global",
     .stored = "Global", .errors = 0},
    {.name = "UseDefault blocks resolution", .useDefault = true, .returned = "null", .stored = "Earlier", .errors = 0},
    {.name = "UseDefault blocks the global road too", .isGlobal = true, .useDefault = true, .returned = "null",
     .stored = "Earlier", .errors = 0},
    {.name = "no key", .withKey = false, .returned = "null", .stored = "Earlier", .errors = 0},
    {.name = "no own blackboard", .local = Local::None, .returned = "null", .stored = "Earlier", .errors = 0},
    {.name = "own blackboard lacks the key", .local = Local::Empty, .returned = "null", .stored = "null",
     .errors = 1},
    {.name = "actor road without ActorCVK", .byActor = true, .withActorKey = false, .returned = "null",
     .stored = "null", .errors = 1},
    {.name = "unregistered global blackboard", .isGlobal = true, .global = Global::Unregistered,
     .returned = "Earlier", .stored = "Earlier", .errors = 0, .abstractReturned = "null", .abstractStored = "null",
     .abstractErrors = 1},
    {.name = "global blackboard lacks the key", .isGlobal = true, .global = Global::Bare, .returned = "Earlier",
     .stored = "Earlier", .errors = 0, .abstractReturned = "null", .abstractStored = "null", .abstractErrors = 1},
};

// The roads do not depend on the value types, so the three-parameter form
// runs them over floats too.
using TwoParameterField = VariableField<floatCVK>;
using ThreeParameterField = VariableField<floatCVK, float, float>;

TEST_F(VariableFieldTest, GetTakesTheRoadItsSwitchesName) {
    for (const Road& road : kRoads) {
        SCOPED_TRACE(road.name);
        // The field arrives by value, so the switches are set on a copy and the constructor's
        // forced flag has to survive copying for the forced row to pass.
        auto run = [&](auto field, const char* returned, const char* stored, size_t errors) {
            field.Key = road.withKey ? speed : nullptr;
            field.IsGlobal = road.isGlobal;
            field.ByActorCVK = road.byActor;
            field.UseDefault = road.useDefault;
            field.ActorCVK = road.withActorKey ? hero : nullptr;
            field.BlackboardKey = road.global == Global::Game   ? gameKey
                                  : road.global == Global::Bare ? bareKey
                                                                : unregisteredKey;
            // A marker that no blackboard holds. Without it, a Get that clears the variable could
            // not be told from one that never touches it.
            field.Variable = earlier;
            IVariableBlackboard* local = road.local == Local::Own     ? own
                                         : road.local == Local::Empty ? empty
                                                                      : nullptr;
            // A fresh capture for each run keeps errors of one form or row out of the count of the
            // next.
            engine::LogCapture log;
            EXPECT_EQ(Which(field.Get(local)), returned);
            EXPECT_EQ(Which(field.Variable), stored);
            EXPECT_EQ(ErrorCount(log), errors);
        };
        {
            SCOPED_TRACE("two parameters");
            TwoParameterField field(road.forceGlobal);
            run(field, road.returned, road.stored, road.errors);
        }
        {
            SCOPED_TRACE("three parameters");
            ThreeParameterField field(road.forceGlobal);
            // A non-null abstractReturned switches all three expectations at once; they are never
            // mixed with the two-parameter ones.
            const bool differs = road.abstractReturned != nullptr;
            run(field, differs ? road.abstractReturned : road.returned, differs ? road.abstractStored : road.stored,
                differs ? road.abstractErrors : road.errors);
        }
    }
}

TEST_F(VariableFieldTest, ForcedGlobalSetsIsGlobalAgainOnEveryCall) {
    TwoParameterField field(true);
    field.Key = speed;
    field.BlackboardKey = gameKey;
    // Repeating the calls on one field shows that the flag is restored each time, not just on the
    // first resolution.
    for (int call = 0; call < 3; ++call) {
        field.IsGlobal = false;
        EXPECT_EQ(Which(field.Get(own)), "Global");
        EXPECT_TRUE(field.IsGlobal);
        // Get has just turned IsGlobal on, so it is cleared again; otherwise GetGlobal would pass
        // on what Get left behind.
        field.IsGlobal = false;
        engine::LogCapture log;
        EXPECT_EQ(Which(field.GetGlobal()), "Global");
        EXPECT_TRUE(field.IsGlobal);
        EXPECT_EQ(ErrorCount(log), 0u);
    }
    // An authored field is not forced: clearing IsGlobal takes it off the global road.
    TwoParameterField authored;
    authored.Key = speed;
    authored.BlackboardKey = gameKey;
    authored.IsGlobal = false;
    // The own blackboard and the global one both hold speed, so the answer "Own" proves which road
    // was taken and not merely that something was found.
    EXPECT_EQ(Which(authored.Get(own)), "Own");
    EXPECT_FALSE(authored.ForceGlobal());
}

// Checks the flag before the key: a field that is not global logs even when it has no key, while a
// global field without a key returns null silently. In each of these cases the earlier variable
// stays stored.
TEST_F(VariableFieldTest, GetGlobalOnAFieldThatIsNotGlobalLogsAndKeepsTheVariable) {
    struct Case {
        const char* name;
        bool isGlobal;
        bool withKey;
        const char* returned;
        const char* stored;
        // The exact texts in the order logged, so an extra or reworded error fails the case.
        std::vector<std::string> errors;
    };
    // The key's text is appended to this prefix. With no key nothing follows, so the expected
    // message keeps its trailing space.
    const std::string notGlobal = "This variable field wasn't setup as Global! ";
    const Case cases[] = {
        {"not global", false, true, "null", "Earlier", {notGlobal + speed->ToString()}},
        {"not global, no key", false, false, "null", "Earlier", {notGlobal}},
        {"global, no key", true, false, "null", "Earlier", {}},
        // UseDefault and ByActorCVK are not consulted on this road.
        {"global", true, true, "Global", "Global", {}},
    };
    auto* requester = engine::SceneObject::Create("Requester");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoParameterField field;
        field.Key = c.withKey ? speed : nullptr;
        field.IsGlobal = c.isGlobal;
        field.UseDefault = true;
        // If this switch counted here, the last case would answer "GlobalHero" instead of
        // "Global", because the global blackboard's hero variable holds that actor.
        field.ByActorCVK = true;
        field.ActorCVK = hero;
        field.BlackboardKey = gameKey;
        field.Variable = earlier;
        engine::LogCapture log;
        EXPECT_EQ(Which(field.GetGlobal(requester)), c.returned);
        EXPECT_EQ(Which(field.Variable), c.stored);
        EXPECT_EQ(log.Texts(engine::LogLevel::Error), c.errors);
        // Each logged line must point at the requester. The global cases expect no errors, so it
        // is the two "not global" cases that put this check to work.
        for (const engine::LogLine& line : log.Lines()) EXPECT_EQ(line.contextId, requester->GetInstanceID());
    }
}

// Follows the stack from LocalHero and reads speed where it ends: no key stays at LocalHero, and
// one ally key moves a single step along the ring to Ally. The result is also stored in the field.
TEST_F(VariableFieldTest, GetFromRelationLooksInTheOwnerMainOfTheReachedObject) {
    struct Case {
        const char* name;
        RelationStack stack;
        const char* stored;
        size_t errors;
    };
    // Created in the same world but never linked to anything, so the walk fails at its first step.
    RelationKey* unlinked = world.Key("unlinked");
    const Case cases[] = {
        {"empty stack: the start's own main", {}, "LocalHero", 0},
        {"one key", {ally}, "Ally", 0},
        {"a key not linked is a miss", {unlinked}, "null", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoParameterField field;
        field.Key = speed;
        field.UseDefault = true; // not read on this road
        engine::LogCapture log;
        EXPECT_EQ(Which(field.GetFromRelation(localHero, c.stack)), c.stored);
        EXPECT_EQ(Which(field.Variable), c.stored);
        EXPECT_EQ(ErrorCount(log), c.errors);
    }
}

// Both calls take the object to look in and leave the field's own state out of it. The three
// candidates have different values, so 2 can only come from LocalHero's blackboard, not from the
// stored variable with its 9.
TEST_F(VariableFieldTest, GetValueAndSetValueGoThroughTheKeyAlone) {
    TwoParameterField field;
    field.Key = speed;
    field.UseDefault = true;
    field.Variable = earlier;
    EXPECT_FLOAT_EQ(field.GetValue(localHero), 2.0f);
    field.SetValue(localHero, 8.0f);
    EXPECT_FLOAT_EQ(localHeroSpeed->Value(), 8.0f);
    // Compares pointers, so the field must still hold the same variable object; the next line
    // shows that its value was not written either.
    EXPECT_EQ(field.Variable, earlier);
    EXPECT_FLOAT_EQ(earlier->Value(), 9.0f);
}

// Reading and writing choose the same target: the stored variable if there is one and UseDefault
// is off, otherwise the default. When the application is not playing, reads give 0 and writes are
// dropped, so 9 and 0.5 both survive.
TEST_F(VariableFieldTest, ValueUsesTheStoredVariableOrTheDefault) {
    struct Case {
        const char* name;
        bool playing;
        bool useDefault;
        bool withVariable;
        float read;
        float variableAfterWrite;
        float defaultAfterWrite;
    };
    // The variable holds 9, the default is 0.5; each case then writes 7.
    const Case cases[] = {
        {"variable", true, false, true, 9.0f, 7.0f, 0.5f},
        {"UseDefault ignores a stored variable", true, true, true, 0.5f, 9.0f, 7.0f},
        {"no variable", true, false, false, 0.5f, 9.0f, 7.0f},
        {"not playing, variable", false, false, true, 0.0f, 9.0f, 0.5f},
        {"not playing, no variable", false, false, false, 0.0f, 9.0f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share this variable, and the first one leaves 7 in it, so it has to be reset
        // before each.
        earlier->SetValue(9.0f);
        TwoParameterField field;
        field.Key = speed;
        field.UseDefault = c.useDefault;
        field.DefaultValue = 0.5f;
        if (c.withVariable) field.Variable = earlier;
        engine::Application::SetPlaying(c.playing);
        EXPECT_FLOAT_EQ(field.Value(), c.read);
        field.SetValue(7.0f);
        // Playing is switched back on before the checks, so a "not playing" case does not leave
        // the flag off for whatever runs next.
        engine::Application::SetPlaying(true);
        EXPECT_FLOAT_EQ(earlier->Value(), c.variableAfterWrite);
        EXPECT_FLOAT_EQ(field.DefaultValue, c.defaultAfterWrite);
    }
}

TEST_F(VariableFieldTest, AWriteToTheDefaultStaysInThatCopy) {
    TwoParameterField original;
    original.DefaultValue = 1.0f;
    TwoParameterField copy = original;
    // No variable is stored, so the write lands in the default, which each field holds by value:
    // the copy becomes 6 and the original stays at 1.
    copy.SetValue(6.0f);
    EXPECT_FLOAT_EQ(copy.Value(), 6.0f);
    EXPECT_FLOAT_EQ(original.Value(), 1.0f);
}

TEST_F(VariableFieldTest, AResolvedLocalFieldWritesTheBlackboardsVariable) {
    TwoParameterField field;
    field.Key = speed;
    // Called for its side effect: it stores the blackboard's variable in the field, and the write
    // and read below go through that.
    field.Get(own);
    field.SetValue(12.0f);
    EXPECT_FLOAT_EQ(speed->Get(own)->Value(), 12.0f);
    // The opposite direction: a change made on the blackboard's side shows through the field
    // without another Get, because both share one variable object.
    ownSpeed->SetValue(13.0f);
    EXPECT_FLOAT_EQ(field.Value(), 13.0f);
}

// The three-parameter form over an abstract value (any component) with a
// concrete default (an actor).
using AbstractField = VariableField<ActorVariableKey, ActorValue, engine::Ref<test_support::FakeActor>>;

// With no variable stored, SetValue goes to the default, which can hold only a FakeActor. A
// component of another class is not ignored but leaves the default null.
TEST_F(VariableFieldTest, TheThreeParameterDefaultKeepsOnlyItsConcreteClass) {
    auto* unitObject = engine::SceneObject::Create("Unit");
    auto* unit = unitObject->AddComponent<test_support::FakeUnit>();
    struct Case {
        const char* name;
        engine::Component* written;
        engine::Component* defaultAfter;
    };
    const Case cases[] = {
        {"an actor is kept", localHero, localHero},
        {"another component clears the default", unit, nullptr},
        {"nothing stays nothing", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AbstractField field;
        // Starts from an actor, so a null afterwards shows that the write cleared the default and
        // not that it was never set.
        field.DefaultValue = globalHero;
        field.SetValue(ActorValue(c.written));
        EXPECT_EQ(field.DefaultValue.get(), c.defaultAfter);
        EXPECT_EQ(field.Value().get(), c.defaultAfter);
    }
}

TEST_F(VariableFieldTest, TheThreeParameterFieldWritesAStoredVariableWhateverTheClass) {
    auto* unit = engine::SceneObject::Create("Unit")->AddComponent<test_support::FakeUnit>();
    AbstractField field;
    field.Key = hero;
    field.DefaultValue = globalHero;
    field.Get(own);
    // Stops the test if nothing was resolved, since the write below would then go to the default
    // and test the other rule.
    ASSERT_NE(field.Variable, nullptr);
    field.SetValue(ActorValue(unit));
    // The variable accepts the unit that the default would have refused, and the default still
    // holds GlobalHero because the write never reached it.
    EXPECT_EQ(hero->Get(own)->Value().get(), unit);
    EXPECT_EQ(field.DefaultValue.get(), globalHero);
}

TEST_F(VariableFieldTest, AListDefaultIsSharedNotCopied) {
    VariableField<IListSceneObjectCVK, ListOf<SceneObjectRef>, ListOf<SceneObjectRef>> field;
    auto list = std::make_shared<std::vector<SceneObjectRef>>();
    field.SetValue(list);
    // Appended after the list was handed over: a field that had copied it would still report a
    // size of 0 instead of 1.
    list->push_back(engine::SceneObject::Create("Item"));
    EXPECT_EQ(field.Value(), list);
    EXPECT_EQ(field.Value()->size(), 1u);
}

} // namespace
} // namespace kestrun
