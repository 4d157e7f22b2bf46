// The phase-listener components of the game's screens: the bool-dependent
// button and the value displays, called with their phases directly.

#include <gtest/gtest.h>

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/objects/object.h"
#include "framework/actors/core/mains/actor.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "framework/ui_panels/commands/bool_variable_dependent_button.h"
#include "framework/ui_panels/displays/value_displays.h"
#include "ui_panels_test_support.h"

namespace kestrun {
namespace {

// A global blackboard with variables filed under keys.
struct GlobalBoard {
    // BlackboardKey is only the name under which the board is found. Components under test get
    // this key, never the board pointer, so their lookup runs through GlobalBlackboardKeeper.
    BlackboardKey* key = test_support::Asset<BlackboardKey>("Game");
    VariableBlackboard* board = engine::SceneObject::Create("GameBoard")->AddComponent<VariableBlackboard>();

    GlobalBoard() {
        key->SetVariableConfigKeyID("Game");
        GlobalBlackboardKeeper::Add(key, board);
    }
    // Sets the value before the variable goes onto the board, so a component that looks it up
    // finds the starting value at once. The returned key is the handle for later changes:
    // key->Get(board)->SetValue(...) reaches the filed variable.
    template <class TKey, class TValue>
    TKey* File(const char* id, TValue value) {
        auto* k = test_support::Key<TKey>(id);
        auto variable = k->CreateVariable();
        variable->SetValue(std::move(value));
        board->ReplaceOrCreateAdd(*k, variable);
        return k;
    }
};

struct BoolButtonFixture : ::testing::Test {
    // Must stay declared above unlocked: members are initialised in declaration order, and the
    // initialiser of unlocked calls global.File.
    GlobalBoard global;
    boolCVK* unlocked = global.File<boolCVK>("unlocked", true);
    BoolVariableDependentButton* dependent = nullptr;
    engine::Button* button = nullptr;
    engine::Image* image = nullptr;

    // Puts the button, the image and the dependent component on one object. The dependent
    // component is never handed the button, but it does get its images by list.
    BoolButtonFixture() {
        engine::SceneObject* object = engine::SceneObject::Create("Buy");
        button = object->AddComponent<engine::Button>();
        image = object->AddComponent<engine::Image>();
        // Chosen so that a factor of 0.8 gives plain results: 0.5 becomes 0.4, 1.0 becomes 0.8 and
        // 0.25 becomes 0.2. The alpha of 0.6 differs from 1 so that a darkened alpha would show
        // up.
        image->color = engine::Color(0.5f, 1.0f, 0.25f, 0.6f);
        dependent = object->AddComponent<BoolVariableDependentButton>();
        dependent->boolVariableData.Key = unlocked;
        // Global together with the BlackboardKey below sends the lookup to the board that
        // GlobalBoard added to the keeper.
        dependent->boolVariableData.Options = VariableFieldOptions::Global;
        dependent->boolVariableData.BlackboardKey = global.key;
        dependent->changeColorOnDisable = true;
        // The same image is listed twice on purpose. Darkening it once per entry would take red
        // from 0.5 to 0.32 instead of the expected 0.4.
        dependent->images = {image, image};
    }
};

TEST_F(BoolButtonFixture, FalseDarkensByTheMultiplierKeepingAlphaAndTrueRestores) {
    dependent->OnApplicationPrepare(false);
    EXPECT_TRUE(button->interactable);
    // No frame is stepped between the change and the checks, so the button has to react inside
    // SetValue through its subscription from OnApplicationPrepare.
    unlocked->Get(global.board)->SetValue(false);
    EXPECT_FALSE(button->interactable);
    EXPECT_FLOAT_EQ(image->color.r, 0.4f);
    EXPECT_FLOAT_EQ(image->color.g, 0.8f);
    EXPECT_FLOAT_EQ(image->color.b, 0.2f);
    EXPECT_FLOAT_EQ(image->color.a, 0.6f) << "listed twice, darkened once from the recorded colour";
    unlocked->Get(global.board)->SetValue(true);
    EXPECT_FLOAT_EQ(image->color.r, 0.5f);
    EXPECT_TRUE(button->interactable);
}

TEST_F(BoolButtonFixture, AMissingGlobalVariableIsReportedAndADestroyedButtonHearsNoMore) {
    // This key is created but never filed on the global board, so the lookup in
    // OnApplicationPrepare fails, the message is logged and button() stays null.
    dependent->boolVariableData.Key = test_support::Key<boolCVK>("elsewhere");
    engine::LogCapture log;
    dependent->OnApplicationPrepare(false);
    EXPECT_TRUE(log.Contains("Variable do not exist globally, if you are aware of this, ignore this massage"));
    EXPECT_EQ(dependent->button(), nullptr);

    // A second prepare with a filed key subscribes the component for real. Without it the check
    // after the destruction would pass trivially, as nothing would have been listening.
    dependent->boolVariableData.Key = unlocked;
    dependent->OnApplicationPrepare(false);
    // Only the dependent component is destroyed. The engine button on the same object lives on, so
    // its interactable flag can still be read, and it would turn false if the old subscription
    // still fired.
    engine::Object::DestroyImmediate(dependent);
    unlocked->Get(global.board)->SetValue(false);
    EXPECT_TRUE(button->interactable);
}

// Gives an actor its own blackboard with three float variables and points a slider display at that
// actor. The display reads the values through the actor, not through the global keeper.
struct SliderFixture : ::testing::Test {
    engine::SceneObject* object = engine::SceneObject::Create("Hero");
    Actor* actor = object->AddComponent<StrippedActor>();
    // Has to come before the three keys, since File writes to board while the members below are
    // being initialised.
    VariableBlackboard* board = object->AddComponent<VariableBlackboard>();
    floatCVK* current = File("health", 0.0f);
    floatCVK* max = File("maxHealth", 0.0f);
    floatCVK* min = File("minHealth", 0.0f);
    engine::Image* fill = engine::SceneObject::Create("Fill")->AddComponent<engine::Image>();
    GameModeActorValueSliderDisplay* display =
        engine::SceneObject::Create("Display")->AddComponent<GameModeActorValueSliderDisplay>();

    SliderFixture() {
        actor->SetBlackboard(board);
        display->SetActor(actor);
        // The order is current, maximum, minimum. All three have the same type, so swapped
        // arguments would compile without complaint.
        display->SetKeys(current, max, min);
        display->ShowOn(fill);
    }
    floatCVK* File(const char* id, float value) {
        auto* k = test_support::Key<floatCVK>(id);
        auto variable = k->CreateVariable();
        variable->SetValue(value);
        board->ReplaceOrCreateAdd(*k, variable);
        return k;
    }
    // While the display is started, a call here also drives it, because the variable notifies its
    // subscribers. Before the start or after the finalize it only stores the value.
    void Set(floatCVK* key, float value) { key->Get(board)->SetValue(value); }
};

// One row of the empty-range table: the two bounds, the inverse flag and the fill amount expected
// for them.
struct RangeCase {
    float minimum, maximum;
    bool inverse;
    float shown;
};

TEST_F(SliderFixture, AnEmptyRangeShowsFullOrEmptyWhenInverted) {
    // Mended: max = min away from zero answers like zero, not inf or NaN.
    const RangeCase cases[] = {{0.0f, 0.0f, false, 1.0f}, {0.0f, 0.0f, true, 0.0f}, {5.0f, 5.0f, false, 1.0f},
                               {5.0f, 5.0f, true, 0.0f}};
    for (const RangeCase& c : cases) {
        // The three values are set while the display is stopped, so the start computes from the
        // complete set. With bounds 5 and 5 and a current value of 3, a plain division would be (3
        // - 5) / 0.
        Set(min, c.minimum);
        Set(max, c.maximum);
        Set(current, 3.0f);
        display->SetInverse(c.inverse);
        display->OnGameModeStart(false);
        EXPECT_FLOAT_EQ(fill->fillAmount(), c.shown) << c.minimum << " " << c.inverse;
        // Ends the subscriptions of this pass, so the Set calls of the next row do not reach a
        // display that is still running.
        display->OnGameModeFinalize(false);
    }
}

TEST_F(SliderFixture, TheLerpMovesPartOfTheWayOnEachChangeOnly) {
    Set(max, 10.0f);
    Set(current, 10.0f);
    display->SetLerp(true, 10.0f);
    // Gives the engine a frame time of 0.05 s before any value changes. The lerp multiplies its
    // speed by that time: 10 x 0.05 = 0.5.
    engine::Application::Step(0.05f);
    display->OnGameModeStart(false);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
    Set(current, 0.0f);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.5f) << "halfway with 10 x 0.05";
    // A display that moved on each frame would go from 0.5 to 0.25 here.
    engine::Application::Step(0.05f);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.5f) << "no frame update";
    display->OnGameModeFinalize(false);
    // If the display were still listening, this change would move the fill halfway from 0.5 to
    // 1.0, giving 0.75.
    Set(current, 10.0f);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.5f) << "unsubscribed at finalize";
}

TEST(GameModeTexts, ValueTextReportsAMissingKeyAndShowsAnyValue) {
    GlobalBoard global;
    auto* coins = global.File<intCVK>("coins", 7);
    auto* label = engine::SceneObject::Create("Label")->AddComponent<engine::TextLabel>();
    auto* text = engine::SceneObject::Create("Text")->AddComponent<GameModeBlackboardValueText>();
    // The key exists but has no variable on the board, which is the second of the two causes that
    // the log line names together.
    auto* absent = test_support::Key<intCVK>("gems");
    text->Configure(global.key, absent, "x", "", label);
    engine::LogCapture log;
    text->OnGameModeStart(false);
    EXPECT_TRUE(log.Contains("bb Game (BlackboardKey) is not contained in global bb's or bb does not contain the key "
                             "gems (intCVK)"));
    EXPECT_FALSE(text->IsRegistered());
    // The failed start left the component unregistered, so it can be configured again and started
    // a second time. From then on it follows the variable.
    text->Configure(global.key, coins, "x", " coins", label);
    text->OnGameModeStart(false);
    EXPECT_EQ(label->text, "x7 coins");
    coins->Get(global.board)->SetValue(9);
    EXPECT_EQ(label->text, "x9 coins");

    auto* index = engine::SceneObject::Create("Index")->AddComponent<GameModeBlackboardIntText>();
    // The third argument is added to the value before it is shown: coins is 9 by now, so the label
    // reads 10. Both components write to the same label, but coins does not change again, so the
    // later text stays.
    index->Configure(global.key, coins, 1, "Level ", "", label);
    index->OnGameModeStart(false);
    EXPECT_EQ(label->text, "Level 10");
}

TEST(GameModeTexts, IntTextFromBlackboardChangesOnlyWithItsEvent) {
    GlobalBoard global;
    auto* stars = global.File<intCVK>("stars", 2);
    auto* refresh = test_support::Asset<EventSignalContainer<>>("Refresh");
    auto* label = engine::SceneObject::Create("Label")->AddComponent<engine::TextLabel>();
    auto* text = engine::SceneObject::Create("Stars")->AddComponent<SetIntTextFromBlackboard>();
    text->EventSignal = refresh;
    text->BlackboardKey = global.key;
    text->CVK = stars;
    text->Text = label;
    text->Prefix = "*";
    // Writes the label once and starts listening to the signal. The variable itself is not
    // observed, so a new value stays unseen until refresh is raised.
    text->OnApplicationPrepare(false);
    EXPECT_EQ(label->text, "*2");
    stars->Get(global.board)->SetValue(3);
    EXPECT_EQ(label->text, "*2");
    refresh->Raise();
    EXPECT_EQ(label->text, "*3");
}

} // namespace
} // namespace kestrun
