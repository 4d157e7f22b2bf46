// Import (sharing the global blackboards' variable objects) and push
// (copying values into a global blackboard).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/blackboards/dictionary/scriptable_variable_blackboard.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "framework/blackboards/dictionary/variable_blackboard_importer.h"
#include "framework/blackboards/dictionary/variable_blackboard_pusher.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "framework/variables/core/weave_variable.h"
#include "blackboard_test_support.h"

namespace kestrun {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using test_support::Holding;
using test_support::ListedBlackboard;
using test_support::MakeBoard;
using test_support::MakeKey;

// Records the writes the importer and the pusher make, by id, in order.
class RecordingBlackboard : public ListedBlackboard {
public:
    std::vector<std::string> replaced;
    std::vector<std::string> setByValue;

    // Both overrides note the id first and then hand the call on to ListedBlackboard, so the board
    // still changes as usual and a test can check the order of writes and the resulting contents
    // together.
    void ReplaceOrCreateAdd(const IVariableKeyProvider<>& key, std::shared_ptr<IVariable<>> variable) override {
        replaced.push_back(key.VariableID());
        ListedBlackboard::ReplaceOrCreateAdd(key, std::move(variable));
    }
    using ListedBlackboard::SetValueOrCreateNewAndSet;
    // Overriding one overload hides the others of that name, so the using-declaration above is
    // needed to keep the remaining SetValueOrCreateNewAndSet forms callable on this type.
    void SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key, const engine::Boxed& value) override {
        setByValue.push_back(key.VariableID());
        ListedBlackboard::SetValueOrCreateNewAndSet(key, value);
    }
};

// An actor as the importer sees it: a main with a blackboard of its own.
class TestActor : public engine::Component, public IActor {
public:
    // Set by the test after AddComponent. The actor merely points at the board, and a null here
    // means an actor without one.
    IVariableBlackboard* blackboard = nullptr;
    IVariableBlackboard* VariableBlackboard() const override { return blackboard; }
};

// A blackboard of another kind than the framework's: answers nothing.
class ForeignBlackboard : public IVariableBlackboard {
public:
    // Goes up by one for each creating, setting, replacing or removing call. Lookups answer null,
    // false or an empty container, and the save, load and override calls do nothing, so none of
    // those touch the count.
    int writes = 0;
    BBType BlackboardType() const override { return BBType::Weave; }
    void CreateAdd(const IVariableKeyProvider<>&) override { ++writes; }
    void CreateAdd(const std::string&, const engine::TypeInfo&, const engine::Boxed&) override { ++writes; }
    void SetValueOrCreateNewAndSet(const std::string&, const engine::TypeInfo&, const engine::Boxed&) override {
        ++writes;
    }
    void SetValueOrCreateNewAndSet(const IVariableKeyProvider<>&, const std::shared_ptr<IVariable<>>&) override {
        ++writes;
    }
    void SetValueOrCreateNewAndSet(const IVariableKeyProvider<>&, const engine::Boxed&) override { ++writes; }
    std::shared_ptr<IVariable<>> GetBoxed(const IVariableKeyProvider<>&) override { return nullptr; }
    std::shared_ptr<IVariable<>> GetBoxed(const std::string&) override { return nullptr; }
    StringKeyMap StringKeyDictionary() override { return {}; }
    std::vector<std::shared_ptr<IVariable<>>> Variables() override { return {}; }
    std::vector<VariablePseudo> VariablePseudos() override { return {}; }
    std::string Name() const override { return "Foreign"; }
    bool HasKey(const IVariableKeyProvider<>&, bool) override { return false; }
    void SaveBlackboardToFile() override {}
    void LoadBlackboardFromFile() override {}
    void OverrideBlackboard(IVariableBlackboard&) override {}
    void Remove(const IVariableKeyProvider<>&) override { ++writes; }
    void ReplaceOrCreateAdd(const IVariableKeyProvider<>&, std::shared_ptr<IVariable<>>) override { ++writes; }
    const void* FindTyped(const TypedKey&, bool) override { return nullptr; }
    const void* FindTyped(const std::string&, const VariableValueKind&) override { return nullptr; }
};

// Both flags default to true because an import needs both, so a plain Marked(value) is a variable
// that may be replaced. The typed pointer is returned so that a test can keep it and later compare
// identity, not just value.
template <class T>
std::shared_ptr<CustomVariable<T>> Marked(T value, bool importable = true, bool fromGlobal = true) {
    auto variable = Holding(std::move(value));
    variable->SetIsImportable(importable);
    variable->SetImportFromGlobalBlackboard(fromGlobal);
    return variable;
}

// Makes a new key asset on each call, even for an id used before. The import tests register a
// board under such a key and refer to it elsewhere by the id string alone.
BlackboardKey* MakeBlackboardKey(const std::string& id) {
    auto* key = engine::DataAsset::Create<BlackboardKey>();
    key->SetVariableConfigKeyID(id);
    return key;
}

// Two global blackboards, "First" and "Second"; speed may come from
// "Missing", "Second" or "First" (in that order), coins and title only
// from "First".
class ImportTest : public ::testing::Test {
protected:
    // Runs after the member initialisers below, so both boards already hold their variables when
    // they are registered. "Missing" is deliberately never registered: it stands first in the list
    // of speed to show that an unknown id is passed over.
    void SetUp() override {
        speed->SetImportableBlackboardIDs({"Missing", "Second", "First"});
        coins->SetImportableBlackboardIDs({"First"});
        title->SetImportableBlackboardIDs({"First"});
        GlobalBlackboardKeeper::Add(MakeBlackboardKey("First"), first);
        GlobalBlackboardKeeper::Add(MakeBlackboardKey("Second"), second);
    }

    // Sets just the authored target and leaves the actor and framework choices at their defaults.
    // Tests that need those set them on the returned importer before calling ImportVariables.
    VariableBlackboardImporter* MakeImporter(IVariableBlackboard* target) {
        auto* importer = engine::SceneObject::Create("Importer")->AddComponent<VariableBlackboardImporter>();
        importer->SetVariableBlackboard(target);
        return importer;
    }

    // Declaration order matters from here on. Members are initialised top to bottom, and the
    // lambdas that fill first and second dereference these keys and copy these shared pointers, so
    // the boards must stay last.
    floatCVK* speed = MakeKey<floatCVK>("speed");
    intCVK* coins = MakeKey<intCVK>("coins");
    stringCVK* title = MakeKey<stringCVK>("title");
    std::shared_ptr<CustomVariable<float>> firstSpeed = Holding(1.0f);
    std::shared_ptr<CustomVariable<int>> firstCoins = Holding(10);
    std::shared_ptr<CustomVariable<float>> secondSpeed = Holding(2.0f);
    ListedBlackboard* first = MakeBoard("First", [&](ListedBlackboard& b) {
        b.Add(*speed, firstSpeed);
        b.Add(*coins, firstCoins);
    });
    ListedBlackboard* second = MakeBoard("Second", [&](ListedBlackboard& b) { b.Add(*speed, secondSpeed); });
};

// The ids of speed are tried as Missing, Second, First. Missing has no board, so Second serves
// with its 2.0 variable, and First is not consulted although it holds speed too.
TEST_F(ImportTest, TheFirstRegisteredIdServesAndBothSidesShareTheVariable) {
    auto* local = MakeBoard("Local", [&](ListedBlackboard& b) { b.Add(*speed, Marked(0.0f)); });
    MakeImporter(local)->ImportVariables();

    const auto& shared = local->Get(*speed, false);
    EXPECT_EQ(shared.get(), secondSpeed.get());
    // Writing 7 through the local board shows up in secondSpeed, and writing 8 to secondSpeed
    // shows up locally. A copied value would pass in neither direction, while the 1.0 in First
    // stays untouched.
    shared->SetValue(7.0f);
    EXPECT_EQ(secondSpeed->Value(), 7.0f);
    secondSpeed->SetValue(8.0f);
    EXPECT_EQ(local->Get(*speed, false)->Value(), 8.0f);
    EXPECT_EQ(firstSpeed->Value(), 1.0f);
}

TEST_F(ImportTest, OnlyVariablesMarkedBothWaysAreImported) {
    struct Case {
        bool importable, fromGlobal, imported;
    };
    // Goes through the four flag combinations; just the first, with both set, may import. Each
    // case gets its own variable and board, so an import in one case cannot make a later one look
    // imported.
    for (const Case& c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false},
                          Case{false, false, false}}) {
        auto local = Marked(0.0f, c.importable, c.fromGlobal);
        auto* board = MakeBoard("Local", [&](ListedBlackboard& b) { b.Add(*speed, local); });
        MakeImporter(board)->ImportVariables();
        EXPECT_EQ(board->GetBoxed(*speed) == secondSpeed, c.imported) << c.importable << c.fromGlobal;
        // Checks the other half of the outcome: when the import is refused, the board must still
        // hold the very object it started with, not an empty slot or a new variable.
        EXPECT_EQ(board->GetBoxed(*speed) == local, !c.imported) << c.importable << c.fromGlobal;
    }
}

// Covers two ways of having no source: nowhere lists an id that is not registered, and unlisted
// has no list of ids at all. Both end the same way, with one info message per key and the variable
// left in place.
TEST_F(ImportTest, AKeyWithoutARegisteredSourceKeepsItsOwnVariable) {
    auto* nowhere = MakeKey<floatCVK>("nowhere");
    nowhere->SetImportableBlackboardIDs({"Missing"});
    auto* unlisted = MakeKey<floatCVK>("unlisted");
    auto own = Marked(3.0f);
    auto* local = MakeBoard("Local", [&](ListedBlackboard& b) {
        b.Add(*nowhere, own);
        b.Add(*unlisted, Marked(4.0f));
    });

    LogCapture log;
    MakeImporter(local)->ImportVariables();
    // Compares the complete list of info messages, so their exact wording, their order (the order
    // in which the keys were added) and the absence of further ones are all pinned.
    EXPECT_EQ(log.Texts(LogLevel::Info), (std::vector<std::string>{"Could not imported " + nowhere->ToString(),
                                                                    "Could not imported " + unlisted->ToString()}));
    EXPECT_EQ(local->GetBoxed(*nowhere), own);
}

// Here the source board exists but lacks the key, unlike the test before. The failed lookup must
// not be written back as a null variable. Because coins comes after title and is still imported, a
// miss must not end the walk either.
TEST_F(ImportTest, ASourceThatLacksTheKeyNeverEmptiesTheTarget) {
    auto own = Marked(std::string("local"));
    auto* local = MakeBoard("Local", [&](ListedBlackboard& b) {
        b.Add(*title, own); // "First" has no title
        b.Add(*coins, Marked(0));
    });
    MakeImporter(local)->ImportVariables();
    EXPECT_EQ(local->GetBoxed(*title), own);
    EXPECT_EQ(local->GetBoxed(*coins), firstCoins);
}

// The recorder sees coins and then speed, which is the order of the target's keys and not of the
// sources: coins comes from First, speed from Second. The unmarked title in between leaves no
// entry.
TEST_F(ImportTest, ImportsReplaceInTheTargetsKeyOrderAfterTheWholeWalk) {
    auto* local = MakeBoard<RecordingBlackboard>("Local", [&](RecordingBlackboard& b) {
        b.Add(*coins, Marked(0));
        b.Add(*title, Holding(std::string("not marked")));
        b.Add(*speed, Marked(0.0f));
    });
    auto* importer = MakeImporter(local);
    importer->ImportVariables();
    EXPECT_EQ(local->replaced, (std::vector<std::string>{"coins", "speed"}));

    // Twice in a row: each variable is replaced by itself.
    importer->ImportVariables();
    EXPECT_EQ(local->GetBoxed(*coins), firstCoins);
    EXPECT_EQ(local->GetBoxed(*speed), secondSpeed);
    // Replacing must reuse the slot of the key. If the second run appended instead, the board
    // would hold five variables and not three.
    EXPECT_EQ(local->Variables().size(), 3u);
}

// With both flags set the expected target is 2, so the actor's board takes precedence over the
// framework one; the authored board serves when neither flag is set.
TEST_F(ImportTest, TheTargetIsChosenByTheFlagsAndTheActorWins) {
    struct Case {
        bool useActor, useKestrun;
        int target; // 0 the authored blackboard, 1 the framework one, 2 the actor's
    };
    for (const Case& c : {Case{false, false, 0}, Case{false, true, 1}, Case{true, false, 2}, Case{true, true, 2}}) {
        std::vector<ListedBlackboard*> boards;
        for (const char* name : {"Normal", "Kestrun", "Actors"})
            boards.push_back(MakeBoard(name, [&](ListedBlackboard& b) { b.Add(*speed, Marked(0.0f)); }));
        auto* actor = engine::SceneObject::Create("Actor")->AddComponent<TestActor>();
        actor->blackboard = boards[2];
        // All three candidates are supplied in each case, so the flags alone decide. Leaving out
        // the unused ones would let a fallback for a missing board pass as a correct choice.
        auto* importer = MakeImporter(boards[0]);
        importer->SetUseActor(c.useActor);
        importer->SetActor(actor);
        importer->SetUseKestrun(c.useKestrun);
        importer->SetKestrunVariableBlackboard(boards[1]);

        importer->ImportVariables();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(boards[i]->GetBoxed(*speed) == secondSpeed, i == c.target) << c.useActor << c.useKestrun << i;
        // The getter answers with the chosen target, not with the board that was authored: for
        // useActor it returns the actor's board even though boards[0] was passed to MakeImporter.
        EXPECT_EQ(importer->VariableBlackboard(), boards[c.target]);
    }
}

// The two failures are reported differently. A target of another kind is skipped without any
// message, while having no target at all logs one error.
TEST_F(ImportTest, AForeignOrMissingTargetImportsNothing) {
    ForeignBlackboard foreign;
    LogCapture log;
    MakeImporter(&foreign)->ImportVariables();
    EXPECT_EQ(foreign.writes, 0);
    EXPECT_TRUE(log.Lines().empty());

    // There is no authored board, and the actor is asked for but never set, so neither route leads
    // to a target. The log was still empty after the first importer, so the single error belongs
    // to this one.
    auto* importer = MakeImporter(nullptr);
    importer->SetUseActor(true);
    importer->ImportVariables();
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

// The variable is created by the board from its key, not by Marked, so the two import flags have
// to be set on it afterwards through GetBoxed. Without them the import would pass it by.
TEST_F(ImportTest, ADictionaryBlackboardTargetSharesTheImportedObjects) {
    auto* local = MakeBoard<VariableBlackboard>("Local");
    local->CreateAdd(*speed);
    local->GetBoxed(*speed)->SetIsImportable(true);
    local->GetBoxed(*speed)->SetImportFromGlobalBlackboard(true);
    MakeImporter(local)->ImportVariables();
    EXPECT_EQ(local->GetBoxed(*speed), secondSpeed);
}

TEST_F(ImportTest, TheAuthoredTargetSurvivesStoringAndRestoring) {
    auto* asset = engine::DataAsset::Create<ScriptableVariableBlackboard>();
    // The element type is spelled out because first and asset are pointers to different classes,
    // from which a braced list could not deduce a common one. Both kinds of target have to come
    // back from the stored form as the same object.
    for (IVariableBlackboard* target : std::vector<IVariableBlackboard*>{first, asset}) {
        auto* importer = MakeImporter(target);
        auto* copy = engine::SceneObject::Instantiate(*importer);
        EXPECT_EQ(copy->VariableBlackboard(), target);
        EXPECT_FALSE(copy->SerializedJsonVariableBlackboard().empty());
    }
}

// --- push

class PushTest : public ::testing::Test {
protected:
    // The pusher is given the key of its target and not the board itself. It finds the board
    // through the keeper, so changing the key with SetBlackboardKey is enough to aim it elsewhere.
    VariableBlackboardPusher* MakePusher(BaseVariableBlackboard* source) {
        auto* pusher = engine::SceneObject::Create("Pusher")->AddComponent<VariableBlackboardPusher>();
        pusher->SetBlackboardKey(globalKey);
        pusher->SetBaseVariableBlackboard(source);
        pusher->SetPushKey(pushKey);
        return pusher;
    }

    floatCVK* speed = MakeKey<floatCVK>("speed");
    intCVK* coins = MakeKey<intCVK>("coins");
    stringCVK* title = MakeKey<stringCVK>("title");
    BlackboardKey* globalKey = MakeBlackboardKey("Game");
    ActionKey<>* pushKey = engine::DataAsset::Create<ActionKey<>>();
    std::shared_ptr<CustomVariable<float>> targetSpeed = Holding(0.0f);
    // Registers itself under globalKey while it is being filled, so globalKey, speed and
    // targetSpeed must be declared above it. It starts with speed alone, which leaves coins and
    // title as the absent keys of the tests.
    RecordingBlackboard* target = MakeBoard<RecordingBlackboard>("Target", [&](RecordingBlackboard& b) {
        b.Add(*speed, targetSpeed);
        GlobalBlackboardKeeper::Add(globalKey, &b);
    });
};

// The recorded order title, speed, coins is that of the source. The target already has speed, but
// this does not bring speed to the front.
TEST_F(PushTest, ValuesAreCopiedInTheSourcesKeyOrderAndAbsentKeysAreCreated) {
    auto sourceCoins = Holding(3);
    auto* source = MakeBoard("Source", [&](ListedBlackboard& b) {
        b.Add(*title, Holding(std::string("Hi")));
        b.Add(*speed, Holding(1.5f));
        b.Add(*coins, sourceCoins);
    });
    auto* pusher = MakePusher(source);
    pusher->Push();

    EXPECT_EQ(target->setByValue, (std::vector<std::string>{"title", "speed", "coins"}));
    // An existing variable keeps its identity and just takes the new value, 0 becoming 1.5, so
    // whoever already holds targetSpeed sees the change. For coins a new variable is made, which
    // must not be the source's own object.
    EXPECT_EQ(target->GetBoxed(*speed), targetSpeed);
    EXPECT_EQ(targetSpeed->Value(), 1.5f);
    EXPECT_EQ(target->Get(*title, false)->Value(), "Hi");
    ASSERT_NE(target->Get(*coins, false), nullptr);
    EXPECT_NE(target->GetBoxed(*coins), sourceCoins);
    // Counts pushes and not values: three values were written by one Push.
    EXPECT_EQ(pusher->PushedCount(), 1);

    // The two sides change independently afterwards.
    sourceCoins->SetValue(4);
    EXPECT_EQ(target->Get(*coins, false)->Value(), 3);
}

TEST_F(PushTest, OnlyThePushKeyPushes) {
    auto* source = MakeBoard("Source", [&](ListedBlackboard& b) { b.Add(*speed, Holding(1.5f)); });
    auto* pusher = MakePusher(source);
    auto* other = engine::DataAsset::Create<ActionKey<>>();
    struct Case {
        ActionKey<>* key;
        int count;
    };
    int expected = 0;
    // The expected count runs 0, 0, 1: another key and a null key are ignored, and the pusher's
    // own key pushes. Since the source has a single variable, the number of writes equals the
    // number of pushes.
    for (const Case& c : {Case{other, 0}, Case{nullptr, 0}, Case{pushKey, 1}}) {
        pusher->Invoke(c.key);
        expected += c.count;
        EXPECT_EQ(pusher->PushedCount(), expected);
        EXPECT_EQ(target->setByValue.size(), static_cast<size_t>(expected));
    }
    // Through the object, as graph nodes invoke keys.
    InvokeActionKey(pusher->sceneObject(), pushKey);
    EXPECT_EQ(pusher->PushedCount(), 2);
}

// No board is registered under "Elsewhere", so Push logs one error and gives up before doing
// anything else. The source is therefore not initialised, even though SetAlsoInitializeVB asks for
// it, and the count stays at 0.
TEST_F(PushTest, AnUnregisteredTargetWritesNothingAndDoesNotCount) {
    auto* source = MakeBoard("Source", [&](ListedBlackboard& b) { b.Add(*speed, Holding(1.5f)); });
    auto* pusher = MakePusher(source);
    pusher->SetAlsoInitializeVB(true);
    pusher->SetBlackboardKey(MakeBlackboardKey("Elsewhere"));

    LogCapture log;
    pusher->Push();
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(pusher->PushedCount(), 0);
    EXPECT_FALSE(source->IsOverridesApplied());
    EXPECT_TRUE(target->setByValue.empty());
}

// Pins the order inside Push: the source applies its overrides first and is copied afterwards. The
// other way round, the target would receive the authored 1.0 and not 6.0.
TEST_F(PushTest, InitialisingTheSourceFirstPushesItsOverriddenValues) {
    auto* overrides = MakeBoard("Overrides", [&](ListedBlackboard& b) { b.Add(*speed, Holding(6.0f)); });
    auto* source = MakeBoard("Source", [&](ListedBlackboard& b) {
        b.Add(*speed, Holding(1.0f));
        b.OverrideBlackboards().push_back(overrides);
    });
    auto* pusher = MakePusher(source);
    pusher->SetAlsoInitializeVB(true);
    pusher->Push();
    EXPECT_TRUE(source->IsOverridesApplied());
    EXPECT_EQ(targetSpeed->Value(), 6.0f);
}

TEST_F(PushTest, ADictionarySourcePushesWhatItHolds) {
    auto* source = MakeBoard<VariableBlackboard>("Source");
    source->SetValueOrCreateNewAndSet(*speed, engine::Boxed::Of(2.0f));
    // This entry is a WeaveVariable, put in as an object and not by value. The push leaves it out
    // without a message, so speed is the one id the target records.
    source->ReplaceOrCreateAdd(*coins, std::make_shared<WeaveVariable<int>>("coins", 1));
    LogCapture log;
    MakePusher(source)->Push();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(target->setByValue, std::vector<std::string>{"speed"});
    EXPECT_EQ(targetSpeed->Value(), 2.0f);
}

} // namespace
} // namespace kestrun
