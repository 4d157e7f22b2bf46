// The UI-button analytics (the button's cooldown and binding, the click
// event's text) and the purchase analytics (the typing table, the packs and
// the controller between them, the helper's inventory operations).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "analytics_test_support.h"
#include "engine/ui/button.h"
#include "framework/blackboards/dictionary/scriptable_variable_blackboard.h"
#include "game/meta/inventory/data/inventory_keys.h"
#include "game/meta/inventory/representations/representation_keys.h"
#include "game/services/analytics/purchase/market_purchase_event_controller.h"
#include "game/services/analytics/purchase/market_purchase_event_helper.h"
#include "game/services/analytics/purchase/purchase_typing.h"
#include "game/services/analytics/ui/handle_ui_button_events.h"
#include "game/services/analytics/ui/ui_event_button.h"

namespace game::test {
namespace {

// Exercises two reporting chains that share one pattern: a sender writes its data into global
// blackboard variables and raises a signal, and a listener composes the event text from those
// variables and sends it. For clicks the sender is a button component and the listener a handler;
// for purchases they are a pack and a controller. Both sides must be given the same keys and the
// same signal, and OnApplicationPrepare has to run after the fields are filled. Time moves only
// when a test steps frames, which is what lets cooldowns be checked exactly.
void Seconds(float seconds) {
    // Adding 0.5 rounds to the nearest frame count, so a product slightly below a whole number
    // does not lose a frame: 0.2 seconds are 12 frames.
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f + 0.5f); ++frame) engine::Application::Step(1.0f / 60.0f);
}

// The handler is built by a member initialiser that reads the click variable, the level index and
// the signal, so those three have to stay declared above it.
struct UIButtons : AnalyticsWorld, testing::Test {
    UIButtonClickEventCVK* click = Put<UIButtonClickEventCVK>(main, "UIButtonClick", UIButtonClickEvent{});
    // A zero-based index: 6 is reported as Level_007.
    kestrun::intCVK* levelIndex = Put<kestrun::intCVK>(main, "CurrentLevelIndex", 6);
    kestrun::EventSignalContainer<>* clicked = MakeSignal("UIButtonClicked");
    HandleUIButtonEvents* handler = MakeHandler();

    HandleUIButtonEvents* MakeHandler() const {
        auto* made = engine::SceneObject::Create("UIEvents")->AddComponent<HandleUIButtonEvents>();
        Global(made->uiButtonClickEventData, click, main);
        Global(made->LevelIndexVariable, levelIndex, main);
        made->EventSignal = clicked;
        made->OnApplicationPrepare(false);
        return made;
    }
    // Builds a button that shares the handler's variable and signal. The prepare call comes last
    // because it looks up the click variable and decides whether the button gets bound; see the
    // unbound case below.
    UIEventButton* MakeButton(const std::string& name, float cooldown) const {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->AddComponent<engine::Button>();
        auto* button = object->AddComponent<UIEventButton>();
        button->buttonName = name;
        button->eventCooldown = cooldown;
        Global(button->eventVariable, click, main);
        button->uiButtonEventSignal = clicked;
        button->OnApplicationPrepare(false);
        return button;
    }
    // Clicks the engine's button and not the component, so a click is only reported if the
    // component has bound itself to it.
    static void Click(UIEventButton* button) { button->sceneObject()->GetComponent<engine::Button>()->Click(); }
};

TEST_F(UIButtons, AClickIsReportedWithItsNameAndTheLevelInThreeDigits) {
    UIEventButton* button = MakeButton("Button_Settings", 0.5f);
    // One second is longer than the 0.5 second cooldown, so the cooldown cannot swallow this first
    // click.
    Seconds(1.0f);
    Click(button);
    EXPECT_EQ(ga->Calls(), Lines({"NewDesignEvent(UIClickEvent:Button_Settings:Level_007)"}));
    // GetEventName prints the number it is given, so the step from index to level number happens
    // before it. Three digits are a minimum width: 1 is padded to 001, while 1234 stays whole.
    EXPECT_EQ(UIButtonClickEvent{"B"}.GetEventName(1), "UIClickEvent:B:Level_001");
    EXPECT_EQ(UIButtonClickEvent{"B"}.GetEventName(1234), "UIClickEvent:B:Level_1234");
    Offline();
    // Lets the cooldown run out again; otherwise the missing event could be due to the cooldown
    // and not to the lost reachability.
    Seconds(1.0f);
    Click(button);
    EXPECT_EQ(ga->Calls().size(), 1u) << "no event without reachability";
}

// The slow button is clicked at 1.0, 1.2 and 1.6 seconds. The second click comes 0.2 seconds after
// the first and is dropped; the third comes 0.6 seconds after the last reported one and is sent.
// It is only 0.4 seconds after the dropped click, so a dropped click does not restart the
// cooldown.
TEST_F(UIButtons, ClicksInsideTheCooldownAreDroppedEvenAtACooldownOfZeroInOneFrame) {
    UIEventButton* slow = MakeButton("Slow", 0.5f);
    UIEventButton* quick = MakeButton("Quick", 0.0f);
    Seconds(1.0f);
    Click(slow);
    Seconds(0.2f);
    Click(slow);
    Seconds(0.4f);
    Click(slow);
    // No time passes between these two clicks. Only one is reported, so an elapsed time equal to
    // the cooldown is still too early.
    Click(quick);
    Click(quick);
    EXPECT_EQ(ga->Calls(), Lines({"NewDesignEvent(UIClickEvent:Slow:Level_007)", "NewDesignEvent(UIClickEvent:Slow:Level_007)",
                                  "NewDesignEvent(UIClickEvent:Quick:Level_007)"}));
}

TEST_F(UIButtons, ADisabledAndReenabledButtonIsBoundOnce) {
    UIEventButton* button = MakeButton("Button_Retry", 0.0f);
    button->SetEnabled(false);
    EXPECT_FALSE(button->IsAssigned());
    button->SetEnabled(true);
    // Enabling a button that is already enabled must not add a second binding.
    button->SetEnabled(true);
    int raised = 0;
    // Counts raises of the signal itself, independent of what the handler sends.
    clicked->Register(kestrun::Action<>([&raised] { ++raised; }));
    // With a cooldown of zero some time still has to pass before a click counts, so a few frames
    // are stepped first.
    Seconds(0.1f);
    Click(button);
    EXPECT_EQ(raised, 1);
}

TEST_F(UIButtons, AClickVariableMissingFromItsGlobalBlackboardLeavesTheButtonUnbound) {
    GlobalBoard other{"Other"};
    engine::SceneObject* object = engine::SceneObject::Create("Unbound");
    object->AddComponent<engine::Button>();
    auto* button = object->AddComponent<UIEventButton>();
    // The click variable lives on the main board, but the reference names the board Other, so the
    // lookup during prepare finds nothing.
    Global(button->eventVariable, click, other);
    engine::LogCapture log;
    button->OnApplicationPrepare(false);
    EXPECT_EQ(LinesStarting(log, "Variable do not exist"),
              Lines({"Variable do not exist globally, if you are aware of this, ignore this massage"}));
    EXPECT_FALSE(button->IsAssigned());
}

// --- purchases

struct TypingCase {
    // Comma-separated entries, normally key=value; the first entry supplies the type and the
    // second the name.
    std::string itemID;
    std::string attempt;    // at location Map
    std::string completion; // by RV at level 5
};

TEST(PurchaseTypingTest, TheItemKeyTextGivesTypeAndSubTypeByItsEntries) {
    // With no keeper the item ID itself is parsed. The subtype joins type and name, so Skin and
    // Red give Skin_Red. An entry without an equals sign yields no value: a missing type becomes
    // UnKnown and still combines with the name, as in UnKnown_Red, while a missing name makes the
    // whole subtype UnKnown. Only the text between the first and second equals sign counts, so
    // type=Skin=Old is Skin, and a third entry is ignored.
    const TypingCase cases[] = {
        {"type=Skin,name=Red", "RV_Skin_Skin_Red_Map", "ResourceEvent_PurchaseComplete:Skin:Skin_Red:RV:5"},
        {"Skin", "RV_UnKnown_UnKnown_Map", "ResourceEvent_PurchaseComplete:UnKnown:UnKnown:RV:5"},
        {"Skin,name=Red", "RV_UnKnown_UnKnown_Red_Map", "ResourceEvent_PurchaseComplete:UnKnown:UnKnown_Red:RV:5"},
        {"type=Skin,Red", "RV_Skin_UnKnown_Map", "ResourceEvent_PurchaseComplete:Skin:UnKnown:RV:5"},
        {"type=Skin=Old,name=Red=New,x=y", "RV_Skin_Skin_Red_Map", "ResourceEvent_PurchaseComplete:Skin:Skin_Red:RV:5"},
        {"", "RV_UnKnown_UnKnown_Map", "ResourceEvent_PurchaseComplete:UnKnown:UnKnown:RV:5"},
    };
    for (const TypingCase& c : cases) {
        EXPECT_EQ(AttemptPlacementText(AttemptTypeParts(c.itemID, nullptr), "Map"), c.attempt) << c.itemID;
        EXPECT_EQ(PurchaseCompleteEvent(CompletionTypeParts(c.itemID, nullptr), "RV", 5), c.completion) << c.itemID;
    }
}

// A registered item is typed by the name of its blackboard, ahead of its ID text. The two texts
// treat that name differently. An attempt takes Skin_Red whole as the type and leaves the subtype
// UnKnown; a completion splits it at the underscore into type Skin and subtype Skin_Red. A name
// without an underscore, such as Rope, completes as Rope and Rope_UnKnown.
TEST(PurchaseTypingTest, ARepresentedItemIsTypedByItsDataBlackboardName) {
    InventoryRepresentationKeeper keeper;
    auto* named = engine::DataAsset::Create<kestrun::ScriptableVariableBlackboard>();
    named->SetName("Skin_Red");
    auto* single = engine::DataAsset::Create<kestrun::ScriptableVariableBlackboard>();
    single->SetName("Rope");
    keeper.Set("type=Skin,name=Red", named);
    keeper.Set("type=Rope", single);
    EXPECT_EQ(AttemptPlacementText(AttemptTypeParts("type=Skin,name=Red", &keeper), "Map"), "RV_Skin_Red_UnKnown_Map");
    EXPECT_EQ(PurchaseCompleteEvent(CompletionTypeParts("type=Skin,name=Red", &keeper), "RV", 5),
              "ResourceEvent_PurchaseComplete:Skin:Skin_Red:RV:5");
    EXPECT_EQ(PurchaseCompleteEvent(CompletionTypeParts("type=Rope", &keeper), "Coin", 2),
              "ResourceEvent_PurchaseComplete:Rope:Rope_UnKnown:Coin:2");
}

// Holds the variables and signals that connect packs and controller. Declaration order matters
// here too: a board precedes its keys, and keeper and inventory precede the keys that publish
// them.
struct Purchases : AnalyticsWorld, testing::Test {
    GlobalBoard purchasing{"Purchasing"};
    kestrun::stringCVK* attemptItem = Put<kestrun::stringCVK>(purchasing, "PurchaseAttemptItemID", "");
    kestrun::stringCVK* attemptLocation = Put<kestrun::stringCVK>(purchasing, "PurchaseAttemptLocation", "");
    // Starts with a recognisable text, so a test can tell whether a controller has overwritten it.
    kestrun::stringCVK* confirmed = Put<kestrun::stringCVK>(purchasing, "PurchaseAttemptConfirmedAdLocation", "before");
    kestrun::stringCVK* purchasedItem = Put<kestrun::stringCVK>(purchasing, "PurchasedItemID", "");
    kestrun::stringCVK* method = Put<kestrun::stringCVK>(purchasing, "PurchaseMethod", "");
    kestrun::stringCVK* completedLocation = Put<kestrun::stringCVK>(purchasing, "PurchaseCompletedLocation", "");
    kestrun::intCVK* cost = Put<kestrun::intCVK>(purchasing, "PurchaseCost", 0);
    kestrun::EventSignalContainer<>* attempted = MakeSignal("PurchaseItemAttempt");
    kestrun::EventSignalContainer<>* completed = MakeSignal("PurchaseItemCompleted");
    // Index 4 is reported as level 5 at the end of the completion events.
    kestrun::intCVK* levelIndex = Put<kestrun::intCVK>(main, "CurrentLevelIndex", 4);
    std::shared_ptr<InventoryRepresentationKeeper> keeper = std::make_shared<InventoryRepresentationKeeper>();
    InventoryRepresentationKeeperCVK* keeperKey = Put<InventoryRepresentationKeeperCVK>(main, "StoreKeeper", keeper);
    std::shared_ptr<InventoryData> inventory = std::make_shared<InventoryData>();
    InventoryDataCVK* inventoryKey = Put<InventoryDataCVK>(main, "PlayerInventory", inventory);

    Purchases() {
        auto* skin = engine::DataAsset::Create<kestrun::ScriptableVariableBlackboard>();
        skin->SetName("Skin_Red");
        // The keeper is already published on the main board, but it is shared by pointer, so an
        // entry added now is seen by the controller. Only Skin=Red is registered;
        // type=Skin,name=Red is not and is therefore typed by its text.
        keeper->Set("Skin=Red", skin);
    }
    // Creates the listening side. Every key and both signals are set before the prepare call, and
    // tests that need no listener simply don't call this.
    MarketPurchaseEventController* Controller() const {
        auto* controller = engine::SceneObject::Create("Purchases")->AddComponent<MarketPurchaseEventController>();
        Global(controller->inventoryRepKeeper, keeperKey, main);
        Global(controller->inventoryData, inventoryKey, main);
        Global(controller->levelIndexData, levelIndex, main);
        controller->ItemPurchasingBlackboardKey = purchasing.key;
        controller->purchaseAttemptItemID_CVK = attemptItem;
        controller->purchaseAttemptLocation_CVK = attemptLocation;
        controller->purchaseAttemptConfirmedAdLocation_CVK = confirmed;
        controller->onPurchaseItemAttemptSignal = attempted;
        controller->purchasedItemID_CVK = purchasedItem;
        controller->purchaseMethod_CVK = method;
        controller->purchaseCompletedLocation_CVK = completedLocation;
        controller->purchaseCost_CVK = cost;
        controller->onPurchaseItemCompleted = completed;
        controller->OnApplicationPrepare(false);
        return controller;
    }
    // Gives the pack the very keys and signal the controller uses. With a different key the
    // controller would read a variable the pack never wrote.
    void Fill(PurchaseAttemptPack& pack) const {
        pack.ItemPurchasingBlackboardKey = purchasing.key;
        pack.purchaseAttemptItemID_CVK = attemptItem;
        pack.purchaseAttemptLocation_CVK = attemptLocation;
        pack.purchaseAttemptConfirmedAdLocation_CVK = confirmed;
        pack.onPurchaseItemAttemptSignal = attempted;
    }
    void Fill(PurchaseCompletePack& pack) const {
        pack.ItemPurchasingBlackboardKey = purchasing.key;
        pack.purchasedItemID_CVK = purchasedItem;
        pack.purchaseMethod_CVK = method;
        pack.purchaseCompletedLocation_CVK = completedLocation;
        pack.purchaseCost_CVK = cost;
        pack.onPurchaseItemCompletedSignal = completed;
    }
    // The helper owns one pack of each kind, and both are filled in place through the references
    // it hands out. It has no listener of its own, so a test wanting events must call Controller
    // as well.
    MarketPurchaseEventHelper* Helper() const {
        auto* helper = engine::SceneObject::Create("Helper")->AddComponent<MarketPurchaseEventHelper>();
        Fill(helper->AttemptPack());
        Fill(helper->CompletePack());
        Global(helper->PlayerInventory(), inventoryKey, main);
        return helper;
    }
};

// The pack writes item and location, raises the signal and then reads the confirmed text back. The
// controller fills that text while the raise is running. With nobody listening, the old value is
// what comes back.
TEST_F(Purchases, TheAttemptTextIsComposedDuringTheRaiseAndWithoutAControllerIsTheOneBefore) {
    PurchaseAttemptPack pack;
    Fill(pack);
    EXPECT_EQ(pack.GetConfiguredText("type=Skin,name=Red", "Map"), "before") << "no controller yet";
    Controller();
    EXPECT_EQ(pack.GetConfiguredText("type=Skin,name=Red", "Map"), "RV_Skin_Skin_Red_Map");
    engine::LogCapture log;
    // This item is in the keeper, so its blackboard name Skin_Red appears as the type, and the
    // name is logged as well.
    EXPECT_EQ(pack.GetConfiguredText("Skin=Red", "Store"), "RV_Skin_Red_UnKnown_Store");
    EXPECT_EQ(log.Texts(), Lines({"Item type : Skin_Red"}));
    EXPECT_TRUE(ga->Calls().empty()) << "an attempt sends nothing";
}

TEST_F(Purchases, ACompletedPurchaseIsSentWithTheLevelNumberOnlyWithReachability) {
    Controller();
    PurchaseCompletePack pack;
    Fill(pack);
    engine::LogCapture log;
    // The arguments are item, method, location and cost. The event text carries the method and the
    // level number, but neither the location nor the cost.
    pack.Send("Skin=Red", "RV", "Store", 0);
    EXPECT_EQ(ga->Calls(), Lines({"NewDesignEvent(ResourceEvent_PurchaseComplete:Skin:Skin_Red:RV:5)"}));
    EXPECT_EQ(log.Texts(), Lines({"Item type : Skin_Red"}));
    EXPECT_EQ(cost->Get(purchasing.board)->Value(), 0);
    Offline();
    // Reachability holds back the event alone: the call count stays at one while the new cost of
    // 300 arrives in the variable.
    pack.Send("type=Skin,name=Red", "Coin", "Store", 300);
    EXPECT_EQ(ga->Calls().size(), 1u);
    EXPECT_EQ(cost->Get(purchasing.board)->Value(), 300) << "the variables are written regardless";
}

TEST_F(Purchases, TheHelperAddsTheItemAndReportsItOrLogsWithoutAnInventory) {
    Controller();
    MarketPurchaseEventHelper* helper = Helper();
    // One call does three things: it composes the attempt text, adds one item to the inventory and
    // sends the completion event with the method Gift.
    helper->AddItemWithEvent("type=Skin,name=Red", "Gift", 0, "Map");
    EXPECT_EQ(inventory->GetItemCount("type=Skin,name=Red"), 1);
    EXPECT_EQ(confirmed->Get(purchasing.board)->Value(), "RV_Skin_Skin_Red_Map");
    EXPECT_EQ(ga->Calls(), Lines({"NewDesignEvent(ResourceEvent_PurchaseComplete:Skin:Skin_Red:Gift:5)"}));
    // The form with only an item ID adds the item directly, raising the count from 1 to 2.
    helper->ShowRewardedVideoToAddItem("type=Skin,name=Red");
    EXPECT_EQ(inventory->GetItemCount("type=Skin,name=Red"), 2);

    std::optional<bool> answer;
    // The longer form composes the attempt text and answers false before it returns. A different
    // item is used so that a count of 0 proves nothing was granted.
    helper->ShowRewardedVideoToAddItem("type=Hat,name=Top", "RV", 0, "Store", [&answer](bool won) { answer = won; });
    EXPECT_EQ(answer, std::optional<bool>(false)) << "no video is shown on this path";
    EXPECT_EQ(confirmed->Get(purchasing.board)->Value(), "RV_Hat_Hat_Top_Store");
    EXPECT_EQ(inventory->GetItemCount("type=Hat,name=Top"), 0);

    helper->PlayerInventory().Key = MakeAnalyticsKey<InventoryDataCVK>("Missing");
    // Looks the variable up again under the new key. It runs before the capture starts, so
    // anything it logs stays out of the lines compared below.
    helper->PlayerInventory().Get(nullptr);
    engine::LogCapture log;
    // Cleared so that the false checked below can only come from the second video request.
    answer.reset();
    helper->AddItemWithEvent("type=Skin,name=Red", "Gift", 0, "Map");
    helper->ShowRewardedVideoToAddItem("type=Skin,name=Red", "RV", 0, "Store", [&answer](bool won) { answer = won; });
    // Each of the two calls logs the line once. Neither changes the inventory, whose count stays
    // at 2, and the video request still answers its callback.
    EXPECT_EQ(LinesStarting(log, "Player inventory"), Lines({"Player inventory is null, please assign variables",
                                                            "Player inventory is null, please assign variables"}));
    EXPECT_EQ(answer, std::optional<bool>(false));
    EXPECT_EQ(inventory->GetItemCount("type=Skin,name=Red"), 2);
}

} // namespace
} // namespace game::test
