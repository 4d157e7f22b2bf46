#pragma once
// What the extra-rope offers ask of the edition's ad front and analytics,
// neither of which lives on the rope side:
//
//   ExtraRopeAds::Set(&editionFront);               // at start-up
//   if (IExtraRopeAds* ads = ExtraRopeAds::Current()) ads->IsAdReady("upgrade_dj_mfzs");
//
// The start-up side registers one object (tests register a double). Unset,
// no ad is ready, an opened ad never rewards and no event is sent: extra
// rope is never granted for free. The engine reset clears it.

#include <functional>
#include <string>

namespace game {

class IExtraRopeAds {
public:
    virtual ~IExtraRopeAds() = default;
    virtual bool IsAdReady(const std::string& position) = 0;
    // onRewarded runs only when the ad was watched to its reward.
    virtual void OpenAd(const std::string& position, std::function<void()> onRewarded) = 0;
    virtual bool HasInternet() = 0;
    virtual void SendDesignEvent(const std::string& name) = 0;
};

class ExtraRopeAds {
public:
    static void Set(IExtraRopeAds* ads) { ads_ = ads; }
    static IExtraRopeAds* Current() { return ads_; }
    static void Reset() { ads_ = nullptr; }

private:
    static inline IExtraRopeAds* ads_ = nullptr;
};

} // namespace game
