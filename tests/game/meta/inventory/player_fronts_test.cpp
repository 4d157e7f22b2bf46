// The fronts over the player inventory: the static front with its per-item
// change table, the instance wrapper, the currency state and the count text.

#include <gtest/gtest.h>

#include "engine/core/diagnostics/debug.h"
#include "engine/ui/text_label.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/foundation/events/event_signal_container.h"
#include "game/meta/inventory/fronts/default_player_inventory.h"
#include "game/meta/inventory/fronts/default_player_item_count_text_display.h"
#include "game/meta/inventory/fronts/inventory_wrapper.h"
#include "game/meta/inventory/fronts/on_enter_set_item_count_state.h"
#include "inventory_world.h"

namespace game::test {
namespace {

// Has to equal the text that Coin() builds from its one keyword. The tests change the inventory
// through this text and read it through the coin asset, so a mismatch would make them look at two
// different items.
constexpr const char* kCoin = "Currency=Coin";

// Works for any field with Key, BlackboardKey and Options members, so the static front, the
// wrapper and the currency state are all pointed at the same global variable in the same way.
template <class Field>
void PointAtPlayerInventory(Field& field, const PlayerBoard& board) {
    field.Key = board.inventoryKey;
    field.BlackboardKey = board.key;
    field.Options = kestrun::VariableFieldOptions::Global;
}

// The main scene's fronts: both singletons placed with their fields authored.
struct Fronts : ::testing::Test {
    // As a member it is built before SetUp runs, so the global inventory variable is already
    // installed when the front wakes.
    PlayerBoard board;
    ItemKeyProvider* coin = Coin();
    kestrun::EventSignalContainer<>* injected = engine::DataAsset::Create<kestrun::EventSignalContainer<>>();
    kestrun::EventSignalContainer<>* prepared = engine::DataAsset::Create<kestrun::EventSignalContainer<>>();
    DefaultPlayerInventory* front = nullptr;
    InventoryWrapper* wrapper = nullptr;

    void SetUp() override {
        engine::SceneObject* object = engine::SceneObject::Create("Fronts");
        // The object stays inactive while the front gets its field and its injected event, so
        // activation finds both in place. The wrapper sits on its own object and gets no field
        // here; the test that uses it fills the field in before raising the prepared signal.
        object->SetActive(false);
        front = object->AddComponent<DefaultPlayerInventory>();
        PointAtPlayerInventory(front->inventoryData, board);
        front->SetApplicationInjectedEvent(injected);
        wrapper = engine::SceneObject::Create("Wrapper")->AddComponent<InventoryWrapper>();
        object->SetActive(true);
    }
    // Looks the variable up at every call, so it returns the current object even after a
    // replacement. The result is dereferenced unchecked, so the variable must hold an inventory.
    InventoryData& Inventory() { return *board.Inventory(); }

    // Key and label are set before OnApplicationPrepare is called by hand, because preparing
    // already writes the current count into the label. With 7 coins held, the text reads "7"
    // before any change event.
    DefaultPlayerItemCountTextDisplay* Display(ItemKeyProvider* key) {
        engine::SceneObject* object = engine::SceneObject::Create("CoinText");
        auto* display = object->AddComponent<DefaultPlayerItemCountTextDisplay>();
        display->key = key;
        display->text = object->AddComponent<engine::TextLabel>();
        display->OnApplicationPrepare(false);
        return display;
    }
};

TEST_F(Fronts, TheStaticFrontAnswersTheCountAfterEachOperation) {
    injected->Raise();
    ASSERT_TRUE(front->IsInjected());
    EXPECT_EQ(DefaultPlayerInventory::Data(), &Inventory());
    EXPECT_EQ(DefaultPlayerInventory::SetItemCount(*coin, 4), 4);
    // Asking for 10 out of 4 takes what is there and stops at 0. The next AddItem therefore gives
    // 40 and not 34.
    EXPECT_EQ(DefaultPlayerInventory::RemoveItem(*coin, 10), 0) << "the count after, not the 4 removed";
    EXPECT_EQ(DefaultPlayerInventory::AddItem(*coin, 40), 40);
    EXPECT_EQ(DefaultPlayerInventory::GetItemCount(*coin), 40);
}

TEST_F(Fronts, ACountTextFollowsItsItemOnlyAndTwoTextsBothFollowUntilOneLeaves) {
    // The count exists before either display is prepared, so "7" can come only from the read at
    // prepare and not from a change event.
    Inventory().SetItemCount(kCoin, 7);
    DefaultPlayerItemCountTextDisplay* first = Display(coin);
    DefaultPlayerItemCountTextDisplay* second = Display(coin);
    EXPECT_EQ(first->text->text, "7") << "shown at prepare";

    Inventory().AddItem(kCoin, 5);
    EXPECT_EQ(first->text->text, "12");
    Inventory().RemoveItem(kCoin, 2);
    EXPECT_EQ(first->text->text, "10");
    Inventory().SetItemCount(kCoin, 3);
    EXPECT_EQ(first->text->text, "3");
    EXPECT_EQ(second->text->text, "3");

    // A marker that no count could produce: any refresh of this label, even one writing the same
    // number again, would overwrite it.
    first->text->text = "untouched";
    Inventory().AddItem("Skin=Red", 1);
    EXPECT_EQ(first->text->text, "untouched") << "another key changes nothing";

    // Both displays are registered for the same item. Destroying one must take out its own
    // registration and leave the other's, so the next coin still moves the first text from 3 to 4.
    engine::Object::DestroyImmediate(second->sceneObject());
    int heard = 0;
    // Kept in a variable because the same action has to be handed to both the register and the
    // unregister call. It counts one of the two additions below, the one made while it is
    // registered.
    const kestrun::Action<int> listener([&heard](int) { ++heard; });
    DefaultPlayerInventory::RegisterChangeEvent(*coin, listener);
    Inventory().AddItem(kCoin, 1);
    EXPECT_EQ(first->text->text, "4") << "the one left still follows";
    EXPECT_EQ(heard, 1);
    DefaultPlayerInventory::UnregisterChangeEvent(*coin, listener);
    Inventory().AddItem(kCoin, 1);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(first->text->text, "5");
}

// A front asked before the injected event binds on first use, and follows
// the variable when a saved inventory replaces the object.
TEST_F(Fronts, BeforeInjectionTheFrontBindsOnFirstUseAndFollowsAReplacedInventory) {
    ASSERT_FALSE(front->IsInjected());
    // Preparing the display is the first use of the front, so the binding happens here although
    // the injected event was never raised.
    DefaultPlayerItemCountTextDisplay* display = Display(coin);
    Inventory().SetItemCount(kCoin, 9);
    EXPECT_EQ(display->text->text, "9");

    // The replacement is filled with 50 before it goes into the variable, so that change comes
    // from an object the front does not yet follow.
    auto saved = std::make_shared<InventoryData>();
    saved->SetItemCount(kCoin, 50);
    board.inventoryKey->GetGlobal(board.key)->SetBoxedValue(engine::Boxed::Of(saved));
    EXPECT_EQ(DefaultPlayerInventory::GetItemCount(*coin), 50);
    // The change is made on the new object itself. The text reaches "51" only if the item
    // subscription has moved from the old inventory to this one; reading the right count would not
    // prove that.
    saved->AddItem(kCoin, 1);
    EXPECT_EQ(display->text->text, "51");
}

TEST_F(Fronts, WithoutAnInventoryTheFrontAnswersZeroAndLogs) {
    PointAtPlayerInventory(front->inventoryData, board);
    // A new key has no blackboard registered under it, so the lookup fails although the player's
    // board still exists. That is why the last check can still read the real inventory and show
    // that none of the 3 coins arrived there.
    front->inventoryData.BlackboardKey = engine::DataAsset::Create<kestrun::BlackboardKey>();
    engine::LogCapture log;
    EXPECT_EQ(DefaultPlayerInventory::AddItem(*coin, 3), 0);
    EXPECT_TRUE(log.ContainsSubstring("DefaultPlayerInventory.AddItem: the player inventory cannot be reached"));
    EXPECT_EQ(Inventory().GetItemCount(kCoin), 0);
}

TEST_F(Fronts, TheWrapperTellsPresenceFromHoldingByItsTwoForms) {
    PointAtPlayerInventory(wrapper->inventoryData, board);
    wrapper->applicationPreparedSignal = prepared;
    // Raised only after the field and the signal are assigned, since the wrapper's object was
    // active from the start and had neither of them.
    prepared->Raise();
    ItemKeyProvider* red = Item({Word("Skin", "Red")});
    // Setting a count of 0 creates the entry without holding anything, the one state in which the
    // two HasItem forms disagree.
    wrapper->SetItem(*red, 0);
    EXPECT_FALSE(wrapper->HasItem("Skin=Red")) << "the text form asks for a count above 0";
    EXPECT_TRUE(wrapper->HasItem(*red)) << "the key-asset form asks for presence";
    EXPECT_TRUE(wrapper->DoesItemExistInInventory("Skin=Red"));
    EXPECT_FALSE(wrapper->DoesItemExistInInventory("Skin=Blue"));
    wrapper->AddItem(kCoin, 6);
    EXPECT_EQ(wrapper->GetItemCount(*coin), 6);
    EXPECT_TRUE(wrapper->HasItem(kCoin));
}

TEST_F(Fronts, TheCurrencyStateSetsTheConfiguredAmountOnEveryEnter) {
    engine::SceneObject* object = engine::SceneObject::Create("StartCoins");
    auto* state = object->AddComponent<OnEnterSetItemCountState>();
    PointAtPlayerInventory(state->playerInventory, board);
    state->mainCurrencyKey = coin;
    state->initialMainCurrencyAmount = 100;
    // The first round leaves 125 coins behind. The second enter must bring them back to 100, which
    // tells setting the amount apart from adding it (225) and from doing it just once (125).
    for (int round = 0; round < 2; ++round) {
        state->CheckoutEnter(nullptr);
        EXPECT_EQ(Inventory().GetItemCount(kCoin), 100);
        Inventory().AddItem(kCoin, 25);
        state->CheckoutExit();
    }
}

// Runs without the fixture, so no front or board exists. The change is reported by calling
// OnItemChanged directly, which reaches the static table alone; a listener surviving the reset
// would raise heard to 1.
TEST(FrontTable, TheChangeTableStartsEmptyInEveryRun) {
    ItemKeyProvider* coin = Coin();
    int heard = 0;
    DefaultPlayerInventory::RegisterChangeEvent(*coin, kestrun::Action<int>([&heard](int) { ++heard; }));
    engine::ResetEngineState();
    DefaultPlayerInventory::OnItemChanged(kCoin, 3);
    EXPECT_EQ(heard, 0);
}

} // namespace
} // namespace game::test
