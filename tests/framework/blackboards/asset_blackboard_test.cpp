// The asset blackboard: decoration and its hooks, registration on every
// standard initialisation, lookups through finder assets, the log lines
// that name the asset, and one asset shared by all its users.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/save/save_game_store.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/blackboards/finders/global_variable_finder.h"
#include "framework/blackboards/code_built/scriptable_configurable_blackboard.h"
#include "framework/blackboards/overriders/so_variable_blackboard_overrider.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "blackboard_test_support.h"

namespace kestrun {
namespace {

using engine::DataAsset;
using engine::LogCapture;
using engine::LogLevel;
using engine::TypeOf;
using test_support::Holding;
using test_support::ListedBlackboard;
using test_support::MakeBoard;
using test_support::MakeKey;

// Tail of the line logged for a failed typed lookup. The miss test puts "Key = coins not contained
// in Coins" directly in front of it, so a parent part between name and tail would fail the
// comparison.
const std::string kRequired = " this was a required Get(IVariableKeyProvider<T> key) operation.";

// Records its hooks and builds; its after-hook reads what the overriders wrote.
class RecordingAssetBlackboard : public InheritedScriptableVariableBlackboard {
public:
    // Borrowed from the fixture. Both hooks push through it without a null check, so it must be
    // set before the first decoration, as Recording() does.
    std::vector<std::string>* order = nullptr;
    const intCVK* readInAfterHook = nullptr;
    // Stays -1 when the after-hook finds nothing to read, so overriders in these tests must not
    // write -1.
    int valueSeenInAfterHook = -1;
    // Starts true, so a false afterwards proves both that the after-hook ran and that the applied
    // flag was still unset then.
    bool decoratedInAfterHook = true;
    // Counts dictionary builds. It stays at 1 however often the asset is initialised or looked up,
    // because the built dictionary is kept.
    int builds = 0;

protected:
    VariableDictionary CreateBlackboard() override {
        ++builds;
        return InheritedScriptableVariableBlackboard::CreateBlackboard();
    }
    void OnBeforeApplyDecorationOverrides() override { order->push_back("before"); }
    void OnAfterApplyDecorationOverrides() override {
        InheritedScriptableVariableBlackboard::OnAfterApplyDecorationOverrides();
        order->push_back("after");
        decoratedInAfterHook = IsOverridesApplied();
        // The false keeps the check to the asset's own variables without asking finders. A missing
        // key returns here and leaves valueSeenInAfterHook at -1.
        if (readInAfterHook == nullptr || !HasKey(*readInAfterHook, false)) return;
        if (auto variable = GetBoxed(*readInAfterHook)) valueSeenInAfterHook = variable->BoxedValue().Unbox<int>();
    }
};

// Writes its value under its key and records its name; may look the key up
// again, or initialise the asset, while it writes.
class WritingOverrider : public SOVariableBlackboardOverrider {
public:
    std::vector<std::string>* order = nullptr;
    const intCVK* key = nullptr;
    int value = 0;
    bool lookUpWhileWriting = false;
    bool initializeWhileWriting = false;

    // The name is recorded before the write, so the list shows when the overrider was entered. The
    // write sets a present variable or creates an absent one, so with A=1 followed by B=2 under
    // the same key the asset ends with 2.
    void ApplyOverrides(BaseScriptableVariableBlackboard& blackboard) override {
        if (order != nullptr) order->push_back(name());
        blackboard.SetValueOrCreateNewAndSet(*key, engine::Boxed::Of(value));
        // The asset is not yet marked as decorated here, so this typed Get would start the
        // decoration again if nothing but that flag held it back. The key was written just above,
        // so it is found without creating on demand.
        if (lookUpWhileWriting) blackboard.Get<int>(*key, false);
        // Enters the initialisation from inside the decoration it started. The asset is expected
        // to log an error and carry on with the overriders it was applying.
        if (initializeWhileWriting) blackboard.InitializeStandard();
    }
};

using ScriptedFinderAsset = test_support::ScriptedFinderOf<SOVariableFinder>;

// A scene component that refers to an asset blackboard, as items, stores
// and states do.
class AssetUser : public engine::Component {
public:
    engine::Ref<ScriptableConfigurableBlackboard> item;
};

// The name is set at once because log lines print it and WritingOverrider records it through
// name().
template <class Asset = ScriptableConfigurableBlackboard>
Asset* MakeAsset(const std::string& name) {
    auto* asset = DataAsset::Create<Asset>();
    asset->SetName(name);
    return asset;
}

class AssetBlackboardTest : public ::testing::Test {
protected:
    // Makes an overrider that writes value under coins. It holds pointers into the fixture, so it
    // is of use only within the test that made it.
    WritingOverrider* Overrider(const std::string& name, int value) {
        auto* overrider = MakeAsset<WritingOverrider>(name);
        overrider->order = &order;
        overrider->key = coins;
        overrider->value = value;
        return overrider;
    }
    RecordingAssetBlackboard* Recording(const std::string& name) {
        auto* asset = MakeAsset<RecordingAssetBlackboard>(name);
        asset->order = &order;
        return asset;
    }
    // The id and the asset name differ on purpose: "Shop" gives the id Shop and the name ShopKey.
    // The keeper can be asked by that id as well as by the key asset.
    BlackboardKey* GlobalKey(const std::string& id) {
        auto* key = DataAsset::Create<BlackboardKey>();
        key->SetVariableConfigKeyID(id);
        key->SetName(id + "Key");
        return key;
    }

    // Hooks and overriders of a test push into this one list, which is what makes their relative
    // order visible.
    std::vector<std::string> order;
    intCVK* coins = MakeKey<intCVK>("coins");
    floatCVK* speed = MakeKey<floatCVK>("speed");
};

// --- decoration

TEST_F(AssetBlackboardTest, DecorationRunsTheHooksAroundTheOverridersInListOrderOnce) {
    struct Case {
        const char* name;
        bool byLookup; // decorated by the first typed Get instead of InitializeStandard
        std::vector<std::pair<const char*, int>> overriders; // a null name is an empty entry
        std::vector<std::string> expected;
        int valueAfter; // what the after-hook reads (-1: nothing written)
    };
    // In the last case B writes 2 and then A writes 1 under the same key. List order decides, not
    // name order, so the after-hook reads 1.
    const Case cases[] = {
        {"no overriders", false, {}, {"before", "after"}, -1},
        {"no overriders, lookup", true, {}, {"before", "after"}, -1},
        {"two with an empty entry", false, {{"A", 1}, {nullptr, 0}, {"B", 2}}, {"before", "A", "B", "after"}, 2},
        {"two, lookup", true, {{"B", 2}, {"A", 1}}, {"before", "B", "A", "after"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        order.clear();
        RecordingAssetBlackboard* asset = Recording("Shop");
        asset->readInAfterHook = coins;
        // A null name becomes a null pointer in the list. Decoration has to step over it without
        // an error and still reach the entries behind it.
        for (const auto& [name, value] : c.overriders)
            asset->DecorationOverrides().push_back(name != nullptr ? Overrider(name, value) : nullptr);

        LogCapture log;
        // Two calls of the same kind: the first decorates, and the second must add nothing to the
        // order.
        for (int call = 0; call < 2; ++call) {
            // Creates speed, not coins, so this lookup cannot supply the variable the after-hook
            // reads, and the case without overriders still expects -1.
            if (c.byLookup)
                asset->Get<float>(*speed, true);
            else
                asset->InitializeStandard();
        }
        // Now both ways of starting a decoration are tried on an asset that already has one, so a
        // lookup after an initialisation and an initialisation after a lookup are both covered.
        asset->InitializeStandard();
        asset->Get<int>(*coins, true);

        EXPECT_EQ(order, c.expected);
        EXPECT_EQ(asset->valueSeenInAfterHook, c.valueAfter);
        EXPECT_FALSE(asset->decoratedInAfterHook); // decorated only after the after-hook
        EXPECT_TRUE(asset->IsOverridesApplied());
        EXPECT_EQ(asset->builds, 1);
        EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{});
    }
}

TEST_F(AssetBlackboardTest, WorkDuringTheDecorationDoesNotStartItAgain) {
    struct Case {
        const char* name;
        bool lookUp;
        bool initialize;
        std::vector<std::string> errors;
    };
    // Both cases finish the decoration and keep the value 7. They differ in the log: a nested
    // typed Get is silent, while a nested InitializeStandard is reported as a loop with the
    // asset's name.
    const Case cases[] = {
        {"a typed Get of the same key", true, false, {}},
        {"InitializeStandard", false, true, {"Decoration overrides of Shop lead back to it"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        order.clear();
        RecordingAssetBlackboard* asset = Recording("Shop");
        WritingOverrider* overrider = Overrider("A", 7);
        overrider->lookUpWhileWriting = c.lookUp;
        overrider->initializeWhileWriting = c.initialize;
        asset->DecorationOverrides().push_back(overrider);

        LogCapture log;
        // The variable does not exist when this call begins. The Get decorates first, the
        // overrider writes 7, and only then is the key looked up, so it succeeds without creating.
        EXPECT_EQ(asset->Get<int>(*coins, false)->Value(), 7);
        EXPECT_EQ(order, (std::vector<std::string>{"before", "A", "after"}));
        EXPECT_EQ(log.Texts(LogLevel::Error), c.errors);
        EXPECT_TRUE(asset->IsOverridesApplied());
    }
}

TEST_F(AssetBlackboardTest, HasKeyAndGetBoxedBuildWithoutDecorating) {
    RecordingAssetBlackboard* asset = Recording("Shop");
    asset->DecorationOverrides().push_back(Overrider("A", 3));

    // Overrider A would have put coins into the asset, so its absence shows that the overriders
    // did not run. Code that needs decorated values must use a typed Get or InitializeStandard
    // first.
    EXPECT_FALSE(asset->HasKey(*coins, true));
    LogCapture log;
    EXPECT_EQ(asset->GetBoxed(*coins), nullptr);
    EXPECT_EQ(asset->GetBoxed("coins"), nullptr);
    EXPECT_TRUE(asset->IsInitialized());
    EXPECT_FALSE(asset->IsOverridesApplied());
    EXPECT_TRUE(order.empty());
    // The two boxed misses above, one by key and one by id, together give a single error line
    // whose text is just the id.
    EXPECT_EQ(log.Texts(LogLevel::Error), (std::vector<std::string>{"coins"}));
    EXPECT_EQ(log.Lines()[0].contextId, asset->GetInstanceID());
}

// --- registration

TEST_F(AssetBlackboardTest, EveryInitializeStandardRegistersAGlobalAssetAgain) {
    struct Case {
        const char* name;
        bool isGlobal;
        bool hasKey;
        // Registration repeats on each InitializeStandard, so a global asset with a key logs 2
        // lines over two calls, and one without a key logs 2 errors instead.
        size_t addedLines; // over two calls
        size_t errors;
    };
    const Case cases[] = {
        {"global", true, true, 2, 0},
        {"not global", false, true, 0, 0},
        {"global without a key", true, false, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The keeper is static and outlives a case, and the cases share the id Shop, so a
        // registration left from one could otherwise be seen by the next.
        GlobalBlackboardKeeper::Reset();
        order.clear();
        BlackboardKey* key = GlobalKey("Shop");
        RecordingAssetBlackboard* asset = Recording("ShopBlackboard");
        asset->SetIsGlobal(c.isGlobal);
        if (c.hasKey) asset->SetGlobalKey(key);

        LogCapture log;
        asset->InitializeStandard();
        asset->InitializeStandard();

        const std::string added = "Added Global Blackboard Key = " + key->ToString() + " BB = " + asset->ToString();
        size_t addedLines = 0;
        // Counts exact matches only, so other information lines do not disturb the result.
        for (const std::string& line : log.Texts(LogLevel::Info)) addedLines += line == added ? 1 : 0;
        EXPECT_EQ(addedLines, c.addedLines);
        EXPECT_EQ(log.Count(LogLevel::Error), c.errors);
        EXPECT_EQ(log.Contains("A global blackboard needs a key: " + asset->ToString()), c.errors > 0);
        // An asset that is not global, or has no key, leaves nothing under the key, and the keeper
        // then answers null.
        EXPECT_EQ(GlobalBlackboardKeeper::Get(key), c.addedLines > 0 ? asset : nullptr);
        EXPECT_EQ(asset->builds, 1);
        // Registering twice must not bring a second decoration with it. The missing key does not
        // hold the decoration back either.
        EXPECT_EQ(order, (std::vector<std::string>{"before", "after"}));
    }
}

TEST_F(AssetBlackboardTest, ALookupAloneDecoratesButDoesNotRegister) {
    BlackboardKey* key = GlobalKey("Shop");
    RecordingAssetBlackboard* asset = Recording("ShopBlackboard");
    asset->SetIsGlobal(true);
    asset->SetGlobalKey(key);
    asset->DecorationOverrides().push_back(Overrider("A", 4));

    // This typed Get builds and decorates the asset, which gives the value 4, but leaves the
    // keeper alone even though the asset is global and has a key.
    EXPECT_EQ(asset->Get<int>(*coins, false)->Value(), 4);
    EXPECT_EQ(order, (std::vector<std::string>{"before", "A", "after"}));
    EXPECT_FALSE(GlobalBlackboardKeeper::Contains(key));
    EXPECT_FALSE(GlobalBlackboardKeeper::Contains("Shop"));

    // A replaced registration stays replaced: nothing unregisters an asset.
    asset->InitializeStandard();
    auto* other = MakeAsset("Other");
    // Adding under a key that is already taken replaces the earlier entry, so the keeper now
    // answers with other.
    GlobalBlackboardKeeper::Add(key, other);
    EXPECT_EQ(GlobalBlackboardKeeper::Get(key), other);
    // Still before, A and after: the InitializeStandard that followed the lookup registered the
    // asset without decorating it again.
    EXPECT_EQ(order.size(), 3u);
}

// --- lookups and log lines

TEST_F(AssetBlackboardTest, AMissNamesTheAssetWithNoParentPartAndCreateOnDemandIsSilent) {
    auto* asset = MakeAsset("Coins");

    LogCapture log;
    EXPECT_EQ(asset->Get<int>(*coins, false), nullptr);
    // Asserted, not just expected, because the checks below index the first line.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text, "Key = coins not contained in Coins" + kRequired);
    EXPECT_EQ(log.Lines()[0].contextId, asset->GetInstanceID());

    // Forgets the miss, so the final check covers the creating lookup and the lookups after it.
    log.Clear();
    auto made = asset->Get<int>(*coins, true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Value(), 0);
    // Comparing addresses shows that the created variable was stored in the asset. An equal but
    // separate object would lose later writes.
    EXPECT_EQ(asset->Get<int>(*coins, false).get(), made.get());
    EXPECT_EQ(asset->GetBoxed("coins").get(), made.get());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AssetBlackboardTest, TheSharedOperationsLogWithTheAssetAsContext) {
    auto* asset = MakeAsset("Shop");
    asset->CreateAdd(*coins);
    // Adds an entry from an id and a type, with no key asset of the test behind it. The cases
    // below use it as the present id and as the pseudo key.
    asset->CreateAdd("gems", TypeOf<int>(), engine::Boxed::Of(12));

    using Board = ScriptableConfigurableBlackboard;
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas below cannot capture. The board and the coins
        // key are therefore passed in as arguments.
        void (*act)(Board&, const intCVK&);
        LogLevel level;
        std::string text;
    };
    // The first two cases leave the present entry as it is and merely inform. The pseudo-key case
    // is refused with a mismatch line although both type names read Int32, so the text alone does
    // not tell the two sides apart.
    const Case cases[] = {
        {"CreateAdd of a present key", [](Board& b, const intCVK& k) { b.CreateAdd(k); }, LogLevel::Info,
         "Already added " + coins->ToString()},
        {"CreateAdd of a present id",
         [](Board& b, const intCVK&) { b.CreateAdd("gems", TypeOf<int>(), engine::Boxed()); }, LogLevel::Info,
         "Already added gems"},
        {"typed Get by the id of a pseudo key", [](Board& b, const intCVK&) { b.Get<int>("gems"); },
         LogLevel::Error, "Type mismatched key type = Int32 generic = Int32"},
        {"a null variable", [](Board& b, const intCVK& k) { b.ReplaceOrCreateAdd(k, nullptr); }, LogLevel::Error,
         "No variable to put under coins in Shop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        c.act(*asset, *coins);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, c.level);
        EXPECT_EQ(log.Lines()[0].text, c.text);
        EXPECT_EQ(log.Lines()[0].contextId, asset->GetInstanceID());
    }
    // Still 12: the CreateAdd with an empty box did not overwrite the entry. It is read boxed
    // because the typed Get by this id is refused.
    EXPECT_EQ(asset->GetBoxed("gems")->BoxedValue().Unbox<int>(), 12);
}

TEST_F(AssetBlackboardTest, SharingCopyingAndRemovalAreTheSceneForms) {
    auto* asset = MakeAsset("Shop");
    auto given = Holding(3);
    asset->SetValueOrCreateNewAndSet(*coins, given); // absent: the object itself
    EXPECT_EQ(asset->GetBoxed(*coins).get(), given.get());
    auto other = Holding(5);
    asset->SetValueOrCreateNewAndSet(*coins, other); // present: the value
    EXPECT_EQ(asset->GetBoxed(*coins).get(), given.get());
    // The value 5 was copied into the variable already stored, so anyone holding given sees the
    // change.
    EXPECT_EQ(given->Value(), 5);

    // Unlike the set above, this swaps the stored object itself. Holders of given keep their
    // variable, but it is no longer the one in the asset.
    asset->ReplaceOrCreateAdd(*coins, other);
    EXPECT_EQ(asset->Get<int>(*coins, false).get(), other.get());

    // Removal has to clear the lookup by key and the lookup by id together, and must leave the key
    // free to be added again.
    asset->Remove(*coins);
    EXPECT_FALSE(asset->HasKey(*coins, false));
    EXPECT_EQ(asset->GetBoxed("coins"), nullptr);
    asset->CreateAdd(*coins);
    EXPECT_TRUE(asset->HasKey(*coins, false));
}

TEST_F(AssetBlackboardTest, FinderAssetsAreInitializedAtBuildAndAskedInListOrder) {
    auto* source = MakeBoard("Source", [&](ListedBlackboard& b) { b.Add(*speed, Holding(4.0f)); });
    std::vector<std::string> asked;
    auto* asset = MakeAsset("Shop");
    std::vector<ScriptedFinderAsset*> finders;
    // The empty label stands for a null list entry, placed between two real finders to show that
    // the search goes on past it.
    for (const char* label : {"no", "", "yes", "after"}) {
        if (*label == '\0') {
            asset->VariableFinders().push_back(nullptr); // an empty entry is skipped
            continue;
        }
        auto* finder = MakeAsset<ScriptedFinderAsset>(label);
        finder->label = label;
        finder->asked = &asked;
        // The finder labelled no has nothing to serve and answers false. Both yes and after could
        // answer, so the recorded order shows where the search stops.
        if (std::string(label) != "no") finder->serving = source;
        asset->VariableFinders().push_back(finder);
        finders.push_back(finder);
    }

    // This first call builds the asset, which initialises its finders, but the false keeps it from
    // asking them. That is why asked is still empty below.
    EXPECT_FALSE(asset->HasKey(*speed, false));
    for (ScriptedFinderAsset* finder : finders) EXPECT_TRUE(finder->IsInitialized()) << finder->label;
    EXPECT_TRUE(asked.empty());

    EXPECT_TRUE(asset->HasKey(*speed, true));
    // The search ends at the first finder that says yes, so after is not recorded.
    EXPECT_EQ(asked, (std::vector<std::string>{"no", "yes"}));
    asked.clear();
    // For Get the flag means create on demand, not whether to ask finders, so false still reaches
    // them. The result is the source's own variable, not a copy.
    EXPECT_EQ(asset->Get<float>(*speed, false).get(), source->Get<float>(*speed, false).get());
    EXPECT_EQ(asked, (std::vector<std::string>{"no", "yes"}));
}

TEST_F(AssetBlackboardTest, AGlobalFinderAssetServesAScenesGlobalVariable) {
    BlackboardKey* key = GlobalKey("Game");
    auto held = Holding(20);
    // The board registers itself when it wakes. MakeBoard configures it while its object is
    // inactive, so the key and both flags are in place by then.
    auto* game = MakeBoard("Game", [&](ListedBlackboard& b) {
        b.Add(*coins, held);
        b.SetIsGlobal(true);
        b.SetGlobalAtAwake(true);
        b.SetBlackboardKey(key);
    });
    auto* finder = MakeAsset<SOGlobalVariableFinder>("GameFinder");
    GlobalVariableFindSetup setup;
    setup.BlackboardKey = key;
    setup.CheckForAnything = true;
    finder->Setups().push_back(setup);
    auto* asset = MakeAsset("Shop");
    asset->VariableFinders().push_back(finder);

    const auto& found = asset->Get<int>(*coins, false);
    // The asset has no coins of its own; the finder passes on the very object the scene board
    // holds. A write through the asset therefore reaches the scene, as the 21 below shows.
    EXPECT_EQ(found.get(), held.get());
    found->SetValue(21);
    EXPECT_EQ(game->Get<int>(*coins, false)->Value(), 21);
}

TEST_F(AssetBlackboardTest, SaveAndLoadAreNotSupported) {
    struct Case {
        const char* name;
        void (*act)(IVariableBlackboard&);
    };
    const Case cases[] = {
        {"save", [](IVariableBlackboard& b) { b.SaveBlackboardToFile(); }},
        {"load", [](IVariableBlackboard& b) { b.LoadBlackboardFromFile(); }},
    };
    // The save folder outlives a test, so a file left by an earlier run would make the FileExists
    // checks fail.
    engine::SaveGameStore::DeleteFile("Shop.save");
    auto* asset = MakeAsset("ShopBlackboard");
    asset->SetIsGlobal(true);
    asset->SetGlobalKey(GlobalKey("Shop"));
    // Registered as global under a key before the calls, so the refusal cannot be put down to a
    // missing registration.
    asset->InitializeStandard();
    asset->Get<int>(*coins, true)->SetValue(5);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        c.act(*asset);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Info);
        EXPECT_EQ(log.Lines()[0].text, "Not supported yet");
        EXPECT_EQ(log.Lines()[0].contextId, asset->GetInstanceID());
        EXPECT_FALSE(engine::SaveGameStore::FileExists("Shop.save"));
        // Neither call may disturb the live value, so the 5 set above must still be there after
        // the save and after the load.
        EXPECT_EQ(asset->Get<int>(*coins, false)->Value(), 5);
    }
}

// --- one asset, many users

TEST_F(AssetBlackboardTest, TwoUsersOfOneAssetSeeTheSameVariables) {
    auto* shared = MakeAsset("Coin");
    WritingOverrider* price = Overrider("Price", 30);
    shared->DecorationOverrides().push_back(price);
    AssetUser* users[2];
    // Iterates by reference to the pointer, so the loop fills the array itself.
    for (AssetUser*& user : users) {
        user = engine::SceneObject::Create("User")->AddComponent<AssetUser>();
        user->item = shared;
    }

    // Initialising through the first user is enough: the variables live in the asset, not in its
    // users, so the second user finds them ready.
    users[0]->item->InitializeStandard();
    const auto& first = users[0]->item->Get<int>(*coins, false);
    const auto& second = users[1]->item->Get<int>(*coins, false);
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(second->Value(), 30);
    first->SetValue(31);
    EXPECT_EQ(users[1]->item->Get<int>(*coins, false)->Value(), 31);

    // A second decoration here would run Price again and put 31 back to 30, wiping out a change
    // made during play.
    users[1]->item->InitializeStandard();
    EXPECT_EQ(order, (std::vector<std::string>{"Price"})); // decorated once, for both
    EXPECT_EQ(first->Value(), 31);
}

TEST_F(AssetBlackboardTest, RunTimeStateIsNeverStoredWithTheAsset) {
    auto* original = MakeAsset("Shop");
    original->DecorationOverrides().push_back(Overrider("A", 8));
    // The Get decorates and yields 8, then the value becomes 9. The original now differs from what
    // its overrider writes, which lets the copy be told apart from it.
    original->Get<int>(*coins, false)->SetValue(9);

    auto* copy = DataAsset::Instantiate(*original);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->IsInitialized());
    EXPECT_FALSE(copy->IsOverridesApplied());
    // The configured list travels with the copy while the built and decorated flags do not.
    ASSERT_EQ(copy->DecorationOverrides().size(), 1u);

    // A copy that had taken over the run-time variables would give 9 here.
    EXPECT_EQ(copy->Get<int>(*coins, false)->Value(), 8); // decorated anew
    EXPECT_NE(copy->GetBoxed(*coins).get(), original->GetBoxed(*coins).get());
    EXPECT_EQ(original->Get<int>(*coins, false)->Value(), 9);
    // A appears once for the original and once for the copy, since each asset keeps track of its
    // own decoration.
    EXPECT_EQ(order, (std::vector<std::string>{"A", "A"}));
}

} // namespace
} // namespace kestrun
