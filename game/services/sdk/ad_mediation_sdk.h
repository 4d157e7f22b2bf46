#pragma once
// The ad-mediation SDK: loads and shows interstitials and rewarded videos by
// ad unit, and tells what became of each.
//
//   sdk.ShowAd({AdFormat::Rewarded, unit, "RV_Request_Extra_Rope_Endgame", ""},
//              kestrun::Action<AdResult, AdEventArgs>(this, &Handler::OnResult));
//
// Every ShowAd is answered exactly once with FailedToDisplay, or with
// Displayed, then (for a rewarded video watched to its reward)
// ReceivedReward, then Hidden; Clicked may come in between. Callers wait for
// that answer, so an SDK that cannot show answers FailedToDisplay rather
// than nothing. A load answers Loaded or LoadFailed.

#include <string>

#include "framework/foundation/events/action.h"
#include "framework/foundation/events/ad_event_args.h"

namespace game {

enum class AdFormat { Interstitial, Rewarded };

enum class AdResult { Loaded, LoadFailed, Clicked, Displayed, FailedToDisplay, ReceivedReward, Hidden };

using AdResultCallback = kestrun::Action<AdResult, kestrun::AdEventArgs>;

struct AdShowRequest {
    AdFormat format = AdFormat::Rewarded;
    std::string adUnit;
    std::string placement;
    std::string requestTag;
};

class IAdMediationSdk {
public:
    virtual ~IAdMediationSdk() = default;

    virtual bool IsAdReady(AdFormat format, const std::string& adUnit) const = 0;
    virtual void LoadAd(AdFormat format, const std::string& adUnit, AdResultCallback onResult) = 0;
    virtual void ShowAd(const AdShowRequest& request, AdResultCallback onResult) = 0;
};

// Where no mediation SDK is installed: nothing is ready, a load fails and a
// show fails to display, each answered at once.
class NoAdMediationSdk final : public IAdMediationSdk {
public:
    bool IsAdReady(AdFormat, const std::string&) const override { return false; }
    void LoadAd(AdFormat format, const std::string& adUnit, AdResultCallback onResult) override;
    void ShowAd(const AdShowRequest& request, AdResultCallback onResult) override;
};

// The result record of one request: its unit, placement and tag.
kestrun::AdEventArgs AdResultArgsOf(const AdShowRequest& request, int errorCode = 0, std::string network = {});

} // namespace game
