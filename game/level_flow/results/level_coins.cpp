/*
 * Credits a won level's coins and handles the reward of the triple offer. Grant stores the new
 * total and decides whether the offer stands; Triple asks for the video, and its reward arrives in
 * OnRewarded, which stores the tripled total before the flight hook shows it. Flight steps change
 * only the shown total, not the inventory, and the flight's end sets the finished flag. Grant must
 * run first, because the later totals build on the coins it records.
 */
#include "game/level_flow/results/level_coins.h"

#include "engine/core/diagnostics/debug.h"
#include "game/level_flow/results/result_services.h"

namespace game {

namespace {
constexpr const char* kTriplePosition = "double_mfzs";
constexpr float kHapticSpacing = 0.1f;

bool IsOppo() {
    IResultAds* ads = ResultServices::Ads();
    return ads != nullptr && ads->Channel() == "oppo";
}
} // namespace

LevelCoins::LevelCoins(std::shared_ptr<InventoryData> inventory, std::string currencyKey, Hooks hooks)
    : inventory_(std::move(inventory)), currencyKey_(std::move(currencyKey)), hooks_(std::move(hooks)) {}

void LevelCoins::Store(int total) {
    if (inventory_ != nullptr) inventory_->SetItemCount(currencyKey_, total);
}

void LevelCoins::SetNextInteractable(bool interactable) {
    nextInteractable_ = interactable;
    if (hooks_.nextInteractable) hooks_.nextInteractable(interactable);
}

std::function<void()> LevelCoins::Weakly(void (LevelCoins::*body)()) {
    // The closure keeps a raw this beside a weak_ptr to alive_, which dies with this object, so a
    // callback arriving late finds it expired and does nothing.
    return [this, alive = std::weak_ptr<char>(alive_), body] {
        if (!alive.expired()) (this->*body)();
    };
}

bool LevelCoins::Grant(int gainedCoins, bool hasTripleButton) {
    gainedCoins_ = gainedCoins;
    IResultAds* ads = ResultServices::Ads();
    if (ads != nullptr) {
        ads->MarkLevelSucceeded();
        if (IsOppo()) ads->OpenPlaqueAd("activity_win", [] {}, true);
        tripleOffered_ = hasTripleButton && ads->IsAdReady(kTriplePosition);
    }
    SetNextInteractable(true);
    // Store sets a total, not a difference, so the held count is read first: 100 held and 40
    // gained store 140. Without an inventory 40 is shown and nothing stored.
    shownCoins_ = (inventory_ != nullptr ? inventory_->GetItemCount(currencyKey_) : 0) + gainedCoins_;
    Store(shownCoins_);
    return tripleOffered_;
}

void LevelCoins::Triple() {
    if (!tripleOffered_) return;
    if (IResultAds* ads = ResultServices::Ads()) ads->OpenAd(kTriplePosition, Weakly(&LevelCoins::OnRewarded));
}

void LevelCoins::OnRewarded() {
    if (!tripleOffered_) return;
    // Cleared before anything else, so a second reward callback or click returns early instead of
    // adding the coins again.
    tripleOffered_ = false;
    IResultAds* ads = ResultServices::Ads();
    if (ads != nullptr) ads->GameInfoTj(1, 0, 1);
    SetNextInteractable(false);
    if (hooks_.tripled) hooks_.tripled();
    const int from = shownCoins_;
    // One share was credited by Grant, so two more make three: 140 shown with 40 gained gives 220.
    const int to = shownCoins_ + 2 * gainedCoins_;
    Store(to);
    if (hooks_.flight) {
        auto step = [this, alive = std::weak_ptr<char>(alive_)](int total) {
            if (!alive.expired()) OnCurrentCoinChanged(total);
        };
        hooks_.flight(from, to, step, Weakly(&LevelCoins::OnAllCoinsCollected));
    } else {
        shownCoins_ = to;
        OnAllCoinsCollected();
    }
    if (ads != nullptr) ads->CloseNativeAd();
    if (hooks_.nextLevel) hooks_.nextLevel();
}

void LevelCoins::OnCurrentCoinChanged(int total) {
    const float now = hooks_.now ? hooks_.now() : 0.0f;
    // The timer starts at -1, so the first step buzzes; steps at 0.00, 0.05 and 0.12 buzz at the
    // first and third. With no clock hook the time stays 0 and only the first step does.
    if (vibrationTimer_ < 0.0f || now - vibrationTimer_ > kHapticSpacing) {
        if (hooks_.haptic) hooks_.haptic();
        vibrationTimer_ = now;
    }
    shownCoins_ = total;
}

void LevelCoins::OnAllCoinsCollected() {
    SetNextInteractable(true);
    finished_ = true;
}

void LevelCoins::NextLevel() { NextLevelClick(hooks_.nextLevel); }

void NextLevelClick(const std::function<void()>& nextLevel) {
    IResultAds* ads = ResultServices::Ads();
    if (ads != nullptr) {
        // The "oppo" channel had its interstitial when the coins were granted.
        if (!IsOppo()) ads->OpenPlaqueAd("game_win", [] {}, true);
        ads->GameInfoTj(1, 0, 0);
        ads->CloseNativeAd();
    }
    if (nextLevel) nextLevel();
}

bool AppReviewCheck::Check(int levelNumber) {
    if (levelNumber != 3 || requested_) return false;
    engine::Debug::Log("App review requested");
    // Set before the service is looked up, so the one request is used up even when no review
    // service is registered.
    requested_ = true;
    if (IAppReview* review = ResultServices::Review()) {
        review->RequestReviewInfoObject();
        review->LaunchReviewFlow();
    }
    return true;
}

} // namespace game
