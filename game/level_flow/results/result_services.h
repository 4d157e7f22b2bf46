#pragma once
// What the result screen asks of the inventory, the ad layer and the
// platform, none of which exists yet. Each is one small interface that the
// later layers implement and register once at start-up:
//
//   ResultServices::SetWallet(&inventoryWallet);   // coins credited
//   ResultServices::SetAds(&editionAds);           // videos, interstitials, statistics
//   ResultServices::SetReview(&storeReview);       // the app review
//
// Unset, the result screen credits nothing and shows no ad: each question
// gets a neutral answer (0 coins, no ad ready) and the request is dropped.

#include <functional>
#include <string>

namespace game {

// The player's inventory seen as counts by item-key text (coins among them).
class ICoinWallet {
public:
    virtual ~ICoinWallet() = default;
    virtual int GetItemCount(const std::string& itemKey) const = 0;
    virtual void SetItemCount(const std::string& itemKey, int count) = 0;
};

// The edition's ad and statistics front, as the result screen uses it.
class IResultAds {
public:
    virtual ~IResultAds() = default;
    // The distribution channel ("oppo", "huawei", ...).
    virtual std::string Channel() const = 0;
    // The edition's game state becomes SUCCESS.
    virtual void MarkLevelSucceeded() = 0;
    virtual bool IsAdReady(const std::string& position) = 0;
    // A rewarded video; onRewarded runs only when it was watched to the reward.
    virtual void OpenAd(const std::string& position, std::function<void()> onRewarded) = 0;
    // An interstitial; onClosed runs when it closes or is not shown.
    virtual void OpenPlaqueAd(const std::string& position, std::function<void()> onClosed, bool stageControl) = 0;
    virtual void GameInfoTj(int result, int again, int doubled) = 0;
    virtual void OpenNativeAd() = 0;
    virtual void CloseNativeAd() = 0;
};

// The platform's in-app review flow.
class IAppReview {
public:
    virtual ~IAppReview() = default;
    virtual void RequestReviewInfoObject() = 0;
    virtual void LaunchReviewFlow() = 0;
};

class ResultServices {
public:
    static ICoinWallet* Wallet() { return wallet_; }
    static IResultAds* Ads() { return ads_; }
    static IAppReview* Review() { return review_; }
    static void SetWallet(ICoinWallet* wallet) { wallet_ = wallet; }
    static void SetAds(IResultAds* ads) { ads_ = ads; }
    static void SetReview(IAppReview* review) { review_ = review; }
    // Forgets all three (the process reset between runs).
    static void Reset() { wallet_ = nullptr, ads_ = nullptr, review_ = nullptr; }

private:
    static inline ICoinWallet* wallet_ = nullptr;
    static inline IResultAds* ads_ = nullptr;
    static inline IAppReview* review_ = nullptr;
};

} // namespace game
