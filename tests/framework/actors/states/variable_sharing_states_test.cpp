// The sharing states: on an actor's enter each hands variable objects (not
// values) to a second blackboard and finishes in the same call.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../code_built_actor.h"
#include "engine/core/diagnostics/debug.h"
#include "framework/actors/core/relations/relation_object_component.h"
#include "framework/actors/states/variable_sharing_states.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/blackboards/core/weave_blackboard.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {
namespace {

using test_support::Holding;
using test_support::MakeCodeBuiltActor;
using test_support::MakeKey;
using ExportType = OnEnterExportVariablesState::ExportType;
using ImportType = OnEnterImportVariablesState::ImportType;
using SetupType = EqualizeVariablesSetup::ImportType;

// Self is the actor the states are entered with. The global board and the partner's board are the
// places variables are exported to or imported from.
struct SharingFixture : testing::Test {
    floatCVK* speed = MakeKey<floatCVK>("speed");
    intCVK* coins = MakeKey<intCVK>("coins");
    ActorCVK* partnerKey = MakeKey<ActorCVK>("partner");
    StrippedActor* self = MakeCodeBuiltActor("Self");
    StrippedActor* partner = MakeCodeBuiltActor("Partner");
    BlackboardKey* globalKey = engine::DataAsset::Create<BlackboardKey>();
    test_support::ListedBlackboard* global = test_support::MakeBoard("Global");

    // The states are given globalKey, not the board itself, so the board must be registered under
    // that key before one is entered.
    void SetUp() override { GlobalBlackboardKeeper::Add(globalKey, global); }

    IVariableBlackboard* Own() { return self->VariableBlackboard(); }
    IVariableBlackboard* Partners() { return partner->VariableBlackboard(); }
    // T usually follows from the value passed in. The returned pointer is the object given to the
    // board, which lets tests check identity and not just equal values.
    template <class T, class Key>
    std::shared_ptr<IVariable<T>> Put(IVariableBlackboard* board, Key* key, T value) {
        auto variable = Holding(value);
        board->ReplaceOrCreateAdd(*key, variable);
        return variable;
    }
    // Puts the partner on self's own blackboard under partnerKey, which is where a state looks
    // when it reaches an actor through a key.
    void HoldPartner() {
        Put<ActorValue>(Own(), partnerKey, ActorValue(partner));
    }
    // The relation sits on the partner's scene object and names the partner as its main object;
    // the definition then leads a state to it. Each call adds a further relation and a new
    // definition.
    RelationStackDefinition* StackToPartner() {
        auto* relation = partner->sceneObject()->AddComponent<RelationObject>();
        relation->SetMainObject(partner);
        auto* definition = engine::SceneObject::Create("Stack")->AddComponent<RelationStackDefinition>();
        definition->SetRelationObject(relation);
        return definition;
    }
    template <class State>
    State* Make(const std::string& name) {
        return engine::SceneObject::Create(name)->AddComponent<State>();
    }
    // An absent key gives nullptr, so one comparison covers both a missing entry and a wrong
    // object. Comparing the result with a pointer from Put compares addresses, so a copy holding
    // the same value would fail.
    static std::shared_ptr<IVariable<>> Boxed(IVariableBlackboard* board, CustomVariableKey<>* key) {
        return board->HasKey(*key, false) ? board->GetBoxed(*key) : nullptr;
    }
};

TEST_F(SharingFixture, ExportHandsTheVeryObjectsToEachPlace) {
    auto mine = Put(Own(), speed, 2.0f);
    // The index is the export type: 0 goes to the global board, 1 to the partner through the
    // relation, 2 to the partner through the held actor. Keep this order in step with the enum.
    IVariableBlackboard* targets[] = {global, Partners(), Partners()};
    for (int place = 0; place < 3; ++place) {
        SCOPED_TRACE(place);
        // Both boards are emptied of the key first, so an entry left by an earlier pass cannot
        // satisfy the check for this one.
        Partners()->Remove(*speed);
        global->Remove(*speed);
        auto* state = Make<OnEnterExportVariablesState>("Export");
        state->SetExportType(static_cast<ExportType>(place));
        state->SetTargetBlackboardKey(globalKey);
        state->SetRelationStack(StackToPartner());
        state->SetActorCVK(partnerKey);
        state->ExposedVariableKeys() = {speed};
        // The partner is held only for the last place, so the first two passes show that they do
        // not depend on it.
        if (place == 2) HoldPartner();
        state->CheckoutEnter(self);
        EXPECT_TRUE(state->IsFinished());
        EXPECT_EQ(Boxed(targets[place], speed), mine);
    }
}

// No exposed keys are listed, so everything that arrives does so through the all-variables option.
// The dictionary keeps insertion order, and the export must carry it over: speed first, then
// coins.
TEST_F(SharingFixture, ExportOfAllVariablesTakesTheWholeDictionaryInOrder) {
    auto a = Put(Own(), speed, 1.0f);
    auto b = Put(Own(), coins, 3);
    auto* state = Make<OnEnterExportVariablesState>("Export");
    state->SetAllVariables(true);
    state->SetTargetBlackboardKey(globalKey);
    state->CheckoutEnter(self);
    EXPECT_EQ(Boxed(global, speed), a);
    EXPECT_EQ(Boxed(global, coins), b);
    std::vector<std::string> ids;
    for (const auto& entry : global->StringKeyDictionary()) ids.push_back(entry.first);
    EXPECT_EQ(ids, (std::vector<std::string>{"speed", "coins"}));
}

TEST_F(SharingFixture, ExportOfAllFromAnEmptyBlackboardFinishesQuietly) {
    auto* state = Make<OnEnterExportVariablesState>("Export");
    state->SetAllVariables(true);
    state->SetTargetBlackboardKey(globalKey);
    engine::LogCapture log;
    state->CheckoutEnter(self);
    EXPECT_TRUE(state->IsFinished());
    EXPECT_TRUE(log.Lines().empty());
}

// The import puts the source's own variable object on self's blackboard. A write of 7 through self
// therefore shows in the global variable, and a write of 9 there shows in self. Leaving the state
// does not undo the sharing.
TEST_F(SharingFixture, AfterAnImportBothBlackboardsSeeEveryWriteEvenAfterExit) {
    auto theirs = Put(global, speed, 5.0f);
    auto* state = Make<OnEnterImportVariablesState>("Import");
    state->SetImportedBlackboardKey(globalKey);
    state->ImportedVariableKeys() = {speed};
    state->CheckoutEnter(self);
    EXPECT_TRUE(state->IsFinished());
    state->CheckoutExit();
    speed->Get(Own())->SetValue(7.0f);
    EXPECT_FLOAT_EQ(theirs->Value(), 7.0f);
    theirs->SetValue(9.0f);
    EXPECT_FLOAT_EQ(speed->Get(Own())->Value(), 9.0f);
}

TEST_F(SharingFixture, ImportFromARelationAndFromAHeldActor) {
    auto theirs = Put(Partners(), speed, 5.0f);
    auto* related = Make<OnEnterImportVariablesState>("Related");
    related->SetImportType(ImportType::FromRelation);
    related->SetRelationStack(StackToPartner());
    related->ImportedVariableKeys() = {speed};
    related->CheckoutEnter(self);
    EXPECT_EQ(Boxed(Own(), speed), theirs);
    // Removing the entry from the first import means the second state has to bring the variable in
    // by itself.
    Own()->Remove(*speed);
    HoldPartner();
    auto* held = Make<OnEnterImportVariablesState>("Held");
    held->SetImportType(ImportType::FromActorCVK);
    held->SetActorCVK(partnerKey);
    held->ImportedVariableKeys() = {speed};
    held->CheckoutEnter(self);
    EXPECT_EQ(Boxed(Own(), speed), theirs);
}

// The global board has no speed variable. The import skips that key instead of removing or
// emptying self's entry, and the state still finishes.
TEST_F(SharingFixture, AKeyTheSourceLacksLeavesTheTargetsVariable) {
    auto mine = Put(Own(), speed, 1.0f);
    auto* state = Make<OnEnterImportVariablesState>("Import");
    state->SetImportedBlackboardKey(globalKey);
    state->ImportedVariableKeys() = {speed};
    state->CheckoutEnter(self);
    EXPECT_EQ(Boxed(Own(), speed), mine);
    EXPECT_TRUE(state->IsFinished());
}

TEST_F(SharingFixture, AnUnreachableOrUnknownPlaceSharesNothingAndFinishes) {
    auto mine = Put(Own(), speed, 1.0f);
    auto* unregistered = Make<OnEnterExportVariablesState>("Unregistered");
    // This key is never registered with the keeper, so the lookup finds no board. Its name is set
    // because the error message quotes it.
    auto* arena = engine::DataAsset::Create<BlackboardKey>();
    arena->SetName("Arena");
    unregistered->SetTargetBlackboardKey(arena);
    unregistered->ExposedVariableKeys() = {speed};
    engine::LogCapture log;
    unregistered->CheckoutEnter(self);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{unregistered->ToString() +
                                        " found no target blackboard under Arena; nothing is shared"}));
    EXPECT_TRUE(unregistered->IsFinished());
    auto* unknown = Make<OnEnterImportVariablesState>("Unknown");
    // The value 7 matches no import type the state handles. The global key is still filled in, so
    // the type alone is what stops the import; unlike the unregistered key, this case logs
    // nothing.
    unknown->SetImportType(static_cast<ImportType>(7));
    unknown->SetImportedBlackboardKey(globalKey);
    unknown->ImportedVariableKeys() = {speed};
    // Drops the error from the export above, which would otherwise make the empty-log check fail.
    log.Clear();
    unknown->CheckoutEnter(self);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(unknown->IsFinished());
    EXPECT_EQ(Boxed(Own(), speed), mine);
}

TEST_F(SharingFixture, EqualizeMakesTwoKeysNameOneObjectAndTheLaterSetupWins) {
    floatCVK* runSpeed = MakeKey<floatCVK>("runSpeed");
    floatCVK* walkSpeed = MakeKey<floatCVK>("walkSpeed");
    auto run = Put(global, runSpeed, 4.0f);
    auto walk = Put(Partners(), walkSpeed, 1.0f);
    HoldPartner();
    // Type stays at its default, under which the setup reads from the board registered as
    // importedBlackboardKey_.
    EqualizeVariablesSetup fromGlobal;
    fromGlobal.importedBlackboardKey_ = globalKey;
    fromGlobal.FromKey = runSpeed;
    fromGlobal.ToKey = speed;
    EqualizeVariablesSetup fromHeld;
    fromHeld.Type = SetupType::FromActorCVKInSelf;
    fromHeld.actorCVK_ = partnerKey;
    fromHeld.FromKey = walkSpeed;
    fromHeld.ToKey = speed;
    // Copied from a setup that works, so only the type is wrong. Its target key is runSpeed, which
    // self lacks: had the setup been applied, that entry would appear on self's blackboard.
    EqualizeVariablesSetup unknown = fromGlobal;
    unknown.Type = static_cast<SetupType>(9);
    unknown.ToKey = runSpeed;

    auto* state = Make<OnEnterEqualizeVariablesState>("Equalize");
    // With one setup, self's speed becomes the object the global board holds as runSpeed, although
    // the two keys have different names.
    state->Setups() = {fromGlobal};
    state->CheckoutEnter(self);
    EXPECT_EQ(Boxed(Own(), speed), run);
    EXPECT_FALSE(global->HasKey(*speed, false)) << "the source gains no entry";
    state->CheckoutExit();
    // Setups are applied in list order. The first points speed at the run variable, the unknown
    // one is passed over, and the last points speed at the walk variable, which is what remains.
    state->Setups() = {fromGlobal, unknown, fromHeld};
    state->CheckoutEnter(self);
    EXPECT_EQ(Boxed(Own(), speed), walk);
    EXPECT_FALSE(Own()->HasKey(*runSpeed, false)) << "the unknown setup is skipped";
    EXPECT_TRUE(state->IsFinished());
}

TEST_F(SharingFixture, EmptyListsShareNothingAndStillFinish) {
    auto* exporter = Make<OnEnterExportVariablesState>("Export");
    exporter->SetTargetBlackboardKey(globalKey);
    auto* equalizer = Make<OnEnterEqualizeVariablesState>("Equalize");
    auto* replacer = Make<VariableReplacerState>("Replace");
    // The replacer needs an actor to get past its null check; without one it would log an error
    // and finish by a different path than the empty list.
    HoldPartner();
    replacer->SetOtherActorCVK(partnerKey);
    for (MonoStateComponent* state : std::vector<MonoStateComponent*>{exporter, equalizer, replacer}) {
        state->CheckoutEnter(self);
        EXPECT_TRUE(state->IsFinished()) << state->name();
    }
    EXPECT_TRUE(global->Variables().empty());
}

// Missing keys give false with a message. Keys of different value types, here float and int, also
// give false but leave the message empty, so a caller cannot rely on the text to detect failure.
TEST(EqualizeVariablesSetup, ValidationWantsBothKeysOfOneValueType) {
    EqualizeVariablesSetup setup;
    std::string message;
    int kind = 0;
    EXPECT_FALSE(setup.ValidateOfSameType(nullptr, message, kind));
    EXPECT_EQ(message, "Both fields must be filled!");
    // Cleared so that the next check sees only what the second call writes.
    message.clear();
    setup.FromKey = MakeKey<floatCVK>("a");
    setup.ToKey = MakeKey<intCVK>("b");
    EXPECT_FALSE(setup.ValidateOfSameType(nullptr, message, kind));
    EXPECT_TRUE(message.empty());
    setup.ToKey = MakeKey<floatCVK>("c");
    EXPECT_TRUE(setup.ValidateOfSameType(nullptr, message, kind));
}

// The partner has speed but not coins. Self's speed becomes the partner's object, while coins
// keeps self's own variable with no log line, so one missing key does not stop the others.
TEST_F(SharingFixture, TheReplacerTakesTheHeldActorsVariablesAndSkipsWhatItLacks) {
    auto theirs = Put(Partners(), speed, 8.0f);
    auto mine = Put(Own(), coins, 2);
    HoldPartner();
    auto* state = Make<VariableReplacerState>("Replace");
    state->SetOtherActorCVK(partnerKey);
    state->ReplacedKeys() = {speed, coins};
    engine::LogCapture log;
    state->CheckoutEnter(self);
    EXPECT_EQ(Boxed(Own(), speed), theirs);
    EXPECT_EQ(Boxed(Own(), coins), mine);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(state->IsFinished());
    ASSERT_NE(state->OtherActor(), nullptr);
}

TEST_F(SharingFixture, AReplacerWithoutAnActorLogsAndFinishes) {
    // The variable exists under the key but holds an empty actor value, so the lookup succeeds and
    // the actor in it is null.
    Put<ActorValue>(Own(), partnerKey, ActorValue());
    auto mine = Put(Own(), speed, 1.0f);
    auto* state = Make<VariableReplacerState>("Replace");
    state->SetOtherActorCVK(partnerKey);
    state->ReplacedKeys() = {speed};
    engine::LogCapture log;
    state->CheckoutEnter(self);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), (std::vector<std::string>{"OtherActor is null " + state->ToString()}));
    // The log line carries the state's instance id as its context, which ties the error to the
    // component that raised it.
    EXPECT_EQ(log.Lines().front().contextId, state->GetInstanceID());
    EXPECT_EQ(Boxed(Own(), speed), mine);
    EXPECT_TRUE(state->IsFinished());
}

// An actor whose blackboard is the graph package's.
class GraphBoardActor : public StrippedActor {
public:
    // Overrides the base actor's blackboard, so states entered with this actor work on the graph
    // board without knowing the difference.
    IVariableBlackboard* VariableBlackboard() const override { return board; }
    // Null until a test assigns it, which has to happen before a state is entered with this actor.
    WeaveBlackboard* board = nullptr;
    static void Describe(engine::TypeBuilder<GraphBoardActor>& t) { t.Base<StrippedActor>(); }
};

TEST_F(SharingFixture, AGraphBlackboardNeitherExportsAllNorReceives) {
    // The actor type exists only in this test, so it is registered here before AddComponent
    // creates one.
    engine::RegisterType<GraphBoardActor>();
    auto* graphActor = engine::SceneObject::Create("Graph")->AddComponent<GraphBoardActor>();
    graphActor->board = graphActor->sceneObject()->AddComponent<WeaveBlackboard>();
    auto* all = Make<OnEnterExportVariablesState>("Export");
    all->SetAllVariables(true);
    all->SetTargetBlackboardKey(globalKey);
    engine::LogCapture log;
    // Taking all variables needs an ICustomVariableBlackboard to list them from. The graph board
    // is not one, so the state logs at info level, shares nothing and still finishes.
    all->CheckoutEnter(graphActor);
    EXPECT_EQ(log.Texts(engine::LogLevel::Info),
              (std::vector<std::string>{"All Variables option only supported if source blackboard is a "
                                        "ICustomVariableBlackboard."}));
    EXPECT_TRUE(all->IsFinished());
    // Gives the import a variable to find, so it gets as far as writing to the graph board, which
    // is the step that is refused.
    Put(global, speed, 1.0f);
    auto* import = Make<OnEnterImportVariablesState>("Import");
    import->SetImportedBlackboardKey(globalKey);
    import->ImportedVariableKeys() = {speed};
    log.Clear();
    import->CheckoutEnter(graphActor);
    EXPECT_TRUE(log.Contains("Not Allowed for now..."));
    EXPECT_FALSE(graphActor->board->HasKey(*speed, false));
}

// A unit is a main behaviour but not an actor. For it and for null the states do nothing and stay
// unfinished, in contrast to a missing target or an empty list, where they finish. Code waiting
// for the finish would keep waiting here.
TEST_F(SharingFixture, EnteredByAUnitOrNoMainNothingActsOrFinishes) {
    auto mine = Put(Own(), speed, 1.0f);
    EmptyUnit* unit = engine::SceneObject::Create("Unit")->AddComponent<EmptyUnit>();
    for (IMainBehaviour* main : std::vector<IMainBehaviour*>{unit, nullptr}) {
        auto* state = Make<OnEnterExportVariablesState>("Export");
        state->SetTargetBlackboardKey(globalKey);
        state->ExposedVariableKeys() = {speed};
        state->CheckoutEnter(main);
        EXPECT_FALSE(state->IsFinished());
        auto* replacer = Make<VariableReplacerState>("Replace");
        // Capture starts after the exporter has been entered, so the empty-log check covers the
        // replacer only.
        engine::LogCapture log;
        replacer->CheckoutEnter(main);
        EXPECT_FALSE(replacer->IsFinished());
        EXPECT_TRUE(log.Lines().empty());
    }
    EXPECT_FALSE(global->HasKey(*speed, false));
}

} // namespace
} // namespace kestrun
