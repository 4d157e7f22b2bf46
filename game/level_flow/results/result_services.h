#pragma once
// What the result screen asks of the ad layer and the platform, neither of
// which exists yet. Each is one small interface that the later layers
// implement and register once at start-up:
//
//   ResultServices::SetAds(&editionAds);           // videos, interstitials, statistics
//   ResultServices::SetReview(&storeReview);       // the app review
//
// Unset, the result screen shows no ad: each question gets a neutral answer
// (no ad ready) and the request is dropped. The coins go to the player
// inventory itself (game/meta/inventory).

#include <functional>
#include <string>

namespace game {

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
    static IResultAds* Ads() { return ads_; }
    static IAppReview* Review() { return review_; }
    static void SetAds(IResultAds* ads) { ads_ = ads; }
    static void SetReview(IAppReview* review) { review_ = review; }
    // Forgets both (the process reset between runs).
    static void Reset() { ads_ = nullptr, review_ = nullptr; }

private:
    static inline IResultAds* ads_ = nullptr;
    static inline IAppReview* review_ = nullptr;
};

} // namespace game
