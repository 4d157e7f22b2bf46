// The code-built blackboard: lookups, sharing against copying, id
// operations, building and the override application.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/diagnostics/errors.h"
#include "engine/core/scene/scene_object.h"
#include "framework/blackboards/code_built/configurable_blackboard.h"
#include "framework/blackboards/overriders/variable_blackboard_overrider.h"
#include "framework/variables/key_families/scalar_keys.h"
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

using ScriptedFinder = test_support::ScriptedFinderOf<VariableFinder>;

class CustomVariableBlackboardTest : public ::testing::Test {
protected:
    floatCVK* speed = MakeKey<floatCVK>("speed");
    intCVK* coins = MakeKey<intCVK>("coins");
    stringCVK* title = MakeKey<stringCVK>("title");
};

// --- lookups

TEST_F(CustomVariableBlackboardTest, AnOwnHitIsTheHeldVariableAndAnotherValueTypeIsNullSilently) {
    auto held = Holding(2.5f);
    auto wrongType = Holding(7.0f);
    auto* board = MakeBoard("Board", [&](ListedBlackboard& b) {
        b.Add(*speed, held);
        b.Add(*coins, wrongType); // an int key holding a float variable
    });

    LogCapture log;
    EXPECT_EQ(board->Get<float>(*speed, false).get(), held.get());
    EXPECT_EQ(board->Get<float>(*speed, false)->Value(), 2.5f);
    // A wrong value type under a present key is not a miss: the typed Get answers null and logs
    // nothing, unlike the lookup of an absent key, which logs an error.
    EXPECT_EQ(board->Get<int>(*coins, false), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(CustomVariableBlackboardTest, FindersAreAskedInListOrderAndTheFirstYesServes) {
    auto* source = MakeBoard("Source", [&](ListedBlackboard& b) { b.Add(*speed, Holding(4.0f)); });
    std::vector<std::string> asked;
    ListedBlackboard* board = nullptr;
    board = MakeBoard("Board", [&](ListedBlackboard& b) {
        for (const char* label : {"no", "yes", "after"}) {
            auto* finder = b.sceneObject()->AddComponent<ScriptedFinder>();
            finder->label = label;
            finder->asked = &asked;
            // The finder labelled no has nothing to serve. The other two could both serve the key,
            // so the absence of the last label from the record proves that the search stops at the
            // first success.
            if (std::string(label) != "no") finder->serving = source;
            b.VariableFinders().push_back(finder);
        }
    });

    const auto& found = board->Get<float>(*speed, false);
    EXPECT_EQ(found.get(), source->Get<float>(*speed, false).get());
    EXPECT_EQ(asked, (std::vector<std::string>{"no", "yes"}));

    asked.clear();
    // HasKey asks the finders only when its flag is true. The record is read after both calls and
    // still holds a single round, so the second call asked nobody.
    EXPECT_TRUE(board->HasKey(*speed, true));
    EXPECT_FALSE(board->HasKey(*speed, false));
    EXPECT_EQ(asked, (std::vector<std::string>{"no", "yes"}));
}

TEST_F(CustomVariableBlackboardTest, AMissLogsTheRequiredGetTextWithTheParentName) {
    struct Case {
        const char* parent;
        const char* expected;
    };
    // The text keeps its parent part even for a board without a parent. The name is then empty,
    // which leaves two spaces in the expected line.
    const Case cases[] = {
        {"Level", "Key = coins not contained in Board with parent Level this was a required "
                  "Get(IVariableKeyProvider<T> key) operation."},
        {nullptr, "Key = coins not contained in Board with parent  this was a required "
                  "Get(IVariableKeyProvider<T> key) operation."},
    };
    for (const Case& c : cases) {
        engine::Transform* parent = c.parent ? engine::SceneObject::Create(c.parent)->transform() : nullptr;
        auto* board = MakeBoard(
            "Board", [](ListedBlackboard&) {}, parent);
        LogCapture log;
        EXPECT_EQ(board->Get<int>(*coins, false), nullptr);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        EXPECT_EQ(log.Lines()[0].text, c.expected);
        EXPECT_EQ(log.Lines()[0].contextId, board->sceneObject()->GetInstanceID());
    }
}

// A boxed value of another type is the caller's fault: it reaches the caller
// as the invalid-cast error and the variable keeps its value.
TEST_F(CustomVariableBlackboardTest, ABoxedSetOfAnotherTypeThrowsToTheCallerAndKeepsTheValue) {
    auto* board = MakeBoard("Board", [&](ListedBlackboard& b) { b.Add(*coins, Holding(3)); });
    const engine::Boxed text = engine::Boxed::Of(std::string("three"));
    EXPECT_THROW(board->SetValueOrCreateNewAndSet(*coins, text), engine::InvalidCastError);
    EXPECT_THROW(board->SetValueOrCreateNewAndSet("coins", engine::TypeOf<int>(), text), engine::InvalidCastError);
    EXPECT_EQ(board->Get<int>(*coins, false)->Value(), 3);
}

TEST_F(CustomVariableBlackboardTest, CreateOnDemandMakesTheDefaultVariableTheNextGetFinds) {
    auto* board = MakeBoard("Board");
    LogCapture log;
    auto made = board->Get<int>(*coins, true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Value(), 0);
    EXPECT_EQ(board->Get<int>(*coins, false).get(), made.get());
    EXPECT_EQ(board->GetBoxed(*coins).get(), made.get());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(CustomVariableBlackboardTest, CreateOnDemandUnderATakenIdAnswersTheVariableHeld) {
    // A second key object with the id coins. The key lookup goes by the key object, so twin is not
    // found, but the id is taken and no second variable may be filed under it. Get therefore ends
    // in the held variable, whose 9 becomes the default 0.
    intCVK* twin = MakeKey<intCVK>("coins");
    auto held = Holding(9);
    auto* board = MakeBoard("Board", [&](ListedBlackboard& b) { b.Add(*coins, held); });
    LogCapture log;
    const auto& answer = board->Get<int>(*twin, true);
    EXPECT_EQ(answer.get(), held.get());
    EXPECT_EQ(held->Value(), 0); // the default was copied into the variable of the id's key
    EXPECT_TRUE(log.Lines().empty());
}

// --- sharing and copying

TEST_F(CustomVariableBlackboardTest, SetOrCreateWithAVariableSharesOnAnAbsentKeyAndCopiesOnAPresentOne) {
    auto* first = MakeBoard("First");
    auto* second = MakeBoard("Second", [&](ListedBlackboard& b) { b.Add(*speed, Holding(1.0f)); });
    auto given = Holding(3.0f);

    // The first board has no speed, so it files the given variable itself. The second has one and
    // takes over only the value, keeping its own object.
    first->SetValueOrCreateNewAndSet(*speed, given);
    second->SetValueOrCreateNewAndSet(*speed, given);

    EXPECT_EQ(first->GetBoxed(*speed).get(), given.get());
    EXPECT_NE(second->GetBoxed(*speed).get(), given.get());
    EXPECT_EQ(second->Get<float>(*speed, false)->Value(), 3.0f);

    // Changing the given variable separates the two cases: the sharing board reads 8, the copying
    // one still reads 3.
    given->SetValue(8.0f);
    EXPECT_EQ(first->Get<float>(*speed, false)->Value(), 8.0f);
    EXPECT_EQ(second->Get<float>(*speed, false)->Value(), 3.0f);
}

TEST_F(CustomVariableBlackboardTest, AKeyWhoseIdBelongsToAnotherKeyWritesThatKeysVariable) {
    floatCVK* twin = MakeKey<floatCVK>("speed");
    auto held = Holding(1.0f);
    auto* board = MakeBoard("Board", [&](ListedBlackboard& b) { b.Add(*speed, held); });

    // The id leads to the variable of speed, so a write through twin lands in held, whether the
    // value comes in a variable or boxed.
    board->SetValueOrCreateNewAndSet(*twin, Holding(5.0f));
    EXPECT_EQ(held->Value(), 5.0f);
    board->SetValueOrCreateNewAndSet(*twin, engine::Boxed::Of(6.0f));
    EXPECT_EQ(held->Value(), 6.0f);
    auto replacement = Holding(7.0f);
    board->ReplaceOrCreateAdd(*twin, replacement);
    EXPECT_EQ(board->GetBoxed(*speed).get(), replacement.get());
    EXPECT_FALSE(board->HasKey(*twin, false));
    EXPECT_EQ(board->Variables().size(), 1u);
}

TEST_F(CustomVariableBlackboardTest, ReplaceSwapsTheObjectAndTheOldOneLivesOnElsewhere) {
    auto old = Holding(1.0f);
    auto* board = MakeBoard("Board", [&](ListedBlackboard& b) { b.Add(*speed, old); });
    auto* other = MakeBoard("Other", [&](ListedBlackboard& b) { b.Add(*speed, old); });
    EXPECT_EQ(board->Get<float>(*speed, false).get(), old.get()); // keeps a typed view of the old one

    auto replacement = Holding(2.0f);
    // The typed Get above has already answered the old variable once. Replacing has to make later
    // typed Gets on this board answer the new object, not a remembered view.
    board->ReplaceOrCreateAdd(*speed, replacement);
    EXPECT_EQ(board->Get<float>(*speed, false).get(), replacement.get());
    EXPECT_EQ(other->Get<float>(*speed, false).get(), old.get());
    old->SetValue(4.0f);
    EXPECT_EQ(other->Get<float>(*speed, false)->Value(), 4.0f);
    EXPECT_EQ(board->Get<float>(*speed, false)->Value(), 2.0f);

    board->ReplaceOrCreateAdd(*coins, Holding(3));
    EXPECT_EQ(board->Get<int>(*coins, false)->Value(), 3);
}

TEST_F(CustomVariableBlackboardTest, ANullVariableNeverReplacesOrFillsAKey) {
    auto held = Holding(1.0f);
    auto* board = MakeBoard("Board", [&](ListedBlackboard& b) { b.Add(*speed, held); });
    LogCapture log;
    board->ReplaceOrCreateAdd(*speed, nullptr);
    // The null is given as an empty pointer to a variable, which picks that overload over the
    // boxed one. Each of the two refusals logs one error, hence the count of 2 below.
    board->SetValueOrCreateNewAndSet(*coins, std::shared_ptr<IVariable<>>());
    EXPECT_EQ(board->GetBoxed(*speed).get(), held.get());
    EXPECT_FALSE(board->HasKey(*coins, false));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

// --- creation by key and by id

TEST_F(CustomVariableBlackboardTest, CreateAddMakesTheTableClassAndRefusesWhatIsPresent) {
    auto* board = MakeBoard("Board");
    board->CreateAdd(*speed);
    board->CreateAdd(*title);
    auto variable = board->GetBoxed(*speed);
    ASSERT_NE(variable, nullptr);
    // CreateAdd must pick the concrete class for the key's type and tie the variable to its board
    // and key, which the checks on CustomVariable read back.
    EXPECT_NE(dynamic_cast<FloatVariable*>(variable.get()), nullptr);
    auto* custom = dynamic_cast<CustomVariable<>*>(variable.get());
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->AssignedBlackboard(), board);
    EXPECT_EQ(&custom->AssignedKey(), static_cast<const IVariableKeyProvider<>*>(speed));
    EXPECT_EQ(board->Get<std::string>(*title, false)->Value(), "");

    floatCVK* twin = MakeKey<floatCVK>("speed");
    LogCapture log;
    board->CreateAdd(*speed);
    // The call before this one is refused because the key is present, this one because its id is.
    // Both are logged as information, not as errors, and the variable made earlier stays.
    board->CreateAdd(*twin);
    EXPECT_EQ(log.Texts(LogLevel::Info),
              (std::vector<std::string>{"Already added " + speed->ToString(), "Already added " + twin->ToString()}));
    EXPECT_EQ(board->GetBoxed(*speed).get(), variable.get());
}

TEST_F(CustomVariableBlackboardTest, VariablesMadeByIdAreReachedByIdAndNotByTypedId) {
    auto* board = MakeBoard("Board");
    // An empty box means the default of the type, so lives starts at 0.
    board->CreateAdd("lives", TypeOf<int>(), engine::Boxed());
    board->CreateAdd("gems", TypeOf<int>(), engine::Boxed::Of(12));
    board->SetValueOrCreateNewAndSet("stars", TypeOf<float>(), engine::Boxed::Of(0.5f));
    // The id gems exists already, so its 12 is overwritten with 13, while stars on the line before
    // was absent and had to be created.
    board->SetValueOrCreateNewAndSet("gems", TypeOf<int>(), engine::Boxed::Of(13));

    EXPECT_EQ(board->GetBoxed("lives")->BoxedValue().Unbox<int>(), 0);
    EXPECT_EQ(board->GetBoxed("gems")->BoxedValue().Unbox<int>(), 13);
    EXPECT_EQ(board->GetBoxed("stars")->BoxedValue().Unbox<float>(), 0.5f);
    EXPECT_EQ(board->GetBoxed("absent"), nullptr);

    LogCapture log;
    // The types do match, as the message itself shows with Int32 twice. A variable made by id is
    // filed under a pseudo key, which the typed lookup by id does not accept, so it is reached
    // through GetBoxed.
    EXPECT_EQ(board->Get<int>("gems"), nullptr);
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"Type mismatched key type = Int32 generic = Int32"}));
    board->CreateAdd("gems", TypeOf<int>(), engine::Boxed());
    EXPECT_TRUE(log.Contains("Already added gems"));

    // A pseudo key made again from the id is another key.
    EXPECT_FALSE(board->HasKey(VariablePseudo("gems", &TypeOf<int>()), false));
    const VariablePseudo filed = board->VariablePseudos()[1];
    EXPECT_EQ(filed.VariableID(), "gems");
}

TEST_F(CustomVariableBlackboardTest, TypedGetByIdTakesTheFullLookup) {
    auto* board = MakeBoard("Board", [&](ListedBlackboard& b) { b.Add(*coins, Holding(4)); });
    LogCapture log;
    EXPECT_EQ(board->Get<int>("coins")->Value(), 4);
    // Two kinds of null: a present id with another type logs the mismatch, an absent id logs no
    // error. The single captured error therefore belongs to the float request.
    EXPECT_EQ(board->Get<float>("coins"), nullptr);
    EXPECT_EQ(board->Get<int>("absent"), nullptr);
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"Type mismatched key type = Int32 generic = Single"}));
}

TEST_F(CustomVariableBlackboardTest, ContainersAreFreshAndInKeyOrder) {
    auto* board = MakeBoard("Board", [&](ListedBlackboard& b) {
        b.Add(*title, Holding(std::string("a")));
        b.Add(*speed, Holding(1.0f));
    });
    board->CreateAdd("lives", TypeOf<int>(), engine::Boxed());

    auto ids = board->StringKeyDictionary();
    std::vector<std::string> order;
    for (const auto& entry : ids) order.push_back(entry.first);
    // The order is that of filing, first the listed entries and then the one created later.
    // Sorting by id would give lives, speed, title.
    EXPECT_EQ(order, (std::vector<std::string>{"title", "speed", "lives"}));
    // Clears only the returned container. The board still reports 3 entries, so a caller may alter
    // what it gets.
    ids.Clear();
    EXPECT_EQ(board->StringKeyDictionary().size(), 3u);
    EXPECT_EQ(board->Variables()[1].get(), board->GetBoxed(*speed).get());
    const auto pseudos = board->VariablePseudos();
    ASSERT_EQ(pseudos.size(), 3u);
    EXPECT_EQ(pseudos[1].VariableID(), "speed");
    EXPECT_EQ(pseudos[1].ValueType(), &TypeOf<float>());
}

TEST_F(CustomVariableBlackboardTest, RemoveTakesTheKeyAndItsId) {
    auto* board = MakeBoard("Board", [&](ListedBlackboard& b) { b.Add(*speed, Holding(1.0f)); });
    board->Remove(*speed);
    EXPECT_FALSE(board->HasKey(*speed, false));
    EXPECT_EQ(board->GetBoxed("speed"), nullptr);
    // CreateAdd refuses a key or an id that is present, so its success after the removal shows
    // that Remove took both.
    board->CreateAdd(*speed);
    EXPECT_TRUE(board->HasKey(*speed, false));
}

TEST_F(CustomVariableBlackboardTest, AnEmptyIdStopsTheBuildAndTheNextOperationBuildsAgain) {
    floatCVK* unnamed = MakeKey<floatCVK>("");
    // The unnamed entry stands between the other two, so the build stops with speed handled and
    // coins not yet reached.
    auto* board = MakeBoard("Board", [&](ListedBlackboard& b) {
        b.Add(*speed, Holding(1.0f));
        b.Add(*unnamed, Holding(2.0f));
        b.Add(*coins, Holding(3));
    });
    LogCapture log;
    // HasKey still finds coins, since the entries are held by key, apart from the id index that
    // the stop cut short.
    EXPECT_TRUE(board->HasKey(*coins, false));
    EXPECT_FALSE(board->IsInitialized());
    // Has to be read before the lookups below, which raise the count.
    EXPECT_EQ(board->builds, 1);
    EXPECT_EQ(log.Texts(LogLevel::Error), (std::vector<std::string>{"ID should not be null " + unnamed->ToString()}));
    EXPECT_NE(board->Get<float>("speed"), nullptr); // indexed before the stop
    EXPECT_EQ(board->Get<int>("coins"), nullptr);   // not after it
    EXPECT_GT(board->builds, 1);                    // every operation built again
}

// --- override application

// Writes its value into the blackboard it overrides, and records the order.
class RecordingOverrider : public VariableBlackboardOverrider {
public:
    // The order and key pointers are neither owned nor checked. Both have to be set before the
    // board first applies its overrides.
    std::vector<std::string>* order = nullptr;
    const floatCVK* key = nullptr;
    float value = 0;
    bool lookUpWhileApplying = false;

    void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
        // The cast to int keeps the record short: 10.0f is noted as Overriders:10, where to_string
        // on the float would give 10.000000.
        order->push_back(name() + ":" + std::to_string(static_cast<int>(value)));
        blackboard.SetValueOrCreateNewAndSet(*key, engine::Boxed::Of(value));
        // A typed Get is what starts the overrides, so this one re-enters the board in the middle
        // of applying them.
        if (lookUpWhileApplying) blackboard.Get<float>(*key, false);
    }
};

TEST_F(CustomVariableBlackboardTest, OverridesApplyOnceOnTheFirstTypedGetFarEndFirstThenOverriders) {
    std::vector<std::string> order;
    // The chain is far, near, board, with coins 1, 2 and 3. far is applied to near first, turning
    // 2 into 1, and only then near to board, turning 3 into 1. In the other order board would end
    // with 2.
    auto* far = MakeBoard("Far", [&](ListedBlackboard& b) { b.Add(*coins, Holding(1)); });
    auto* near = MakeBoard("Near", [&](ListedBlackboard& b) {
        b.Add(*coins, Holding(2));
        b.Add(*title, Holding(std::string("near")));
        b.OverrideBlackboards().push_back(far);
    });
    engine::SceneObject* location = engine::SceneObject::Create("Overriders");
    for (float value : {10.0f, 20.0f}) {
        auto* overrider = location->AddComponent<RecordingOverrider>();
        overrider->order = &order;
        overrider->key = speed;
        overrider->value = value;
    }
    auto* board = MakeBoard("Board", [&](ListedBlackboard& b) {
        b.Add(*coins, Holding(3));
        b.OverrideBlackboards().push_back(near);
        b.SetOverriderLocation(location->transform());
    });

    // HasKey and GetBoxed answer from the board as it stands and do not start the overrides. The
    // typed Get below does.
    EXPECT_TRUE(board->HasKey(*coins, false));
    EXPECT_NE(board->GetBoxed(*coins), nullptr);
    EXPECT_FALSE(board->IsOverridesApplied());

    EXPECT_EQ(board->Get<int>(*coins, false)->Value(), 1); // far wrote near, near wrote board
    EXPECT_TRUE(board->IsOverridesApplied());
    EXPECT_EQ(near->Get<int>(*coins, false)->Value(), 1);
    EXPECT_EQ(board->GetBoxed(*title).get(), near->GetBoxed(*title).get()); // absent here: shared
    EXPECT_NE(board->GetBoxed(*coins).get(), near->GetBoxed(*coins).get()); // present: copied
    EXPECT_EQ(board->Get<float>(*speed, false)->Value(), 20.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"Overriders:10", "Overriders:20"}));

    // Neither an explicit initialisation nor another typed Get applies the overriders again, so
    // the record stays at two.
    board->InitializeStandard();
    board->Get<float>(*speed, false);
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(CustomVariableBlackboardTest, ATypedGetFromAnOverriderDoesNotStartTheOverridesAgain) {
    std::vector<std::string> order;
    engine::SceneObject* location = engine::SceneObject::Create("Overriders");
    auto* overrider = location->AddComponent<RecordingOverrider>();
    overrider->order = &order;
    overrider->key = speed;
    overrider->value = 5.0f;
    overrider->lookUpWhileApplying = true;
    auto* board = MakeBoard("Board", [&](ListedBlackboard& b) { b.SetOverriderLocation(location->transform()); });

    LogCapture log;
    EXPECT_EQ(board->Get<float>(*speed, false)->Value(), 5.0f);
    // One record means the nested Get did not run the overrider again. Were applying marked only
    // at its end, the nested call would start it anew, and so on without end.
    EXPECT_EQ(order.size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(CustomVariableBlackboardTest, OverrideListsThatLeadBackAreCut) {
    auto* a = MakeBoard("A", [&](ListedBlackboard& b) { b.Add(*coins, Holding(1)); });
    auto* b = MakeBoard("B", [&](ListedBlackboard& board) {
        board.Add(*speed, Holding(2.0f));
        board.OverrideBlackboards().push_back(a);
    });
    // The loop is closed last because b has to exist first. That is early enough, as overrides are
    // applied on the first typed Get.
    a->OverrideBlackboards().push_back(b);

    LogCapture log;
    // Each board still receives the other's value: a takes speed 2 from b, and b takes coins 1
    // from a. The loop is cut with a log line instead of endless recursion.
    EXPECT_EQ(a->Get<float>(*speed, false)->Value(), 2.0f);
    EXPECT_EQ(b->Get<int>(*coins, false)->Value(), 1);
    EXPECT_TRUE(log.Contains("Override blackboards of A lead back to it"));
}

TEST_F(CustomVariableBlackboardTest, AnEmptyConfigurableBlackboardAsksItsFindersThenLogsTheMiss) {
    std::vector<std::string> asked;
    auto* board = MakeBoard<ConfigurableBlackboard>("Empty", [&](ConfigurableBlackboard& b) {
        auto* finder = b.sceneObject()->AddComponent<ScriptedFinder>();
        finder->label = "only";
        finder->asked = &asked;
        b.VariableFinders().push_back(finder);
    });
    LogCapture log;
    // The finder serves nothing, so the lookup asks it once and then logs one error. The board has
    // no entries of its own and must handle the miss in the same way as a filled one.
    EXPECT_EQ(board->Get<int>(*coins, false), nullptr);
    EXPECT_TRUE(board->Dictionary().empty());
    EXPECT_EQ(asked, (std::vector<std::string>{"only"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

} // namespace
} // namespace kestrun
