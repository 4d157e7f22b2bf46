#include "game/level_flow/results/gain_coins.h"

#include <string>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/haptics/haptics.h"
#include "game/level_flow/results/result_lookups.h"
#include "studio/widgets/ui_coin_collect.h"

namespace game {

GainCoins::~GainCoins() { Unbind(); }

void GainCoins::Bind(engine::Button* button) {
    Unbind();
    button->onClick.AddListener(this, &GainCoins::OnDynamicTripleCoinButton);
    boundButton_ = button;
}

void GainCoins::Unbind() {
    if (engine::Button* button = boundButton_.get()) button->onClick.RemoveListener(this, &GainCoins::OnDynamicTripleCoinButton);
    boundButton_ = nullptr;
}

void GainCoins::RaiseNextLevel() {
    if (NextLevelSignal) NextLevelSignal->Raise();
    else engine::Debug::LogError("GainCoins: no NextLevelSignal to raise; the next level is not asked for.");
}

void GainCoins::Fly(int from, int to, std::function<void(int)> onStep, std::function<void()> onEnd) {
    auto finish = [this, run = std::weak_ptr<char>(run_), onEnd = std::move(onEnd)] {
        onEnd();
        if (!run.expired()) EndAction(true);
    };
    const SuccessUIElementSet* set = set_.get();
    engine::Button* button = set != nullptr ? set->ActiveTripleCoinButton.get() : nullptr;
    auto* widget = button != nullptr ? button->sceneObject()->GetComponent<velmor::UICoinCollect>() : nullptr;
    if (widget == nullptr) {
        onStep(to);
        finish();
        return;
    }
    widget->Set(from, to, std::move(onStep));
    widget->PlayAnimation(0.0f, finish);
}

LevelCoins::Hooks GainCoins::MakeHooks() {
    LevelCoins::Hooks hooks;
    hooks.nextLevel = [this] { RaiseNextLevel(); };
    hooks.haptic = [] { engine::Haptics::Play(engine::HapticType::LightImpact); };
    hooks.flight = [this](int from, int to, std::function<void(int)> onStep, std::function<void()> onEnd) {
        Fly(from, to, std::move(onStep), std::move(onEnd));
    };
    hooks.now = [] { return engine::Time::time(); };
    hooks.nextInteractable = [this](bool interactable) {
        if (SuccessUIElementSet* set = set_.get(); set != nullptr && set->NextLevelButton)
            set->NextLevelButton->interactable = interactable;
    };
    hooks.tripled = [this] { Unbind(); };
    return hooks;
}

void GainCoins::OnExecute() {
    run_ = std::make_shared<char>();
    set_ = SetOf(ReadGlobal(SuccessPanelBlackboardKey.get(), UsedPanelSetCVK.get(), "GainCoins", "UsedPanelSetCVK"));
    SuccessUIElementSet* set = set_.get();
    const int gained = GainedCoins.Value();
    if (set != nullptr && set->RewardedCoinText) set->RewardedCoinText->text = std::to_string(gained);

    if (!CurrencyKey) engine::Debug::LogError("GainCoins: no CurrencyKey; the coins are not credited.");
    coins_ = std::make_unique<LevelCoins>(CurrencyKey ? PlayerInventory() : nullptr,
                                          CurrencyKey ? CurrencyKey->KeyText() : std::string(), MakeHooks());
    engine::Button* triple = set != nullptr ? set->ActiveTripleCoinButton.get() : nullptr;
    const bool offered = coins_->Grant(gained, triple != nullptr);
    if (triple == nullptr) return;
    // A panel kept from an earlier level must not offer a video it cannot pay.
    triple->sceneObject()->SetActive(offered);
    if (!offered) {
        Unbind();
        return;
    }
    Bind(triple);
    if (set->ActiveTripleCoinText) set->ActiveTripleCoinText->text = std::to_string(coins_->TripleOfferText());
}

std::shared_ptr<InventoryData> GainCoins::PlayerInventory() const {
    const InventoryVariable variable =
        ReadGlobal(PlayerInventoryBBKey.get(), PlayerInventoryCVK.get(), "GainCoins", "PlayerInventoryCVK");
    return variable ? variable->Value() : nullptr;
}

void GainCoins::OnDynamicTripleCoinButton() {
    if (coins_) coins_->Triple();
}

void GainCoins::Describe(engine::TypeBuilder<GainCoins>& t) {
    using S = GainCoins;
    t.Base<engine::ActionTask>()
        .Field<&S::SuccessPanelBlackboardKey>("SuccessPanelBlackboardKey")
        .Field<&S::UsedPanelSetCVK>("UsedPanelSetCVK")
        .Field<&S::PlayerInventoryBBKey>("PlayerInventoryBBKey")
        .Field<&S::PlayerInventoryCVK>("PlayerInventoryCVK")
        .Field<&S::CurrencyKey>("CurrencyKey")
        .Field<&S::GainedCoins>("GainedCoins")
        .Field<&S::NextLevelSignal>("NextLevelSignal");
}

} // namespace game
