// The effect and asset relation fields: the participant, relation and
// global roads, and what each does with its value while nothing is stored.

#include <gtest/gtest.h>

#include <string>

#include "framework/fields/switch_fields/asset_relation_variable_field.h"
#include "framework/fields/switch_fields/effect_relation_variable_field.h"
#include "variable_field_test_support.h"

namespace kestrun {
namespace {

using test_support::ErrorCount;
using test_support::MakeBoard;

// Checks which variable each field hands back and which one it leaves in its Variable member,
// since the two can differ. The fixture adds an executor to the inherited world, and the tests
// feed the fields an effect, a blackboard or a relation object and name the result by the
// blackboard it came from. The two large tests run a table of cases, each on a fresh field that
// already holds an earlier variable; the others call the narrower operations directly.
class EffectRelationFieldTest : public test_support::SwitchFieldWorldTest {
protected:
    // The executor is a plain main whose blackboard owner sits beside it.
    std::shared_ptr<FloatVariable> executorSpeed = Speed(7.0f);
    // Must stay below executorSpeed: members initialise in declaration order, and the lambda puts
    // that pointer on the board while this initialiser runs.
    test_support::ListedBlackboard* executorBoard =
        MakeBoard("ExecutorBoard", [&](test_support::ListedBlackboard& b) { b.Add(*speed, executorSpeed); });
    test_support::FakeEffect effect;

    // Overriding SetUp hides the inherited one, so the base version has to be called by hand.
    void SetUp() override {
        SwitchFieldWorldTest::SetUp();
        effect.source = localHero;
        effect.target = globalHero;
        effect.main = world.MainWithOwnerComponent("Executor", executorBoard);
    }

    // Matches the executor's variable by identity, not by its value 7, and leaves the rest, null
    // included, to Which.
    std::string Named(const std::shared_ptr<IVariable<float>>& variable) const {
        return variable != nullptr && variable.get() == executorSpeed.get() ? "Executor" : Which(variable);
    }
};

using EffectField = EffectRelationVariableField<floatCVK>;

TEST_F(EffectRelationFieldTest, GetStartsFromTheChosenParticipant) {
    // The defaults describe a field with a key that resolves from the effect's source, so a case
    // names only what it changes. Designated initialisers must follow the declaration order, which
    // a new member has to respect.
    struct Case {
        const char* name;
        EffectMainType byType = EffectMainType::Source;
        bool withKey = true;
        bool isGlobal = false;
        bool useDefault = false;
        bool ownStack = false;     // _fromRelation, own stack {ally}
        bool askRelation = false;  // the argument fromRelation
        size_t callerAllies = 0;   // the caller's stack: that many ally keys
        bool withEffect = true;
        const char* returned;
        const char* stored;
        size_t errors = 0;
    };
    // Null comes back in two ways. Under the default, or without a key, the stored variable
    // survives and nothing is logged; without an effect the stored variable is cleared and one
    // error is logged. An unknown participant such as 7 returns the stored variable itself.
    const Case cases[] = {
        {.name = "source", .returned = "LocalHero", .stored = "LocalHero"},
        {.name = "target", .byType = EffectMainType::Target, .returned = "GlobalHero", .stored = "GlobalHero"},
        {.name = "executor: the owner beside a plain main", .byType = EffectMainType::Executor,
         .returned = "Executor", .stored = "Executor"},
        {.name = "no such participant keeps the variable", .byType = static_cast<EffectMainType>(7),
         .returned = "Earlier", .stored = "Earlier"},
        {.name = "global wins, even over the default", .isGlobal = true, .useDefault = true, .returned = "Global",
         .stored = "Global"},
        {.name = "default: nothing found, variable kept", .useDefault = true, .returned = "null",
         .stored = "Earlier"},
        {.name = "no key", .withKey = false, .isGlobal = true, .returned = "null", .stored = "Earlier"},
        {.name = "own stack", .ownStack = true, .returned = "Ally", .stored = "Ally"},
        {.name = "own stack wins over the caller's", .ownStack = true, .askRelation = true, .callerAllies = 1,
         .returned = "Ally", .stored = "Ally"},
        {.name = "caller's stack from the target", .byType = EffectMainType::Target, .askRelation = true,
         .callerAllies = 1, .returned = "LocalHero", .stored = "LocalHero"},
        {.name = "caller's empty stack: the participant's own main", .byType = EffectMainType::Target,
         .askRelation = true, .returned = "GlobalHero", .stored = "GlobalHero"},
        {.name = "a caller's stack is ignored unless asked for", .callerAllies = 1, .returned = "LocalHero",
         .stored = "LocalHero"},
        {.name = "no effect is a miss", .withEffect = false, .returned = "null", .stored = "null", .errors = 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EffectField field;
        field.Key = c.withKey ? speed : nullptr;
        field.IsGlobal = c.isGlobal;
        // Set in every case, as is the field's own stack below, so that the flags alone decide
        // whether they are used.
        field.BlackboardKey = gameKey;
        field.SetByType(c.byType);
        field.SetUseDefault(c.useDefault);
        field.SetFromRelation(c.ownStack);
        field.Relation().relationStack_ = {ally};
        // Seeding a known variable separates "left alone" (Earlier) from "cleared" (null).
        field.Variable = earlier;
        ExactRelationStackDefinitionSetup setup;
        // A count of 0 gives an empty stack, which ends at the participant it starts from:
        // GlobalHero for the target.
        setup.relationStack_.assign(c.callerAllies, ally);
        engine::LogCapture log;
        EXPECT_EQ(Named(field.Get(c.withEffect ? &effect : nullptr, c.askRelation, setup)), c.returned);
        EXPECT_EQ(Named(field.Variable), c.stored);
        EXPECT_EQ(ErrorCount(log), c.errors);
    }
}

// The ally links form a ring, LocalHero to Ally to GlobalHero and back to LocalHero, so one key
// from localHero ends at Ally and two at GlobalHero.
TEST_F(EffectRelationFieldTest, TheEffectFieldsRelationOperations) {
    EffectField field;
    field.Key = speed;
    EXPECT_EQ(Which(field.GetFromRelation(localHero, RelationStack{ally})), "Ally");
    ExactRelationStackDefinitionSetup setup;
    setup.relationStack_ = {ally, ally};
    EXPECT_EQ(Which(field.GetFromRelation(localHero, setup)), "GlobalHero");
    // The lookup also stores its result in the field, without SetFromRelation having been called.
    EXPECT_EQ(Which(field.Variable), "GlobalHero");
}

TEST_F(EffectRelationFieldTest, GetGlobalOnFieldsThatAreNotGlobal) {
    const std::string notGlobal = "This variable field wasn't setup as Global! " + speed->ToString();
    EffectField effectField;
    effectField.Key = speed;
    effectField.Variable = earlier;
    AssetRelationVariableField<floatCVK> assetField;
    assetField.Key = speed;
    assetField.Variable = earlier;
    {
        engine::LogCapture log;
        EXPECT_EQ(effectField.GetGlobal(), nullptr);
        EXPECT_EQ(assetField.GetGlobal(), nullptr);
        // Comparing the whole list fixes the text and the number of errors: one for each field.
        EXPECT_EQ(log.Texts(engine::LogLevel::Error), (std::vector<std::string>{notGlobal, notGlobal}));
    }
    // Checked before the fields turn global, while a refused lookup is the only thing that could
    // have touched the variables.
    EXPECT_EQ(effectField.Variable, earlier);
    EXPECT_EQ(assetField.Variable, earlier);
    effectField.IsGlobal = assetField.IsGlobal = true;
    effectField.BlackboardKey = assetField.BlackboardKey = gameKey;
    EXPECT_EQ(Which(effectField.GetGlobal()), "Global");
    EXPECT_EQ(Which(assetField.GetGlobal()), "Global");
}

using AssetField = AssetRelationVariableField<floatCVK>;

TEST_F(EffectRelationFieldTest, TheAssetFieldResolvesGloballyAlongItsStackOrLocally) {
    struct Case {
        const char* name;
        bool withKey = true;
        bool isGlobal = false;
        bool fromRelation = false;
        bool useDefault = false;
        bool withLocal = true;
        const char* returned;
        const char* stored;
        size_t errors = 0;
    };
    // Unlike the effect field, this one still resolves under UseDefault.
    const Case cases[] = {
        {.name = "own blackboard", .returned = "Own", .stored = "Own"},
        {.name = "UseDefault does not stop resolution", .useDefault = true, .returned = "Own", .stored = "Own"},
        {.name = "global", .isGlobal = true, .returned = "Global", .stored = "Global"},
        {.name = "global wins over the relation", .isGlobal = true, .fromRelation = true, .returned = "Global",
         .stored = "Global"},
        {.name = "own stack from the caller's relation object", .fromRelation = true, .returned = "Ally",
         .stored = "Ally"},
        {.name = "no key", .withKey = false, .returned = "null", .stored = "Earlier"},
        {.name = "no blackboard is a miss", .withLocal = false, .returned = "null", .stored = "null", .errors = 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AssetField field;
        field.Key = c.withKey ? speed : nullptr;
        field.IsGlobal = c.isGlobal;
        field.BlackboardKey = gameKey;
        field.SetFromRelation(c.fromRelation);
        field.SetUseDefault(c.useDefault);
        // With fromRelation set, the walk starts at the localHero passed to Get, and one ally key
        // leads to Ally instead of the own blackboard.
        field.RelationStackDefiner().relationStack_ = {ally};
        field.Variable = earlier;
        engine::LogCapture log;
        EXPECT_EQ(Which(field.Get(c.withLocal ? own : nullptr, localHero)), c.returned);
        EXPECT_EQ(Which(field.Variable), c.stored);
        EXPECT_EQ(ErrorCount(log), c.errors);
    }
}

// UseDefault stays on throughout, so only the relation flag flips the asset field's answer,
// whereas UseDefault is enough to turn the effect field's hint off. The hint doesn't predict Get:
// the tables above show both fields resolving globally under these same flags.
TEST_F(EffectRelationFieldTest, TheAssetFieldsGlobalHintIsTestedAgainstTheRelation) {
    AssetField field;
    field.IsGlobal = true;
    field.SetFromRelation(true);
    field.SetUseDefault(true);
    EXPECT_FALSE(field.ShouldGlobal());
    field.SetFromRelation(false);
    EXPECT_TRUE(field.ShouldGlobal());
    EffectField effectField;
    effectField.IsGlobal = true;
    effectField.SetUseDefault(true);
    EXPECT_FALSE(effectField.ShouldGlobal());
}

TEST_F(EffectRelationFieldTest, TheAssetFieldsRelationOperations) {
    AssetField field;
    field.Key = speed;
    field.RelationStackDefiner().relationStack_ = {ally, ally};
    EXPECT_EQ(Which(field.GetFromRelation(localHero)), "GlobalHero");
    // A stack passed in replaces the field's own, even when empty. The own two keys would lead
    // from globalHero through LocalHero to Ally, which neither result shows.
    EXPECT_EQ(Which(field.GetFromRelation(globalHero, RelationStack{})), "GlobalHero");
    EXPECT_EQ(Which(field.GetFromRelation(globalHero, RelationStack{ally})), "LocalHero");
}

} // namespace
} // namespace kestrun
