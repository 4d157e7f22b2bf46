// Conditions: the begin and end hooks by kind of main, the truth tables of
// the bool, numeric and multi conditions, and the evaluating state's frames.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../actors_test_support.h"
#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "framework/actors/conditions/condition_dictionary_vbo.h"
#include "framework/actors/conditions/condition_evaluate_state.h"
#include "framework/actors/conditions/condition_keys.h"
#include "framework/actors/conditions/condition_multi.h"
#include "framework/actors/conditions/condition_variable_tests.h"
#include "framework/actors/conditions/so_mono_condition.h"
#include "framework/actors/core/mains/mono_actor.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {
namespace {

using test_support::Calls;
using test_support::MakeKey;
using test_support::World;

// Answers as told, counting its tests and journaling its hooks.
class ScriptedCondition : public MonoCondition {
public:
    // Read afresh at each test, so a test can change it between two evaluations without another
    // Begin.
    bool answer = true;
    // Counts OnEvaluate calls rather than results. A count of 0 shows that a combining condition
    // stopped before it reached this member.
    int tests = 0;
    // Begin and end hooks share one list in call order, so a single comparison checks both which
    // hooks ran and their sequence.
    Calls hooks;

    static void Describe(engine::TypeBuilder<ScriptedCondition>& t) { t.Base<MonoCondition>(); }

protected:
    // Returns the raw answer. The inversion set by SetNot is applied around this call by Evaluate,
    // so an answer of true with SetNot(true) evaluates to false.
    bool OnEvaluate() override {
        ++tests;
        return answer;
    }
    void EndForUnit() override { hooks.push_back("EndForUnit"); }
    void EndForActor() override { hooks.push_back("EndForActor"); }
    void EndForAny() override { hooks.push_back("EndForAny"); }
    void EndForAnyMain() override { hooks.push_back("EndForAnyMain"); }
    void BeginForAnyMain() override { hooks.push_back("BeginForAnyMain"); }
    void BeginForUnit() override { hooks.push_back("BeginForUnit"); }
    void BeginForActor() override { hooks.push_back("BeginForActor"); }
    void BeginForAny() override { hooks.push_back("BeginForAny"); }
};

// An actor that is a unit too, as some game mains are.
class UnitActor : public StrippedActor, public IUnit {
public:
    static void Describe(engine::TypeBuilder<UnitActor>& t) { t.Base<StrippedActor>(); }
};

// World comes first in the base list, so it is built before the gtest base and destroyed after it.
// Each test gets a fresh fixture and with it a fresh World.
struct ConditionWorld : World, ::testing::Test {
    // Both types are registered here, ahead of any AddComponent call a test makes with them.
    ConditionWorld() {
        engine::RegisterType<ScriptedCondition>("ScriptedCondition");
        engine::RegisterType<UnitActor>("UnitActor");
    }
    ScriptedCondition* Condition(bool answer, bool invert = false) {
        auto* condition = engine::SceneObject::Create("Check")->AddComponent<ScriptedCondition>();
        condition->answer = answer;
        condition->SetNot(invert);
        return condition;
    }
    // Needs an actor whose blackboard is a VariableBlackboard. The board is initialized before it
    // is handed out, so tests can create values on it before a condition begins.
    static IVariableBlackboard* Board(Actor* actor) {
        dynamic_cast<VariableBlackboard*>(actor->VariableBlackboard())->InitializeStandard();
        return actor->VariableBlackboard();
    }
};

// --- the bases

TEST_F(ConditionWorld, BeginAndEndRunTheHooksOfTheMainsKinds) {
    StrippedActor* actor = MakeActor("Hero");
    auto* both = engine::SceneObject::Create("Both")->AddComponent<UnitActor>();
    struct Case {
        IMainBehaviour* main;
        Calls expected;
    };
    // The begin hooks run from AnyMain through the kinds to Any, and the end hooks keep that order
    // instead of reversing it. A main that is both unit and actor gets both kinds, unit first. A
    // null main still gets the Any pair.
    const std::vector<Case> cases = {
        {actor,
         {"BeginForAnyMain", "BeginForActor", "BeginForAny", "EndForAnyMain", "EndForActor", "EndForAny"}},
        {MakeUnit("Crate"), {"BeginForAnyMain", "BeginForUnit", "BeginForAny", "EndForAnyMain", "EndForUnit", "EndForAny"}},
        {both,
         {"BeginForAnyMain", "BeginForUnit", "BeginForActor", "BeginForAny", "EndForAnyMain", "EndForUnit",
          "EndForActor", "EndForAny"}},
        {nullptr, {"BeginForAny", "EndForAny"}},
    };
    for (const Case& c : cases) {
        // A new condition for each case keeps hooks of the previous case out of the journal.
        ScriptedCondition* condition = Condition(true);
        condition->Begin(c.main);
        condition->End();
        EXPECT_EQ(condition->hooks, c.expected);
    }
}

// Begin(nullptr) resets the main and the kind flags but leaves the stored actor and blackboard
// alone. Code must therefore ask HasMain() or IsActor() before it takes Actor() to be the current
// main.
TEST_F(ConditionWorld, ABeginWithoutAMainKeepsWhatTheEarlierBeginStored) {
    StrippedActor* actor = MakeActor("Hero");
    ScriptedCondition* condition = Condition(true);
    condition->Begin(actor);
    EXPECT_EQ(condition->VariableBlackboard(), actor->VariableBlackboard());
    condition->Begin(nullptr);
    EXPECT_FALSE(condition->HasMain());
    EXPECT_FALSE(condition->IsActor());
    EXPECT_EQ(condition->Main(), nullptr);
    EXPECT_EQ(condition->Actor(), actor) << "the actor of the earlier Begin stays";
    EXPECT_EQ(condition->VariableBlackboard(), actor->VariableBlackboard());
}

TEST_F(ConditionWorld, EvaluateInvertsByNotAndRecordsTheResult) {
    // The raw answer is true and the inversion is on, so both Evaluate() and the recorded
    // LatestEvaluation() must be false: what is stored is the inverted result.
    ScriptedCondition* condition = Condition(true, true);
    EXPECT_FALSE(condition->WasEverEvaluated());
    condition->Begin(nullptr);
    EXPECT_FALSE(condition->Evaluate());
    EXPECT_TRUE(condition->WasEverEvaluated());
    EXPECT_FALSE(condition->LatestEvaluation());
    // This asset is evaluated without any Begin, which the base test allows. Its raw result is
    // true and the inversion makes it false.
    auto* asset = engine::DataAsset::Create<SOCondition>();
    asset->SetNot(true);
    EXPECT_FALSE(asset->Evaluate()) << "the base test passes, then is inverted";
    EXPECT_TRUE(asset->WasEverEvaluated());
    // Built on the stack, with neither a scene object nor an asset behind it, and still usable
    // through the same Begin and Evaluate calls.
    ZidazizCondition plain;
    plain.Begin(MakeUnit("Crate"));
    EXPECT_TRUE(plain.Evaluate());
    EXPECT_NE(plain.Unit(), nullptr);
}

// --- bool and numeric conditions

struct BoolCase {
    // One entry for each field of the condition. An empty list stands for a condition without
    // fields.
    std::vector<bool> values;
    bool orMode;
    bool invert;
    bool expected;
};

// Without fields, AND gives true and OR gives false. The inversion comes after the combining: true
// and false under AND give false, which the last case turns into true.
TEST_F(ConditionWorld, BoolConditionTruthTable) {
    const std::vector<BoolCase> cases = {
        {{}, false, false, true},         {{}, true, false, false},         {{true, true}, false, false, true},
        {{true, false}, false, false, false}, {{false, true}, true, false, true}, {{false, false}, true, false, false},
        {{true, false}, false, true, true},
    };
    for (const BoolCase& c : cases) {
        // Each case gets its own actor and board because the key names start again at flag0, and a
        // value left by an earlier case must not be found.
        StrippedActor* actor = MakeActor("Hero");
        IVariableBlackboard* board = Board(actor);
        auto* condition = engine::DataAsset::Create<BoolSOCondition>();
        condition->SetEvaluateAsOR(c.orMode);
        condition->SetNot(c.invert);
        for (size_t i = 0; i < c.values.size(); ++i) {
            auto* key = MakeKey<boolCVK>("flag" + std::to_string(i));
            // vector<bool> packs its values and may hand out a proxy object, so the cast makes
            // sure that a plain bool is boxed.
            board->SetValueOrCreateNewAndSet(*key, engine::Boxed::Of(bool(c.values[i])));
            RelationVariableField<boolCVK, bool> field;
            field.Key = key;
            condition->BooleanFields().push_back(field);
        }
        condition->Begin(actor);
        // The loop variable is a reference into the vector, so this pointer difference is the
        // index of the failing case. Looping by value would make it meaningless.
        EXPECT_EQ(condition->Evaluate(), c.expected) << "case " << &c - cases.data();
    }
}

// Begin ties the fields to their variables, and Evaluate reads the current values. One Begin is
// therefore enough: the result goes from false to true once the variable is set through the same
// key and board.
TEST_F(ConditionWorld, BoolConditionFollowsItsVariablesAfterBegin) {
    StrippedActor* actor = MakeActor("Hero");
    IVariableBlackboard* board = Board(actor);
    auto* key = MakeKey<boolCVK>("open");
    board->SetValueOrCreateNewAndSet(*key, engine::Boxed::Of(false));
    auto* condition = engine::DataAsset::Create<BoolSOCondition>();
    condition->BooleanFields().emplace_back();
    condition->BooleanFields().back().Key = key;
    condition->Begin(actor);
    EXPECT_FALSE(condition->Evaluate());
    key->Get(board)->SetValue(true);
    EXPECT_TRUE(condition->Evaluate());
}

struct NumericCase {
    float tested;
    float against;
    // Kept as an int and cast to the enum later, so the table can try arbitrary numbers such as 7
    // and -1.
    int mode;
    bool invert;
    bool expected;
};

// Mode 0 passes 3 against 2 and rejects 2 against 2, while mode 2 passes 1 against 2 and rejects 2
// against 2. Modes 7 and -1 pass even for 1 against 2, and the entry's inversion still applies to
// such a pass, turning it into a failure.
TEST_F(ConditionWorld, NumericEntryComparisons) {
    // The next float above 1. Mode 4 must tell the two apart, which shows that it compares without
    // a tolerance.
    const float nextAfterOne = 1.00000012f;
    const std::vector<NumericCase> cases = {
        {3, 2, 0, false, true},  {2, 2, 0, false, false}, {2, 2, 1, false, true},  {1, 2, 2, false, true},
        {2, 2, 2, false, false}, {2, 2, 3, false, true},  {2, 2, 4, false, true},  {1, nextAfterOne, 4, false, false},
        {3, 2, 0, true, false},  {1, 2, 7, false, true},  {1, 2, 7, true, false},  {1, 2, -1, false, true},
    };
    for (const NumericCase& c : cases) {
        StrippedActor* actor = MakeActor("Hero");
        IVariableBlackboard* board = Board(actor);
        auto* tested = MakeKey<floatCVK>("tested");
        auto* against = MakeKey<intCVK>("against");
        board->SetValueOrCreateNewAndSet(*tested, engine::Boxed::Of(c.tested));
        auto* condition = engine::DataAsset::Create<NumericSOCondition>();
        NumericSOCondition::Entry entry;
        // The inversion belongs to the single entry here. The condition's own SetNot stays
        // untouched, so the table covers only the entry's part.
        entry.not_ = c.invert;
        entry.tested_.Key = tested;
        entry.comparison_ = static_cast<NumberComparisonMode>(c.mode);
        // Whole numbers go through an int key, so a float variable is compared with an int one: 2
        // survives the round trip through int. 1.00000012 becomes 1 and no longer matches, so it
        // needs the float key.
        if (c.against == static_cast<float>(static_cast<int>(c.against))) {
            board->SetValueOrCreateNewAndSet(*against, engine::Boxed::Of(static_cast<int>(c.against)));
            entry.against_.Key = against;
        } else {
            auto* fine = MakeKey<floatCVK>("fine");
            board->SetValueOrCreateNewAndSet(*fine, engine::Boxed::Of(c.against));
            entry.against_.Key = fine;
        }
        condition->Entries().push_back(entry);
        condition->Begin(actor);
        EXPECT_EQ(condition->Evaluate(), c.expected) << "case " << &c - cases.data();
    }
}

TEST_F(ConditionWorld, NumericConditionCombinesEntriesAndEmptyLists) {
    for (bool orMode : {false, true}) {
        auto* empty = engine::DataAsset::Create<NumericSOCondition>();
        empty->SetEvaluateAsOR(orMode);
        empty->Begin(nullptr);
        EXPECT_EQ(empty->Evaluate(), !orMode) << "AND over nothing passes, OR fails";
    }
    StrippedActor* actor = MakeActor("Hero");
    IVariableBlackboard* board = Board(actor);
    auto* value = MakeKey<floatCVK>("value");
    board->SetValueOrCreateNewAndSet(*value, engine::Boxed::Of(5.0f));
    auto* condition = engine::DataAsset::Create<NumericSOCondition>();
    for (float against : {9.0f, 1.0f}) {
        NumericSOCondition::Entry entry;
        entry.tested_.Key = value;
        // No key is set on this side, so the entry compares with the field's default value. The
        // comparison mode is left at its default too, which has to pass 5 against 1 and fail 5
        // against 9.
        entry.against_.SetDefaultValue(against);
        condition->Entries().push_back(entry);
    }
    condition->Begin(actor);
    EXPECT_FALSE(condition->Evaluate()) << "5 > 9 fails the AND";
    // The mode is switched after Begin and takes effect at the next Evaluate, with no new Begin.
    condition->SetEvaluateAsOR(true);
    EXPECT_TRUE(condition->Evaluate()) << "5 > 1 passes the OR";
}

TEST_F(ConditionWorld, WithoutAMainTheFieldsResolveInTheGlobalBlackboard) {
    auto* gameKey = engine::DataAsset::Create<BlackboardKey>();
    gameKey->SetVariableConfigKeyID("Game");
    // This actor only supplies a board to register. It is never passed to Begin, so the conditions
    // cannot reach the board through a main.
    StrippedActor* holder = MakeActor("GameBoard");
    IVariableBlackboard* global = Board(holder);
    // The board has to be registered under this key before the conditions begin, because their
    // fields name the board by the key alone.
    GlobalBlackboardKeeper::Add(gameKey, global);
    auto* flag = MakeKey<boolCVK>("ready");
    auto* level = MakeKey<intCVK>("level");
    global->SetValueOrCreateNewAndSet(*flag, engine::Boxed::Of(true));
    global->SetValueOrCreateNewAndSet(*level, engine::Boxed::Of(4));

    auto* ready = engine::DataAsset::Create<BoolSOCondition>();
    ready->BooleanFields().emplace_back();
    ready->BooleanFields().back().Key = flag;
    // With a null main there is no actor's board to use. The global flag together with the
    // blackboard key leads the field to the registered board.
    ready->BooleanFields().back().IsGlobal = true;
    ready->BooleanFields().back().BlackboardKey = gameKey;
    ready->Begin(nullptr);
    EXPECT_TRUE(ready->Evaluate());

    auto* late = engine::DataAsset::Create<NumericSOCondition>();
    NumericSOCondition::Entry entry;
    entry.tested_.Key = level;
    entry.tested_.IsGlobal = true;
    entry.tested_.BlackboardKey = gameKey;
    // Only the tested side is global. The int 4 from the board is compared with this plain float
    // default.
    entry.against_.SetDefaultValue(3.0f);
    late->Entries().push_back(entry);
    late->Begin(nullptr);
    EXPECT_TRUE(late->Evaluate()) << "4 > 3";
}

// --- the multi condition

struct MultiCase {
    ConditionCombineMode mode;
    // Raw answers, before any inversion. The lists of answers, inversions and expected test counts
    // run in parallel by member, so they must have the same length.
    std::vector<bool> answers;
    std::vector<bool> nots;
    bool multiNot;
    bool expected;
    std::vector<int> tests;  // per member
};

// AND tests every member even after a failure: false, true, true gives the counts 1, 1, 1. OR
// stops at the first pass: true, false, false gives 1, 0, 0. Changing either habit changes which
// members record a result.
TEST_F(ConditionWorld, MultiConditionTruthTable) {
    using M = ConditionCombineMode;
    const std::vector<MultiCase> cases = {
        {M::AND, {}, {}, false, true, {}},
        {M::OR, {}, {}, false, false, {}},
        {M::AND, {false, true, true}, {false, false, false}, false, false, {1, 1, 1}},
        {M::AND, {true, true}, {false, false}, false, true, {1, 1}},
        {M::OR, {false, false, true}, {false, false, false}, false, true, {1, 1, 1}},
        {M::OR, {true, false, false}, {false, false, false}, false, true, {1, 0, 0}},
        {M::OR, {false, false}, {false, false}, false, false, {1, 1}},
        // A member's _not turns only its share; the multi's own _not the whole.
        {M::OR, {true, false}, {true, false}, false, false, {1, 1}},
        {M::AND, {false, true}, {true, false}, false, true, {1, 1}},
        {M::AND, {true, true}, {false, false}, true, false, {1, 1}},
        {M::OR, {}, {}, true, true, {}},
    };
    for (const MultiCase& c : cases) {
        auto* multi = engine::SceneObject::Create("Multi")->AddComponent<MultiMonoCondition>();
        multi->SetMode(c.mode);
        multi->SetNot(c.multiNot);
        std::vector<ScriptedCondition*> members;
        for (size_t i = 0; i < c.answers.size(); ++i) {
            members.push_back(Condition(c.answers[i], c.nots[i]));
            multi->MonoConditions().emplace_back(members.back());
        }
        multi->Begin(nullptr);
        EXPECT_EQ(multi->Evaluate(), c.expected) << "case " << &c - cases.data();
        for (size_t i = 0; i < members.size(); ++i) {
            EXPECT_EQ(members[i]->tests, c.tests[i]) << "case " << &c - cases.data() << " member " << i;
            // A member that was never reached has no evaluation to check.
            if (c.tests[i] == 0) continue;
            EXPECT_TRUE(members[i]->WasEverEvaluated());
            // For bools, the inequality works as an exclusive or: an answer of true with the
            // inversion on must be recorded as false. Each member keeps its own result after its
            // own inversion, untouched by the multi's.
            EXPECT_EQ(members[i]->LatestEvaluation(), c.answers[i] != c.nots[i]);
        }
    }
}

// The empty slot comes first, so the member behind it receives the main only if Begin carries on
// past the gap. The logged message names the slot by its index, 0.
TEST_F(ConditionWorld, MultiConditionBeginsItsMembersWithItsMainAndSkipsAnEmptySlot) {
    engine::LogCapture log;
    StrippedActor* actor = MakeActor("Hero");
    ScriptedCondition* member = Condition(false);
    auto* multi = engine::SceneObject::Create("Multi")->AddComponent<MultiMonoCondition>();
    multi->MonoConditions().emplace_back(nullptr);
    multi->MonoConditions().emplace_back(member);
    multi->Begin(actor);
    EXPECT_EQ(member->Main(), actor);
    EXPECT_FALSE(multi->Evaluate());
    EXPECT_TRUE(log.ContainsSubstring("has an empty condition slot at 0"));
}

// --- a scene condition judging by an asset

TEST_F(ConditionWorld, AssetSceneConditionBeginsItsAssetAndStacksBothInversions) {
    StrippedActor* actor = MakeActor("Hero");
    struct Case {
        bool assetNot;
        bool ownNot;
        bool expected;
    };
    // The asset's base test passes, and each inversion flips the result once. With both set, the
    // asset turns true into false and the scene condition turns that back into true.
    for (const Case& c : std::vector<Case>{{false, false, true}, {true, false, false}, {false, true, false},
                                           {true, true, true}}) {
        auto* asset = engine::DataAsset::Create<SOCondition>();
        asset->SetNot(c.assetNot);
        auto* condition = engine::SceneObject::Create("Check")->AddComponent<SOMonoCondition>();
        condition->SetCondition(asset);
        condition->SetNot(c.ownNot);
        condition->Begin(actor);
        EXPECT_EQ(asset->Main(), actor);
        EXPECT_EQ(condition->Evaluate(), c.expected) << c.assetNot << c.ownNot;
        // The outer inversion must not leak into the asset: with only ownNot set, the condition
        // answers false while the asset still records true.
        EXPECT_EQ(asset->LatestEvaluation(), !c.assetNot) << "the asset records its own answer";
        condition->End();
    }
}

// A missing asset must not stop the life cycle: Begin and End still run, and Evaluate answers
// false.
TEST_F(ConditionWorld, AssetSceneConditionWithoutAnAssetIsLoggedAndFails) {
    engine::LogCapture log;
    auto* condition = engine::SceneObject::Create("Check")->AddComponent<SOMonoCondition>();
    condition->Begin(MakeActor("Hero"));
    EXPECT_FALSE(condition->Evaluate());
    condition->End();
    EXPECT_TRUE(log.ContainsSubstring("has no condition asset in _soCondition"));
}

// --- the evaluating state

struct EvaluateStateWorld : ConditionWorld {
    MonoActor* hero = nullptr;
    // These initializers run after the ConditionWorld constructor and before this fixture's own
    // constructor body, which already uses both the key and the state.
    boolCVK* result = MakeKey<boolCVK>("result");
    ConditionEvaluateState* state = engine::SceneObject::Create("Evaluate")->AddComponent<ConditionEvaluateState>();

    EvaluateStateWorld() {
        engine::SceneObject* object = engine::SceneObject::Create("Hero");
        hero = object->AddComponent<MonoActor>();
        hero->SetBlackboard(object->AddComponent<VariableBlackboard>());
        // The variable is created before any enter and starts as false, so a later true can only
        // come from a write.
        Board(hero)->SetValueOrCreateNewAndSet(*result, engine::Boxed::Of(false));
        state->Boolean().Key = result;
    }
    // Reads the hero's board, so it tells something about the state only when the hero is the
    // main.
    bool Written() { return result->Get(hero->VariableBlackboard())->Value(); }
    static void Frame() { engine::Application::Step(0.02f); }
};

// Entering begins the members but tests none of them. Each frame then tests once and writes the
// result, which takes the count from 0 to 1 to 2. Exit ends the members and stops the frame work.
TEST_F(EvaluateStateWorld, WritesEachFrameFromTheFirstFrameAfterTheEnter) {
    ScriptedCondition* condition = Condition(true);
    state->MonoConditions().emplace_back(condition);
    state->CheckoutEnter(hero);
    EXPECT_EQ(condition->Main(), hero);
    EXPECT_EQ(condition->tests, 0) << "nothing is evaluated at the enter";
    EXPECT_FALSE(Written());
    Frame();
    EXPECT_EQ(condition->tests, 1);
    EXPECT_TRUE(Written());
    condition->answer = false;
    Frame();
    EXPECT_FALSE(Written());
    state->CheckoutExit();
    EXPECT_EQ(condition->hooks.back(), "EndForAny");
    // Turned back to true after the exit so that a stray evaluation would show twice: the count
    // would reach 3 and the written value would become true.
    condition->answer = true;
    Frame();
    EXPECT_EQ(condition->tests, 2) << "exit stops the evaluation";
    EXPECT_FALSE(Written());
}

TEST_F(EvaluateStateWorld, CombinesByModeAndEmptyListsFollowTheRule) {
    struct Case {
        ConditionCombineMode mode;
        std::vector<bool> answers;
        bool expected;
        std::vector<int> tests;
    };
    using M = ConditionCombineMode;
    const std::vector<Case> cases = {
        {M::AND, {}, true, {}},
        {M::OR, {}, false, {}},
        {M::AND, {false, true}, false, {1, 1}},
        {M::OR, {true, false}, true, {1, 0}},
    };
    for (const Case& c : cases) {
        // All cases share one state, so the members of the previous case have to go before new
        // ones are added.
        state->MonoConditions().clear();
        state->SetMode(c.mode);
        std::vector<ScriptedCondition*> members;
        for (bool answer : c.answers) {
            members.push_back(Condition(answer));
            state->MonoConditions().emplace_back(members.back());
        }
        // Preset to the opposite of what is expected, so the case passes only if the state really
        // writes. For the empty OR the variable starts as true and must become false.
        result->Get(hero->VariableBlackboard())->SetValue(!c.expected);
        state->CheckoutEnter(hero);
        // One frame has to run between enter and exit, because the enter itself evaluates nothing.
        // The written value is read after the exit and must still be there.
        Frame();
        state->CheckoutExit();
        EXPECT_EQ(Written(), c.expected) << "case " << &c - cases.data();
        for (size_t i = 0; i < members.size(); ++i) EXPECT_EQ(members[i]->tests, c.tests[i]);
    }
}

// For such a main the state still begins and ends its members, with only the AnyMain and Any
// hooks, but a frame brings no test.
TEST_F(EvaluateStateWorld, AMainThatIsNeitherActorNorUnitBeginsAndEndsButNeverEvaluates) {
    ScriptedCondition* condition = Condition(true);
    state->MonoConditions().emplace_back(condition);
    state->CheckoutEnter(MakeCustomMain("Helper"));
    Frame();
    state->CheckoutExit();
    EXPECT_EQ(condition->tests, 0);
    EXPECT_EQ(condition->hooks, (Calls{"BeginForAnyMain", "BeginForAny", "EndForAnyMain", "EndForAny"}));
}

// Two frames inside the enter and exit give two tests. The third frame comes after the exit and
// must not add one, so the state has to leave the updater.
TEST_F(EvaluateStateWorld, AUnitEvaluatesOnTheGlobalUpdater) {
    ScriptedCondition* condition = Condition(true);
    state->MonoConditions().emplace_back(condition);
    state->CheckoutEnter(MakeUnit("Crate"));
    Frame();
    Frame();
    state->CheckoutExit();
    Frame();
    EXPECT_EQ(condition->tests, 2);
}

// --- the dictionary overrider

TEST_F(ConditionWorld, DictionaryOverriderInstallsItsPairs) {
    auto* key = MakeKey<SceneObjectToMonoConditionDictionaryCVK>("conditions");
    auto made = test_support::MakeOverridden<SceneObjectToMonoConditionDictionaryVBO>();
    // The key and the pairs are both set before ApplyOverrides, which puts the dictionary into the
    // board's variable for that key. The test then reads it back through the same key.
    made.overrider->DictionaryField().Key = key;
    engine::SceneObject* door = engine::SceneObject::Create("Door");
    ScriptedCondition* condition = Condition(true);
    made.overrider->Initial().push_back({door, condition});
    made.overrider->ApplyOverrides(*made.board);
    MonoConditionDictionaryRef dictionary = key->Get(made.board)->Value();
    ASSERT_NE(dictionary, nullptr);
    EXPECT_EQ(dictionary->Count(), 1u);
    EXPECT_EQ(dictionary->Get(door), condition);
}

} // namespace
} // namespace kestrun
