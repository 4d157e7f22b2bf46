// The serialized-dictionary blackboards (scene and asset forms): the stored
// form, lookups that never create, copying writes, empty entries, removal,
// the override application and the guarded typed access.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/blackboards/dictionary/scriptable_variable_blackboard.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "framework/blackboards/core/variable_blackboard_extensions.h"
#include "framework/blackboards/overriders/variable_blackboard_overrider.h"
#include "framework/blackboards/dictionary/variable_displayer.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "framework/variables/core/weave_variable.h"
#include "blackboard_test_support.h"

namespace kestrun {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::TypeOf;
using test_support::Holding;
using test_support::ListedBlackboard;
using test_support::MakeBoard;
using test_support::MakeKey;

// Writes its value for one key, counts its runs and lets a test look
// around while it writes.
class CountingOverrider : public VariableBlackboardOverrider {
public:
    // While this stays null, ApplyOverrides counts its run and writes nothing, which is how the
    // two start-and-creation tests use it.
    const floatCVK* key = nullptr;
    float value = 0;
    int applied = 0;
    // Runs after the count has gone up and before the value is written, so a test looking around
    // from here sees the board as earlier override steps left it.
    std::function<void()> whileApplying;

    void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
        ++applied;
        if (whileApplying) whileApplying();
        // The value goes in boxed, so an absent key gets a variable of the board's own and a
        // present one has its value replaced.
        if (key != nullptr) blackboard.SetValueOrCreateNewAndSet(*key, engine::Boxed::Of(value));
    }
};

// One test body for both forms: the scene blackboard on a scene object of
// its own, the asset twin as a data asset.
struct BoardKind {
    // Used as the suffix of the test names, so it must be unique and made of characters gtest
    // accepts in a name.
    const char* name;
    // Gives a new board at each call; the fixture calls it once per test, so tests share no
    // entries.
    std::function<IVariableBlackboard*()> make;
    // A copy made the way the engine copies: storing hook, stored fields,
    // restoring hook.
    std::function<IVariableBlackboard*(IVariableBlackboard*)> copy;
    // The one difference in behaviour between the two forms here: a boxed write to a key whose
    // entry holds no variable logs an error in the scene form and is silent in the asset form.
    bool reportsEmptyEntry;
};

// The list holds only names, flags and callables, so building it for gtest makes no engine
// objects. Boards appear when a fixture calls make.
std::vector<BoardKind> Kinds() {
    return {
        {"Scene",
         [] { return MakeBoard<VariableBlackboard>("Board"); },
         [](IVariableBlackboard* board) -> IVariableBlackboard* {
             // Each copy function takes only boards from the make function beside it: the cast
             // result is dereferenced at once, and a board of the other form would give null.
             return engine::SceneObject::Instantiate(*dynamic_cast<VariableBlackboard*>(board));
         },
         true},
        {"Asset",
         [] {
             auto* asset = engine::DataAsset::Create<ScriptableVariableBlackboard>();
             asset->SetName("Board");
             return asset;
         },
         [](IVariableBlackboard* board) -> IVariableBlackboard* {
             return engine::DataAsset::Instantiate(*dynamic_cast<ScriptableVariableBlackboard*>(board));
         },
         false},
    };
}

// The source list of either form.
std::vector<engine::Ref<CustomVariableBlackboard>>& SourcesOf(IVariableBlackboard* board) {
    // Returned by reference, so a push_back by the caller changes the board itself. The scene form
    // is tried first, and what isn't one is taken to be the asset form.
    if (auto* scene = dynamic_cast<VariableBlackboard*>(board)) return scene->OverrideVariableBlackboards();
    return dynamic_cast<ScriptableVariableBlackboard*>(board)->OverrideVariableBlackboards();
}

void ClearAllOf(IVariableBlackboard* board) {
    if (auto* scene = dynamic_cast<VariableBlackboard*>(board)) scene->ClearAll();
    else dynamic_cast<ScriptableVariableBlackboard*>(board)->ClearAll();
}

// Ids come out in the iteration order of the text-keyed map. Tests compare the result as a vector,
// so they pin the order of the entries as well as their presence.
std::vector<std::string> IdsOf(IVariableBlackboard& board) {
    std::vector<std::string> ids;
    for (const auto& entry : board.StringKeyDictionary()) ids.push_back(entry.first);
    return ids;
}

class DictionaryBlackboardTest : public ::testing::TestWithParam<BoardKind> {
protected:
    // The three keys are only made here and not added to the board. Each test starts from an empty
    // board and decides itself which keys are present.
    floatCVK* speed = MakeKey<floatCVK>("speed");
    intCVK* coins = MakeKey<intCVK>("coins");
    stringCVK* title = MakeKey<stringCVK>("title");
    // gtest makes the parameter available before the fixture is constructed, so a member
    // initialiser may already read it.
    IVariableBlackboard* board = GetParam().make();
};

INSTANTIATE_TEST_SUITE_P(BothForms, DictionaryBlackboardTest, ::testing::ValuesIn(Kinds()),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the stored form

TEST_P(DictionaryBlackboardTest, StoreThenRestoreGivesTheSameKeysEqualValuesAndNewVariables) {
    // A transform is a reference to a scene object outside the board. The copy must point to this
    // same transform and not to a duplicate, which the pointer comparison below checks.
    auto* anchor = engine::SceneObject::Create("Anchor");
    auto* where = MakeKey<TransformCVK>("where");
    board->SetValueOrCreateNewAndSet(*speed, engine::Boxed::Of(2.5f));
    board->SetValueOrCreateNewAndSet(*title, engine::Boxed::Of(std::string("Hello")));
    board->SetValueOrCreateNewAndSet(*where, engine::Boxed::Of(anchor->transform()));
    // This entry has no key asset: it is made from an id text and a type, so storing has to carry
    // it in a different way from the three typed keys.
    board->CreateAdd("lives", TypeOf<int>(), engine::Boxed::Of(3));
    // Set away from the fresh state before the copy is made, so the check on the restored variable
    // shows that the flag travels along with the value.
    board->GetBoxed(*speed)->SetIsImportable(true);
    // Keeps hold of the original variable, so that it can be compared with the restored one and
    // read again after the copy has been written to.
    const auto originalSpeed = board->GetBoxed(*speed);

    IVariableBlackboard* copy = GetParam().copy(board);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, board);

    // The same key assets, in the same order, each under its id again.
    EXPECT_EQ(IdsOf(*copy), (std::vector<std::string>{"speed", "title", "where", "lives"}));
    // Passing false asks about the board's own entries only. Finding the same key objects shows
    // that the copy refers to the original key assets and made no keys of its own.
    EXPECT_TRUE(copy->HasKey(*speed, false));
    EXPECT_TRUE(copy->HasKey(*where, false));

    const auto& restoredSpeed = copy->Get(*speed, false);
    ASSERT_NE(restoredSpeed, nullptr);
    // The boxed handle is cast so that both sides are pointers to the same interface. Different
    // addresses mean that the copy made a new variable with an equal value.
    EXPECT_NE(restoredSpeed.get(), dynamic_cast<IVariable<float>*>(originalSpeed.get()));
    // 2.5 has an exact binary form, so comparing floats with plain equality holds here, as it does
    // for the other float values in these tests.
    EXPECT_EQ(restoredSpeed->Value(), 2.5f);
    EXPECT_TRUE(restoredSpeed->IsImportable());
    EXPECT_EQ(copy->Get(*title, false)->Value(), "Hello");
    EXPECT_EQ(copy->Get(*where, false)->Value().get(), anchor->transform());
    // Variables made by id text come back under their id too, one key for both maps.
    ASSERT_NE(copy->GetBoxed(std::string("lives")), nullptr);
    EXPECT_EQ(copy->GetBoxed(std::string("lives"))->BoxedValue().Unbox<int>(), 3);
    // A second write by id text must land in the restored entry. The value goes from 3 to 4 while
    // the count below stays at four: speed, title, where and lives.
    copy->SetValueOrCreateNewAndSet("lives", TypeOf<int>(), engine::Boxed::Of(4));
    EXPECT_EQ(copy->GetBoxed(std::string("lives"))->BoxedValue().Unbox<int>(), 4);
    EXPECT_EQ(copy->Variables().size(), 4u);

    // Apart from here on.
    copy->Get(*speed, false)->SetValue(9.0f);
    EXPECT_EQ(originalSpeed->BoxedValue().Unbox<float>(), 2.5f);
}

TEST_P(DictionaryBlackboardTest, AnEmptyEntryIsStoredAndRestoredEmpty) {
    // Adding a graph variable files the key but leaves its entry without a variable, which gives
    // the empty entry this test copies.
    board->ReplaceOrCreateAdd(*speed, std::make_shared<WeaveVariable<float>>("speed", 1.0f));
    IVariableBlackboard* copy = GetParam().copy(board);
    // Both checks are needed: GetBoxed answers null for an absent key too, so only HasKey tells an
    // empty entry from a lost one.
    EXPECT_TRUE(copy->HasKey(*speed, false));
    EXPECT_EQ(copy->GetBoxed(*speed), nullptr);
}

TEST_P(DictionaryBlackboardTest, AStoredAppliedFlagKeepsTheOverridesFromBeingAppliedAgain) {
    // The source offers 5 for speed. That number would come back later if the overrides ran a
    // second time.
    auto* source = MakeBoard("Source", [&](ListedBlackboard& b) { b.Add(*speed, Holding(5.0f)); });
    SourcesOf(board).push_back(source);
    dynamic_cast<ICustomVariableBlackboard*>(board)->ApplyOverrideBlackboards();
    ASSERT_EQ(board->Get(*speed, false)->Value(), 5.0f);
    // Moves the value from the source's 5 to 9 after the overrides have been applied, so a second
    // application could not go unnoticed.
    board->Get(*speed, false)->SetValue(9.0f);

    IVariableBlackboard* copy = GetParam().copy(board);
    // Both routes that can apply overrides are tried on the copy. The flag restored as already
    // applied must stop each of them; otherwise the 9 would turn back into the source's 5.
    dynamic_cast<ICustomVariableBlackboard*>(copy)->ApplyOverrideBlackboards();
    dynamic_cast<ICustomVariableBlackboard*>(copy)->InitializeStandard();
    EXPECT_EQ(copy->Get(*speed, false)->Value(), 9.0f);
}

// --- lookups

TEST_P(DictionaryBlackboardTest, GetNeverCreatesAndLogsTheMissWithTheObjectsTextForm) {
    // The object's text form is read at run time and put into the expected message, so one
    // expectation fits both forms although their texts may differ.
    const std::string text = dynamic_cast<engine::Object*>(board)->ToString();
    // Despite its name, the flag changes nothing here: with true as with false the result is null,
    // one error is logged and the key stays absent.
    for (bool canBeAddedAtRuntime : {false, true}) {
        // A new capture for each turn keeps the first turn's error out of the second turn's list,
        // which must hold exactly one line.
        LogCapture log;
        EXPECT_EQ(board->Get(*coins, canBeAddedAtRuntime), nullptr);
        EXPECT_EQ(log.Texts(LogLevel::Error),
                  std::vector<std::string>{"Key = coins not contained in " + text +
                                           " this was a required Get() operation."});
        EXPECT_FALSE(board->HasKey(*coins, true));
    }
}

TEST_P(DictionaryBlackboardTest, QuietMissesAndTheTypeMismatchByIdText) {
    // All entries are made before the capture opens, so the empty-log check covers the lookups
    // alone.
    board->CreateAdd(*coins);
    board->CreateAdd("lives", TypeOf<int>(), engine::Boxed());
    board->ReplaceOrCreateAdd(*title, Holding(1.0f)); // a text key holding a float

    LogCapture log;
    // GetBoxed and the lookups by id text answer null for an absent entry without a message,
    // unlike Get with a typed key, which logs an error.
    EXPECT_EQ(board->GetBoxed(*speed), nullptr);
    EXPECT_EQ(board->GetBoxed(std::string("nothing")), nullptr);
    EXPECT_EQ(board->Get<int>(std::string("nothing")), nullptr);
    // The key is present but its variable is a float one, so the typed lookup gives null. It stays
    // quiet because the key itself was found.
    EXPECT_EQ(board->Get(*title, false), nullptr);
    EXPECT_TRUE(log.Lines().empty());

    // Variables made by id text sit under pseudo keys, not typed keys.
    EXPECT_EQ(board->Get<int>(std::string("lives")), nullptr);
    // The text names Int32 twice because the value types do agree. What fails is the kind of key:
    // the typed lookup by id wants a typed key and finds a pseudo key.
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{"Type mismatched key type = Int32 generic = Int32"});
    // An entry made through a typed key is reachable by its id text as well, and both routes lead
    // to the same variable object.
    EXPECT_EQ(board->Get<int>(std::string("coins")), board->Get(*coins, false));
}

// --- writes copy

TEST_P(DictionaryBlackboardTest, SetOrCreateWithAVariableCopiesTheValueIntoAVariableOfItsOwn) {
    // The steps are given 3 and own 3, then given 4 and own 3, then own 5 and given 4, and after
    // the last write own 4. Neither object follows the other; only an explicit write carries a
    // value across.
    auto given = Holding(3.0f);
    board->SetValueOrCreateNewAndSet(*speed, given);
    // Kept across the later write, so its address can show that the write reused this variable and
    // did not put another in its place.
    const auto own = board->Get(*speed, false);
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own.get(), given.get());
    EXPECT_EQ(own->Value(), 3.0f);

    given->SetValue(4.0f);
    EXPECT_EQ(own->Value(), 3.0f);
    own->SetValue(5.0f);
    EXPECT_EQ(given->Value(), 4.0f);
    // A present key: the value is copied in, the object stays.
    board->SetValueOrCreateNewAndSet(*speed, given);
    EXPECT_EQ(board->Get(*speed, false).get(), own.get());
    EXPECT_EQ(own->Value(), 4.0f);
}

TEST_P(DictionaryBlackboardTest, SetOrCreateByValueWithAnAbsentPseudoKeyCreatesANewPseudoKey) {
    // The pseudo key belongs to the test, and the board keeps no use of it as a key. The lookup
    // with it fails afterwards although the id text matches, so keys are told apart by more than
    // their id.
    const VariablePseudo pseudo("lives", &TypeOf<int>());
    board->SetValueOrCreateNewAndSet(pseudo, engine::Boxed::Of(7));
    ASSERT_NE(board->GetBoxed(std::string("lives")), nullptr);
    EXPECT_EQ(board->GetBoxed(std::string("lives"))->BoxedValue().Unbox<int>(), 7);
    // The variable was filed under a pseudo key of its own.
    EXPECT_FALSE(board->HasKey(pseudo, false));
    // Exactly one pseudo key came from the write, and it took over the id text of the one passed
    // in.
    ASSERT_EQ(board->VariablePseudos().size(), 1u);
    EXPECT_EQ(board->VariablePseudos()[0].VariableID(), "lives");
}

TEST_P(DictionaryBlackboardTest, AnAddedKeyOrIdIsNotAddedAgain) {
    board->CreateAdd(*speed);
    board->CreateAdd("lives", TypeOf<int>(), engine::Boxed());
    // Taken before the repeated calls, so the last check can tell a kept variable from a new one
    // that merely has the same value.
    const auto first = board->GetBoxed(*speed);

    LogCapture log;
    board->CreateAdd(*speed);
    board->CreateAdd("lives", TypeOf<int>(), engine::Boxed());
    // The repeat is reported as information and not as an error. A typed key appears in its text
    // form, an entry made by id as the bare id.
    EXPECT_EQ(log.Texts(LogLevel::Info),
              (std::vector<std::string>{"Already added " + speed->ToString(), "Already added lives"}));
    EXPECT_EQ(board->GetBoxed(*speed), first);
}

// --- empty entries

TEST_P(DictionaryBlackboardTest, AGraphVariableLeavesAnEntryThatHoldsNoVariable) {
    // The graph variable itself is not kept. The key counts as present from here on, yet every
    // lookup for its variable gives null.
    board->ReplaceOrCreateAdd(*speed, std::make_shared<WeaveVariable<float>>("speed", 1.0f));
    EXPECT_TRUE(board->HasKey(*speed, false));

    LogCapture log;
    // An empty entry is no miss: the key is found, so the required-Get error does not appear.
    EXPECT_EQ(board->Get(*speed, false), nullptr);
    // Writing from a variable into an empty entry is dropped without a message in both forms, and
    // no variable is made for the key.
    board->SetValueOrCreateNewAndSet(*speed, Holding(2.0f));
    EXPECT_TRUE(log.Lines().empty());

    // The same write with a boxed value is dropped too, but here the scene form logs an error.
    // Callers must not take a present key to mean that a write has arrived.
    board->SetValueOrCreateNewAndSet(*speed, engine::Boxed::Of(2.0f));
    const std::vector<std::string> expected =
        GetParam().reportsEmptyEntry ? std::vector<std::string>{"speed doesn't have variable initialized"}
                                     : std::vector<std::string>{};
    EXPECT_EQ(log.Texts(LogLevel::Error), expected);
    EXPECT_EQ(board->GetBoxed(*speed), nullptr);

    // A framework variable fills it again, as the object itself.
    auto variable = Holding(6.0f);
    // Unlike SetValueOrCreateNewAndSet, which copies the value, this call files the very object it
    // is given. Whoever still holds that object shares the entry's state.
    board->ReplaceOrCreateAdd(*speed, variable);
    EXPECT_EQ(board->Get(*speed, false).get(), variable.get());
}

TEST_P(DictionaryBlackboardTest, ANullVariableNeitherFillsNorReplacesAKey) {
    board->CreateAdd(*speed);
    // Remembers the variable in place, because a null replacement has to leave this same object
    // behind the key.
    const auto held = board->GetBoxed(*speed);
    LogCapture log;
    board->ReplaceOrCreateAdd(*speed, nullptr);
    // For an absent key, null must not even create an empty entry, which is a state that a graph
    // variable does produce.
    board->ReplaceOrCreateAdd(*coins, nullptr);
    // The null is typed so that the call goes to the overload taking a variable and not to the one
    // taking a boxed value.
    board->SetValueOrCreateNewAndSet(*coins, std::shared_ptr<IVariable<>>());
    // Each of the three calls with null logs one error.
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    EXPECT_EQ(board->GetBoxed(*speed), held);
    EXPECT_FALSE(board->HasKey(*coins, false));
}

// --- removal

TEST_P(DictionaryBlackboardTest, RemoveLeavesNeitherMapHoldingTheKey) {
    board->CreateAdd(*speed);
    board->CreateAdd(*coins);
    speed->SetOwnID("renamed"); // the id text changed after the key was added
    // The text entry was filed as "speed" while the key now reads "renamed". Removal must find the
    // entry it was filed under; going by the current id would leave "speed" behind and block that
    // id.
    board->Remove(*speed);
    board->Remove(*coins);
    EXPECT_FALSE(board->HasKey(*speed, false));
    EXPECT_TRUE(board->StringKeyDictionary().empty());

    // Both ids are free again.
    auto* again = MakeKey<floatCVK>("speed");
    // A leftover entry would show here as an "Already added" line, so an empty log proves that
    // both ids were released.
    LogCapture log;
    board->CreateAdd(*again);
    board->CreateAdd(*coins);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(IdsOf(*board), (std::vector<std::string>{"speed", "coins"}));
}

TEST_P(DictionaryBlackboardTest, RemoveOfAnAbsentKeyIsLoggedAndAnotherKeysIdStays) {
    board->CreateAdd(*speed);
    auto* twin = MakeKey<floatCVK>("speed"); // the same id text, never added
    LogCapture log;
    // The twin shares only its id text with the key that was added. Removal goes by the key
    // object, so this is an absent key and the entry of the other one must survive.
    board->Remove(*twin);
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{"Key speed doesn't exist!"});
    EXPECT_NE(board->GetBoxed(std::string("speed")), nullptr);

    // A key renamed to another key's id text takes only its own entries along.
    board->CreateAdd(*coins);
    // The entry for coins is still filed under "coins". Removing by the new text would delete the
    // entry of the speed key, so after the removal exactly "speed" must remain.
    coins->SetOwnID("speed");
    board->Remove(*coins);
    EXPECT_NE(board->GetBoxed(std::string("speed")), nullptr);
    EXPECT_EQ(IdsOf(*board), std::vector<std::string>{"speed"});
}

TEST_P(DictionaryBlackboardTest, ClearAllEmptiesBothMaps) {
    board->CreateAdd(*speed);
    // One typed key and one id-made entry are added, so that clearing is tested on both kinds.
    board->CreateAdd("lives", TypeOf<int>(), engine::Boxed());
    ClearAllOf(board);
    EXPECT_TRUE(board->Variables().empty());
    // The second map is reached through another interface, hence the cast. Checking just one map
    // would miss entries left in the other.
    EXPECT_TRUE(dynamic_cast<ICustomVariableBlackboard*>(board)->Dictionary().empty());

    LogCapture log;
    // Adding the same key and id again must be silent. Anything that survived the clearing would
    // be reported as already added.
    board->CreateAdd(*speed);
    board->CreateAdd("lives", TypeOf<int>(), engine::Boxed());
    EXPECT_TRUE(log.Lines().empty());
}

// --- copying out

TEST_P(DictionaryBlackboardTest, OverrideBlackboardCopiesEveryHeldValueInKeyOrder) {
    // Coins go in before speed, the reverse of the fixture's declaration order, so the order found
    // in the target can come only from the order of adding.
    board->SetValueOrCreateNewAndSet(*coins, engine::Boxed::Of(4));
    board->SetValueOrCreateNewAndSet(*speed, engine::Boxed::Of(1.5f));
    // An entry without a variable is included on purpose: it must be skipped quietly, and its key
    // must not turn up in the target, which ends with two ids out of three.
    board->ReplaceOrCreateAdd(*title, std::make_shared<WeaveVariable<std::string>>("title"));
    auto* target = MakeBoard("Target");

    LogCapture log;
    board->OverrideBlackboard(*target);
    EXPECT_TRUE(log.Lines().empty()); // the empty entry writes nothing
    EXPECT_EQ(IdsOf(*target), (std::vector<std::string>{"coins", "speed"}));
    EXPECT_EQ(target->Get(*speed, false)->Value(), 1.5f);
}

// --- guarded typed access

TEST_P(DictionaryBlackboardTest, TryGetAndTrySet) {
    board->CreateAdd(*coins);
    std::shared_ptr<IVariable<int>> found;
    // The return value tells whether the key is held, not whether a usable variable came out.
    // Callers have to check the pointer as well, as the next case shows.
    EXPECT_TRUE(VariableBlackboardExtensions::TryGet(*board, *coins, found));
    EXPECT_NE(found, nullptr);

    // Held with another value type: true, and no variable.
    board->ReplaceOrCreateAdd(*title, Holding(1.0f));
    // Filled beforehand, so that the null afterwards proves the output was overwritten and not
    // just left alone.
    std::shared_ptr<IVariable<std::string>> text = Holding(std::string("kept"));
    EXPECT_TRUE(VariableBlackboardExtensions::TryGet(*board, *title, text));
    EXPECT_EQ(text, nullptr);

    LogCapture log;
    // The output is filled here too: on a miss it must be cleared, so a caller that reuses the
    // pointer cannot go on with an older variable.
    std::shared_ptr<IVariable<float>> none = Holding(1.0f);
    EXPECT_FALSE(VariableBlackboardExtensions::TryGet(*board, *speed, none));
    EXPECT_EQ(none, nullptr);
    // On an absent key TrySet neither creates an entry nor logs, in contrast to
    // SetValueOrCreateNewAndSet.
    VariableBlackboardExtensions::TrySet(*board, *speed, 2.0f);
    EXPECT_FALSE(board->HasKey(*speed, false));
    EXPECT_TRUE(log.Lines().empty());

    VariableBlackboardExtensions::TrySet(*board, *coins, 12);
    EXPECT_EQ(board->Get(*coins, false)->Value(), 12);
}

// --- the scene form

class SceneDictionaryBlackboardTest : public ::testing::Test {
protected:
    floatCVK* speed = MakeKey<floatCVK>("speed");
    // The overriders sit on an object of their own, and a board is pointed to it by transform.
    // This object must be declared before the overrider, which is added to it during member
    // initialisation.
    engine::SceneObject* location = engine::SceneObject::Create("Overriders");
    CountingOverrider* overrider = location->AddComponent<CountingOverrider>();
    BlackboardKey* key = MakeBlackboardKey();

    static BlackboardKey* MakeBlackboardKey() {
        auto* key = engine::DataAsset::Create<BlackboardKey>();
        key->SetVariableConfigKeyID("Scene");
        return key;
    }
};

TEST_F(SceneDictionaryBlackboardTest, DebugLinesNameSourcesAfterAndOverridersBefore) {
    // The source offers 1 and the overrider writes 2 to the same key, so the final value tells
    // which of them came last.
    auto* source = MakeBoard("Source", [&](ListedBlackboard& b) { b.Add(*speed, Holding(1.0f)); });
    overrider->key = speed;
    overrider->value = 2.0f;
    auto* board = MakeBoard<VariableBlackboard>("Board", [&](VariableBlackboard& b) {
        b.SetShowDebug(true);
        b.OverrideVariableBlackboards().push_back(source);
        b.SetOverriderLocation(location->transform());
    });
    // The type names are read from the live objects, so the expected lines follow whatever text
    // the engine gives for these types.
    const std::string sourceLine = std::string(source->TypeName()) + " Overrider applied to Board";
    const std::string overriderLine = std::string(overrider->TypeName()) + " Overrider applied to Board";

    LogCapture log;
    std::vector<std::string> seenByOverrider;
    // Copies the log in the middle of the overrider's run. Both lines are already in that copy, so
    // the overrider's line is logged before its values are written.
    overrider->whileApplying = [&] { seenByOverrider = log.Texts(LogLevel::Info); };
    board->InitializeStandard();
    EXPECT_EQ(seenByOverrider, (std::vector<std::string>{sourceLine, overriderLine}));
    EXPECT_EQ(log.Texts(LogLevel::Info), (std::vector<std::string>{sourceLine, overriderLine}));
    // The overrider wrote after the source.
    EXPECT_EQ(board->Get(*speed, false)->Value(), 2.0f);
    EXPECT_TRUE(board->IsOverridesApplied());

    // The overrides count as applied now, so neither initialising again nor asking for them
    // directly may run the overrider a second time.
    board->InitializeStandard();
    board->ApplyOverrideBlackboards();
    EXPECT_EQ(overrider->applied, 1);
}

TEST_F(SceneDictionaryBlackboardTest, OverridesAtStartAndAtCreationApplyOnce) {
    // The settings go in through the callback because they must be in place when the board comes
    // to life: the checks right after it expect its creation steps to be done.
    auto* board = MakeBoard<VariableBlackboard>("Board", [&](VariableBlackboard& b) {
        b.SetApplyOverridesAtStart(true);
        b.SetGlobalAtAwake(true);
        b.SetIsGlobal(true);
        b.SetBlackboardKey(key);
        b.SetOverriderLocation(location->transform());
    });
    // No frame has run yet, so this first run belongs to the creation of the board.
    EXPECT_EQ(overrider->applied, 1);
    EXPECT_EQ(GlobalBlackboardKeeper::Get(key), board);

    // The first frame would be the turn of the overrides at start. They were already applied at
    // creation, so the count stays at 1.
    engine::Application::Step(0.01f);
    EXPECT_EQ(overrider->applied, 1);
}

TEST_F(SceneDictionaryBlackboardTest, OverridesAtStartComeBeforeTheRegistrationAtTheFirstFrame) {
    // Starts as true, the opposite of the expected answer, so a false at the end can come only
    // from the hook having run.
    bool registeredWhileApplying = true;
    overrider->whileApplying = [&] { registeredWhileApplying = GlobalBlackboardKeeper::Contains(key); };
    // Without the setting for registration at awake, both the overrides and the registration wait
    // for the first frame, and their order within that frame is what is tested.
    auto* board = MakeBoard<VariableBlackboard>("Board", [&](VariableBlackboard& b) {
        b.SetApplyOverridesAtStart(true);
        b.SetIsGlobal(true);
        b.SetBlackboardKey(key);
        b.SetOverriderLocation(location->transform());
    });
    EXPECT_EQ(overrider->applied, 0);

    engine::Application::Step(0.01f);
    EXPECT_EQ(overrider->applied, 1);
    // While the overrider ran, the key was not yet registered. Others who find the board through
    // the keeper therefore find it with its overrides in place.
    EXPECT_FALSE(registeredWhileApplying);
    EXPECT_EQ(GlobalBlackboardKeeper::Get(key), board);
}

// --- the asset form

TEST(ScriptableVariableBlackboardTest, DoesNothingOnItsOwnAndHasNoSaveFiles) {
    auto* speed = MakeKey<floatCVK>("speed");
    auto* source = MakeBoard("Source", [&](ListedBlackboard& b) { b.Add(*speed, Holding(1.0f)); });
    auto* key = engine::DataAsset::Create<BlackboardKey>();
    key->SetVariableConfigKeyID("Assets");
    auto* asset = engine::DataAsset::Create<ScriptableVariableBlackboard>();
    // Set up with all that would make a scene board register itself and take over values: the
    // global flag, a key and a source.
    asset->SetIsGlobal(true);
    asset->SetGlobalKey(key);
    asset->OverrideVariableBlackboards().push_back(source);

    LogCapture log;
    // For the asset form this call neither applies the source nor registers the board, even with
    // those settings.
    asset->InitializeStandard();
    EXPECT_FALSE(asset->IsOverridesApplied());
    EXPECT_FALSE(asset->HasKey(*speed, false));
    EXPECT_FALSE(GlobalBlackboardKeeper::Contains(key));
    asset->SaveBlackboardToFile();
    // Comparing the whole list also shows that InitializeStandard logged no information line
    // before the save was refused.
    EXPECT_EQ(log.Texts(LogLevel::Info), std::vector<std::string>{"Not supported yet"});

    // The overrides do work when they are asked for directly. The asset just doesn't start them
    // itself.
    asset->ApplyOverrideBlackboards();
    EXPECT_TRUE(asset->IsOverridesApplied());
    EXPECT_EQ(asset->Get(*speed, false)->Value(), 1.0f);
}

// --- editor view records

TEST(VariableDisplayerTest, TheRowTitleIsTheIdAndTheValueText) {
    auto* title = MakeKey<stringCVK>("title");
    auto* board = MakeBoard<VariableBlackboard>("Board");
    board->CreateAdd(*title);
    // The inner braces fill the row's key and variable, and the last value is the board on which
    // Remove acts.
    VariableDisplayer row{{title, board->GetBoxed(*title)}, board};
    // A text variable made without a value gives an empty text, so the title ends after the
    // separator and its space.
    EXPECT_EQ(row.Value.GetFoldoutName(), "title : ");
    // The row holds the board's own variable, so a change made through the board shows in the
    // title without building the row again.
    board->Get(*title, false)->SetValue("Hi");
    EXPECT_EQ(row.Value.GetFoldoutName(), "title : Hi");
    // A row without a variable must still give a title, the same one as for an empty text.
    EXPECT_EQ((VariableDisplayer::Values{title, nullptr}).GetFoldoutName(), "title : ");
    // Removing the row takes the key out of the board, not just out of the view.
    row.Remove();
    EXPECT_FALSE(board->HasKey(*title, false));
}

} // namespace
} // namespace kestrun
