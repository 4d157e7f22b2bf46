#pragma once
// The edition's ad front as the level flow and the rope offers ask for it
// (the fail panel's offers, the skip-level and extra-rope videos, the
// result screen's triple coins), answered by the ad layer until the
// edition layer is built:
//
//   ProxyEditionAds front;
//   ResultServices::SetAds(&front);
//   ExtraRopeAds::Set(&front);
//
// An ad position is ready when the rewarded-video proxy says a video is;
// opening one asks the proxy for a video at that placement and rewards only
// when it was watched to its reward. No interstitial is shown (none may be
// until the interstitial rules exist): its closing callback runs at once.
// There is no edition channel and no statistics; the device is taken to be
// offline, so no analytics event is sent.

#include <functional>
#include <string>

#include "game/level_flow/results/result_services.h"
#include "game/rope/extra_rope/extra_rope_ads.h"

namespace game {

class ProxyEditionAds final : public IResultAds, public IExtraRopeAds {
public:
    std::string Channel() const override { return {}; }
    void MarkLevelSucceeded() override {}
    bool IsAdReady(const std::string& position) override;
    void OpenAd(const std::string& position, std::function<void()> onRewarded) override;
    void OpenPlaqueAd(const std::string& position, std::function<void()> onClosed, bool stageControl) override;
    void GameInfoTj(int, int, int) override {}
    void OpenNativeAd() override {}
    void CloseNativeAd() override {}

    bool HasInternet() override { return false; }
    void SendDesignEvent(const std::string&) override {}
};

} // namespace game
