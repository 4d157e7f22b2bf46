#pragma once
// The game's one road to a rewarded video: one request, one answer. A
// scene singleton (put it in the scene that lives the whole run); while it
// exists, the rope side's front (game::RewardedVideoProxy::ShowRV) reaches it.
//
//   {"type": "RewardedVideoProxy", "fields": {"_initializeASAP": true,
//     "InitializedSignal": "flow/events/ApplicationPrepared", "RequestRVSignal": "ads/requests/ShowRewarded",
//     "RVFailedToDisplaySignal": "ads/results/RewardedFailedToDisplay", "RVHiddenSignal": "ads/results/RewardedHidden",
//     "RVReceivedRewardSignal": "ads/results/RewardedReceivedReward",
//     "AdvertisementBlackboardKey": "ads/boards/Ads", "RewardedReadyCVK": "ads/keys/IsRewardedReady"}}
//
// ShowRV raises the rewarded show request and answers once: true when the
// reward came before the video was hidden, false when it failed to display,
// was hidden without reward, or was refused (a request already open, the
// ready variable false, nobody to take the request). The answer runs inside
// the raise of the result, and the request stays open until it returns, so
// a ShowRV made from inside it is refused.

#include <functional>
#include <memory>
#include <string>

#include "framework/blackboards/core/blackboard_key.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/foundation/events/payload_signals.h"
#include "framework/foundation/services/non_persistent_singleton.h"
#include "framework/variables/core/variable.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/rope/aids/rewarded_video_proxy.h"
#include "game/services/ads/ad_payloads.h"

namespace game::ads {

class RewardedVideoProxy final : public kestrun::NonPersistentSingleton<RewardedVideoProxy>, public IRewardedVideos {
public:
    engine::Ref<kestrun::EventSignalContainer<>> InitializedSignal;
    engine::Ref<kestrun::AdRequestSignalContainer> RequestRVSignal;
    engine::Ref<kestrun::AdEventSignalContainer> RVFailedToDisplaySignal;
    engine::Ref<kestrun::AdEventSignalContainer> RVHiddenSignal;
    engine::Ref<kestrun::AdEventSignalContainer> RVReceivedRewardSignal;
    engine::Ref<kestrun::BlackboardKey> AdvertisementBlackboardKey;
    engine::Ref<kestrun::boolCVK> RewardedReadyCVK;

    void ShowRV(std::function<void(bool)> onRvEnded, const std::string& placement) override;
    // The rewarded-ready variable's value (refreshed by whoever provides
    // it); false without that variable.
    bool IsRvAvailable() const;

    bool RvBeingShown() const { return rvBeingShown_; }
    const std::shared_ptr<kestrun::IVariable<bool>>& RewardedReadyVariable() const { return rewardedReadyVariable_; }

    static void Describe(engine::TypeBuilder<RewardedVideoProxy>& t);

protected:
    void OnInitialize() override;
    void OnDestroy(bool applicationQuitting) override;

private:
    void FetchReadyVariable();
    void Listen(bool listen);
    void OnReceivedReward(AdEventArgs args);
    void OnFailedToDisplay(AdEventArgs args);
    void OnHidden(AdEventArgs args);
    // Closes the open request with the outcome, its callback first.
    void End(bool outcome);

    bool rvBeingShown_ = false;
    bool rvSucceed_ = false;
    std::function<void(bool)> onRvEndedAction_;
    std::shared_ptr<kestrun::IVariable<bool>> rewardedReadyVariable_;
    bool listening_ = false;
    bool initializedRegistered_ = false;
};

} // namespace game::ads
