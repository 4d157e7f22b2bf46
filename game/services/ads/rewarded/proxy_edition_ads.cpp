/*
 * Passes ad requests on to the rewarded-video proxy, looked up afresh on each call because that
 * scene singleton may be gone.
 */
#include "game/services/ads/rewarded/proxy_edition_ads.h"

#include <utility>

#include "game/services/ads/rewarded/rewarded_video_proxy.h"

namespace game {

bool ProxyEditionAds::IsAdReady(const std::string&) {
    ads::RewardedVideoProxy* proxy = ads::RewardedVideoProxy::Instance().get();
    return proxy != nullptr && proxy->IsRvAvailable();
}

void ProxyEditionAds::OpenAd(const std::string& position, std::function<void()> onRewarded) {
    ads::RewardedVideoProxy* proxy = ads::RewardedVideoProxy::Instance().get();
    if (proxy == nullptr) return;
    proxy->ShowRV(
        [onRewarded = std::move(onRewarded)](bool rewarded) {
            // A refusal, failure or early close ends here: the caller is told of a reward and of
            // nothing else.
            if (rewarded && onRewarded) onRewarded();
        },
        position);
}

void ProxyEditionAds::OpenPlaqueAd(const std::string&, std::function<void()> onClosed, bool) {
    if (onClosed) onClosed();
}

} // namespace game
