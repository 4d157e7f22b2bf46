#pragma once
// The result graph's coin task over the used panel set: credits the
// level's coins once, offers to triple them by a rewarded video on the
// set's triple button, and ends with success only when the tripled coins
// have all arrived; a player who never triples leaves it running until the
// graph stops it.
//
//   {"class": "GainCoins", "fields": {"GainedCoins": {"name": "GainedCoin"},
//    "CurrencyKey": "inventory/items/Coin", "PlayerInventoryBBKey": "inventory/boards/Player",
//    "PlayerInventoryCVK": "inventory/keys/PlayerInventory", "NextLevelSignal": "signals/NextLevel", ...}}
//
// LevelCoins (level_coins.h) holds the rules; this task binds them to the
// set's texts and buttons, the coin-fly widget (a UICoinCollect on the
// triple button's object, when there is one) and the next-level signal. The
// coins go to the player inventory that PlayerInventoryBBKey and
// PlayerInventoryCVK name, under CurrencyKey's item-key text; a missing one
// is logged and the level's coins are shown but not credited.

#include <memory>
#include <string>

#include "engine/core/objects/object.h"
#include "engine/graph/blackboard_param.h"
#include "engine/graph/graph_task.h"
#include "engine/ui/button.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/foundation/events/event_signal_container.h"
#include "game/level_flow/results/level_coins.h"
#include "game/level_flow/results/result_keys.h"
#include "game/meta/inventory/data/inventory_keys.h"
#include "game/meta/inventory/items/item_key_provider.h"

namespace game {

class GainCoins : public engine::ActionTask {
public:
    engine::Ref<kestrun::BlackboardKey> SuccessPanelBlackboardKey;
    engine::Ref<SuccessUIElementSetCVK> UsedPanelSetCVK;
    // The player inventory's global blackboard and variable.
    engine::Ref<kestrun::BlackboardKey> PlayerInventoryBBKey;
    engine::Ref<InventoryDataCVK> PlayerInventoryCVK;
    // The coin item.
    engine::Ref<ItemKeyProvider> CurrencyKey;
    engine::BlackboardParam<int> GainedCoins;
    engine::Ref<kestrun::EventSignalContainer<>> NextLevelSignal;

    GainCoins() = default;
    ~GainCoins() override;

    // The triple button's click.
    void OnDynamicTripleCoinButton();
    // This run's coins; null before the first run.
    const LevelCoins* coins() const { return coins_.get(); }

    static void Describe(engine::TypeBuilder<GainCoins>& t);

protected:
    void OnExecute() override;

private:
    // The inventory the coins go to; null (logged) when it cannot be read.
    std::shared_ptr<InventoryData> PlayerInventory() const;
    LevelCoins::Hooks MakeHooks();
    void Fly(int from, int to, std::function<void(int)> onStep, std::function<void()> onEnd);
    void RaiseNextLevel();
    void Bind(engine::Button* button);
    void Unbind();

    std::unique_ptr<LevelCoins> coins_;
    engine::Ref<SuccessUIElementSet> set_;
    engine::Ref<engine::Button> boundButton_;
    // One per run: a flight of an earlier run ends nothing of this one.
    std::shared_ptr<char> run_;
};

} // namespace game
