#pragma once
// The result graph's coin task over the used panel set: credits the
// level's coins once, offers to triple them by a rewarded video on the
// set's triple button, and ends with success only when the tripled coins
// have all arrived; a player who never triples leaves it running until the
// graph stops it.
//
//   {"class": "GainCoins", "fields": {"GainedCoins": {"name": "GainedCoin"},
//    "CurrencyKey": "Currency=Coin", "NextLevelSignal": "signals/NextLevel", ...}}
//
// LevelCoins (level_coins.h) holds the rules; this task binds them to the
// set's texts and buttons, the coin-fly widget (a UICoinCollect on the
// triple button's object, when there is one) and the next-level signal. The
// coins go through the wallet of ResultServices: the inventory that will
// answer PlayerInventoryBBKey and PlayerInventoryCVK does not exist yet.

#include <memory>
#include <string>

#include "engine/core/objects/object.h"
#include "engine/graph/blackboard_param.h"
#include "engine/graph/graph_task.h"
#include "engine/ui/button.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/variables/keys/custom_variable_key.h"
#include "game/level_flow/results/level_coins.h"
#include "game/level_flow/results/result_keys.h"

namespace game {

class GainCoins : public engine::ActionTask {
public:
    engine::Ref<kestrun::BlackboardKey> SuccessPanelBlackboardKey;
    engine::Ref<SuccessUIElementSetCVK> UsedPanelSetCVK;
    // The inventory's blackboard and variable, for the inventory to come.
    engine::Ref<kestrun::BlackboardKey> PlayerInventoryBBKey;
    engine::Ref<kestrun::CustomVariableKey<>> PlayerInventoryCVK;
    // The coin item's key text.
    std::string CurrencyKey;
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
