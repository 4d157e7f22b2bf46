// Key assets: the ID rule, keyword text, category, lookups through
// blackboards and mains, remote values and console options.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/diagnostics/errors.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/framework_keys.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "test_blackboard.h"

namespace kestrun {
namespace {

using engine::Boxed;
using engine::DataAsset;
using test_support::TestBlackboard;
using test_support::TestGlobalRegistry;

struct IdCase {
    bool prefixOn;
    const char* prefix;
    const char* id;
    const char* expected;
};

class KeyIdTest : public testing::TestWithParam<IdCase> {};

// The three getters must agree, because each of them names the same key to a different caller.
TEST_P(KeyIdTest, FollowsThePrefixRule) {
    auto* key = DataAsset::Create<floatCVK>();
    key->SetAddPrefixKeywords(GetParam().prefixOn);
    key->SetPrefixKeyword(GetParam().prefix);
    key->SetOwnID(GetParam().id);
    EXPECT_EQ(key->ID(), GetParam().expected);
    EXPECT_EQ(key->VariableID(), GetParam().expected);
    EXPECT_EQ(key->StringID(), GetParam().expected);
}

// With the prefix on, the underscore is added even when the prefix is empty, which gives _speed.
// With it off, a prefix that is set has no effect on the ID.
INSTANTIATE_TEST_SUITE_P(Ids, KeyIdTest,
                         testing::Values(IdCase{true, "mode=hard", "speed", "mode=hard_speed"},
                                         IdCase{true, "", "speed", "_speed"},
                                         IdCase{false, "mode=hard", "speed", "speed"}));

GenericKey* NamedKey(const std::string& id) {
    auto* key = DataAsset::Create<GenericKey>();
    key->SetID(id);
    return key;
}

// Passing an objectValue switches the entry to the key's ID as its value, and the text is then
// left out of the result. Without one the text is used.
KeywordInfo Keyword(GenericKey* key, std::string text, GenericKey* objectValue = nullptr) {
    KeywordInfo info;
    info.Key = key;
    info.StringValue = std::move(text);
    info.ObjectValue = objectValue;
    info.SetUseKeyForValue(objectValue != nullptr);
    return info;
}

TEST(KeywordTextTest, JoinsEntriesWithCommasOnlyBetweenThem) {
    auto* key = DataAsset::Create<floatCVK>();
    GenericKey* mode = NamedKey("mode");
    key->KeywordSetup() = {Keyword(mode, "hard")};
    key->UpdateKeywordString();
    EXPECT_EQ(key->PrefixKeyword(), "mode=hard");

    // The second entry carries both a text and a key; the key wins, so the result reads tier=gold
    // and the word ignored does not appear.
    key->KeywordSetup() = {Keyword(mode, "hard"), Keyword(NamedKey("tier"), "ignored", NamedKey("gold"))};
    // The string is rebuilt from the current setup and replaces the former one, so earlier entries
    // do not pile up.
    key->UpdateKeywordString();
    EXPECT_EQ(key->PrefixKeyword(), "mode=hard,tier=gold");

    // Duplicate entries are kept as they are; nothing merges them.
    key->KeywordSetup() = {Keyword(mode, "hard"), Keyword(mode, "hard")};
    key->UpdateKeywordString();
    EXPECT_EQ(key->PrefixKeyword(), "mode=hard,mode=hard");
}

TEST(KeyCategoryTest, AnEmptyCategoryBecomesTheShortTypeNameAtCreation) {
    auto* key = DataAsset::Create<floatCVK>();
    // The short name is that of the engine's type and not the C++ keyword: Single for float, Int32
    // for int, Boolean for bool.
    EXPECT_EQ(key->BlackboardCategory(), "Single");
    EXPECT_EQ(key->GlobalBlackboardID(), "Single");
    // The console option takes over the key's category, so the default name shows up there as
    // well.
    auto option = key->CreateDebugOption(key->CreateVariable());
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->Category, "Single");

    // Clearing the category after creation does not leave an empty blackboard ID, because the read
    // falls back to the type name.
    key->SetBlackboardCategory("");
    EXPECT_EQ(key->GlobalBlackboardID(), "Single"); // the fallback on every read
    key->SetBlackboardCategory("Level");
    EXPECT_EQ(key->GlobalBlackboardID(), "Level");
    EXPECT_EQ(DataAsset::Create<intCVK>()->BlackboardCategory(), "Int32");
    EXPECT_EQ(DataAsset::Create<boolCVK>()->BlackboardCategory(), "Boolean");
}

TEST(KeyCategoryTest, ImportableIdsFromTheCategory) {
    auto* key = DataAsset::Create<intCVK>();
    key->SetBlackboardCategory("Level");
    key->SetImportableBlackboardIDs({"A"});
    // Adding appends the category behind the IDs already there, while the Set form further down
    // drops them and leaves the category alone.
    key->AddIDFromBBCategory();
    EXPECT_EQ(key->ImportableBlackboardIDs(), (std::vector<std::string>{"A", "Level"}));
    // Equal addresses show that the getter returns the key's own list and not a new copy on each
    // call.
    EXPECT_EQ(&key->ImportableBlackboardIDs(), &key->ImportableBlackboardIDs());
    key->SetIDFromBBCategory();
    EXPECT_EQ(key->ImportableBlackboardIDs(), (std::vector<std::string>{"Level"}));
}

// The edit takes effect when the editor is on and play is off. The first two attempts each break
// one of these conditions and leave the ID at a.
TEST(KeyEditingTest, SetIDEditorOnlyWhileEditing) {
    auto* key = DataAsset::Create<intCVK>();
    key->SetOwnID("a");
    engine::Application::SetEditor(false);
    key->SetIDEditor("b");
    EXPECT_EQ(key->ID(), "a");
    engine::Application::SetEditor(true);
    engine::Application::SetPlaying(true);
    key->SetIDEditor("b");
    EXPECT_EQ(key->ID(), "a");
    engine::Application::SetPlaying(false);
    key->SetIDEditor("b");
    EXPECT_EQ(key->ID(), "b");
    // The application flags are shared by the whole process. These two lines leave them at editor
    // off and playing for the tests that follow, and they run even after a failed EXPECT.
    engine::Application::SetEditor(false);
    engine::Application::SetPlaying(true);
}

// The key creates its concrete FloatVariable class, while VariableType reports the general
// CustomVariable of float.
TEST(KeyCreationTest, CreatesTheFactoryClassWithTheValue) {
    auto* key = DataAsset::Create<floatCVK>();
    auto variable = key->CreateVariable(2.5f);
    EXPECT_NE(dynamic_cast<FloatVariable*>(variable.get()), nullptr);
    EXPECT_EQ(variable->Value(), 2.5f);
    EXPECT_NE(dynamic_cast<FloatVariable*>(key->CreateBaseVariable().get()), nullptr);
    EXPECT_EQ(&key->VariableType(), &engine::TypeOf<CustomVariable<float>>());
    EXPECT_EQ(key->CastVariable(variable.get()), variable.get());
    // A variable of another value type casts to null rather than throwing, which lets callers test
    // for a mismatch.
    CustomVariable<int> other;
    EXPECT_EQ(key->CastVariable(&other), nullptr);
}

// --- lookups

class KeyLookupTest : public testing::Test {
protected:
    // The test framework builds a new fixture for each test, so the key and both blackboards start
    // unused.
    floatCVK* key = DataAsset::Create<floatCVK>();
    TestBlackboard from;
    TestBlackboard to;
};

TEST_F(KeyLookupTest, TryGetFindsThroughAFinderWithoutALog) {
    auto found = key->CreateVariable(4.0f);
    from.AddFinder([&](const IVariableKeyProvider<>& asked) -> std::shared_ptr<IVariable<>> {
        // Keys are compared by address, so the pointer is first turned into the interface type the
        // blackboard passes, as a base part can sit at another address than the whole object.
        return &asked == static_cast<const IVariableKeyProvider<>*>(key) ? found : nullptr;
    });
    std::shared_ptr<IVariable<float>> variable;
    engine::LogCapture log;
    EXPECT_TRUE(key->TryGet(&from, variable));
    EXPECT_EQ(variable, found);
    // The out variable still holds the earlier find here. A miss resets it to null, so a stale
    // result cannot be taken for a hit.
    EXPECT_FALSE(key->TryGet(&to, variable));
    EXPECT_EQ(variable, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// Each of the four failed lookups logs one error, whether the blackboard is empty or null: two
// from Get and two more from the boxed form.
TEST_F(KeyLookupTest, GetLogsAMissAndANullBlackboardIsAMiss) {
    engine::LogCapture log;
    EXPECT_EQ(key->Get(&from), nullptr);
    EXPECT_EQ(key->Get(nullptr), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_EQ(key->GetCustomVariableBoxed(nullptr), nullptr);
    EXPECT_EQ(key->GetCustomVariableBoxed(&from), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4u);
}

TEST_F(KeyLookupTest, ReplaceIfExistsSharesOneObjectInBothBlackboards) {
    // The source has no such variable yet, so neither call puts anything into the target, not even
    // an empty entry.
    key->ReplaceIfExists(&from, &to);
    key->ReplaceOrAdd(&from, &to);
    EXPECT_EQ(to.size(), 0u);

    auto variable = key->CreateVariable(1.0f);
    from.Put(*key, variable);
    key->ReplaceIfExists(&from, &to);
    // The target receives the same object and not a copy of its value, so the 8 written through
    // one blackboard is read through the other.
    ASSERT_EQ(key->Get(&to), variable);
    key->Get(&to)->SetValue(8.0f);
    EXPECT_EQ(key->Get(&from)->Value(), 8.0f);
}

TEST_F(KeyLookupTest, MatchValueIfExistsCreatesNothing) {
    from.Put(*key, key->CreateVariable(3.0f));
    // Without a variable in the target nothing happens. Once it has one, that object stays in
    // place and takes over just the value 3.
    key->MatchValueIfExists(&from, &to);
    EXPECT_EQ(to.size(), 0u);
    auto target = key->CreateVariable(0.0f);
    to.Put(*key, target);
    key->MatchValueIfExists(&from, &to);
    EXPECT_EQ(target->Value(), 3.0f);
}

TEST_F(KeyLookupTest, GlobalLookupsTreatAnUnregisteredBlackboardAsAMiss) {
    // Installs the global lookup for this test and removes it again when the scope ends.
    TestGlobalRegistry registry;
    BlackboardKey level, missing;
    registry.Register(level, from);
    auto variable = key->CreateVariable(6.0f);
    from.Put(*key, variable);

    EXPECT_TRUE(key->GlobalContains(&level));
    EXPECT_EQ(key->GetGlobal(&level), variable);
    EXPECT_EQ(key->GetGlobalBoxed(&level), variable);
    engine::LogCapture log;
    // This miss is silent. The expected list holds three lines for four misses, as GlobalContains
    // is a question and not a failed read.
    EXPECT_FALSE(key->GlobalContains(&missing));
    EXPECT_EQ(key->GetGlobal(&missing), nullptr);
    EXPECT_EQ(key->GetGlobalBoxed(&missing), nullptr);
    // A null blackboard key is a logged miss as well, and the message then says null instead of
    // the name given by the installed function.
    EXPECT_EQ(key->GetGlobal(nullptr), nullptr);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{
                  "Key = " + key->ID() + " found no blackboard in GetGlobal - BlackboardKey = TestBlackboardKey",
                  "Key = " + key->ID() + " found no blackboard in GetGlobalBoxed - BlackboardKey = TestBlackboardKey",
                  "Key = " + key->ID() + " found no blackboard in GetGlobal - BlackboardKey = null"}));
}

// --- mains

class TestUnit : public IUnit {};
// Hands out whichever blackboard the test puts in and does not own it, so that blackboard must
// outlive its use through the actor.
class TestActor : public IActor {
public:
    IVariableBlackboard* blackboard = nullptr;
    IVariableBlackboard* VariableBlackboard() const override { return blackboard; }
};
class PlainMain : public IMainBehaviour {};

TEST_F(KeyLookupTest, MainsRouteByKind) {
    auto variable = key->CreateVariable(5.0f);
    from.Put(*key, variable);
    TestUnit unit;
    TestActor actor;
    actor.blackboard = &from;
    PlainMain plain;

    // A unit reads as the default 0 although the blackboard holds 5, and a write through it is
    // dropped without touching the variable.
    EXPECT_EQ(key->GetValue(&unit), 0.0f);
    key->SetValue(&unit, 9.0f);
    EXPECT_EQ(variable->Value(), 5.0f);

    // An actor leads to its own blackboard, so the read gives 5 and the write changes the stored
    // variable to 7.
    EXPECT_EQ(key->GetValue(&actor), 5.0f);
    key->SetValue(&actor, 7.0f);
    EXPECT_EQ(variable->Value(), 7.0f);

    // A main of neither kind and a null main behave alike: reads give the default, and the write
    // through null is ignored.
    EXPECT_EQ(key->GetValue(&plain), 0.0f);
    EXPECT_EQ(key->GetValue(nullptr), 0.0f);
    key->SetValue(nullptr, 1.0f);
    EXPECT_EQ(variable->Value(), 7.0f);

    TestActor empty; // the miss is logged; the default comes back
    empty.blackboard = &to;
    engine::LogCapture log;
    EXPECT_EQ(key->GetValue(&empty), 0.0f);
}

// --- remote values and console options

class RecordingProvider : public IRemoteDataProvider {
public:
    // Answers with the default it was given, so the result a test reads back is exactly what the
    // key asked with.
    Boxed GetRemoteBoxed(const std::string& remoteName, const Boxed& defaultValue) override {
        names.push_back(remoteName);
        defaults.push_back(defaultValue);
        return defaultValue;
    }
    std::vector<std::string> names;
    std::vector<Boxed> defaults;
};

TEST(KeyRemoteDataTest, AsksWithTheDefaultOfTheValueType) {
    auto* number = DataAsset::Create<intCVK>();
    number->SetOwnID("interstitialTimer");
    auto* flag = DataAsset::Create<boolCVK>();
    auto* shared = DataAsset::Create<AnimationEventWindowCVK>();
    RecordingProvider provider;
    // What the variables hold plays no part.
    auto held = number->CreateVariable(42);
    // The default comes from the value type, so the answer is 0 although a variable made by this
    // key holds 42. A bool gives false, and a reference type gives null.
    EXPECT_EQ(number->GetRemoteData(provider).Unbox<int>(), 0);
    EXPECT_FALSE(flag->GetRemoteData(provider).Unbox<bool>());
    EXPECT_TRUE(shared->GetRemoteData(provider).IsNull());
    EXPECT_EQ(provider.names.front(), "interstitialTimer");
    // Stops the test when a call is missing, because the lines below read the list by index.
    ASSERT_EQ(provider.defaults.size(), 3u);
    EXPECT_EQ(provider.defaults[0].Unbox<int>(), 0);
    EXPECT_TRUE(provider.defaults[2].IsNull());
}

TEST(KeyConsoleOptionTest, ReadsAndWritesTheLiveVariable) {
    auto* key = DataAsset::Create<intCVK>();
    key->SetOwnID("coins");
    auto variable = key->CreateVariable(3);
    auto option = key->CreateDebugOption(variable);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->Name, "coins");
    EXPECT_EQ(option->SortPriority, 0);
    int heard = 0;
    variable->onVariableValueChanged() += Action<int>([&heard](int v) { heard = v; });
    // Writing through the option raises the variable's value event, unlike a boxed write on the
    // variable itself, which is silent.
    option->SetBoxed(Boxed::Of(12));
    EXPECT_EQ(heard, 12);
    // The variable is changed behind the option's back, and the option then reads 4. It looks the
    // value up on each read and keeps no copy.
    variable->SetValue(4);
    EXPECT_EQ(option->GetBoxed().Unbox<int>(), 4);
    // An int key makes no option for a float variable and returns null.
    EXPECT_EQ(key->CreateDebugOption(std::make_shared<CustomVariable<float>>()), nullptr);
}

TEST(KeyCopyValueTest, CopiesTheCurrentValueDeeply) {
    auto* key = DataAsset::Create<ListintCVK>();
    auto variable = key->CreateVariable(std::make_shared<std::vector<int>>(std::vector<int>{1, 2}));
    // A shallow copy would share the vector, and later changes to the list would reach the copied
    // value too.
    Boxed copy = key->CopyValue(variable.get());
    auto copied = copy.Unbox<std::shared_ptr<std::vector<int>>>();
    // Must hold before the contents are compared, as a null pointer would be dereferenced below.
    // Different pointers with equal items are what shows a deep copy.
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, variable->Value());
    EXPECT_EQ(*copied, *variable->Value());
}

} // namespace
} // namespace kestrun
