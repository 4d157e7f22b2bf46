#pragma once
// The video handlers: interstitials and rewarded videos, with the display
// results (displayed, failed to display, hidden) and, for rewarded videos,
// the reward.
//
//   BaseVornInterstitialVideoAdHandler  shows only while _shouldShowInterstitial
//                                       (the interstitial rule's output) is true;
//                                       ready, load and show through its operator
//   VornKitInterstitialVideoAdHandler   the kit's: never ready, its load logs
//                                       "Not implemented!"
//   BaseVornRewardedVideoAdHandler,     ready, load and show through its operator
//   VornKitRewardedAdHandler
//
// A request that passes the gate is always answered: without an operator
// (or, for the kit interstitial, without an implementation) with
// failed-to-display, since whoever asked waits for the answer.

#include "game/services/ads/handlers/base_vorn_ad_handler.h"

namespace game {

class BaseVornVideoAdHandler : public BaseVornAdHandler {
public:
    kestrun::AdEventSignalContainer* FailedToDisplay() const { return failedToDisplay_.get(); }
    kestrun::AdEventSignalContainer* Displayed() const { return displayed_.get(); }
    kestrun::AdEventSignalContainer* Hidden() const { return hidden_.get(); }
    void SetDisplaySignals(kestrun::AdEventSignalContainer* failedToDisplay, kestrun::AdEventSignalContainer* displayed,
                           kestrun::AdEventSignalContainer* hidden);

    static void Describe(engine::TypeBuilder<BaseVornVideoAdHandler>& t);

protected:
    // Through the operator: its ready answer, its load, its show.
    bool OperatorIsReady();
    void OperatorLoad();
    void OperatorShow(const AdRequestArgs& args, const AdAdditionalData* data);
    kestrun::AdEventSignalContainer* ResultSignal(AdResult result) const override;

private:
    bool loadAfterEachHidden_ = false;
    engine::Ref<kestrun::AdEventSignalContainer> failedToDisplay_;
    engine::Ref<kestrun::AdEventSignalContainer> displayed_;
    engine::Ref<kestrun::AdEventSignalContainer> hidden_;
};

class BaseVornInterstitialVideoAdHandler : public BaseVornVideoAdHandler {
public:
    kestrun::VarField<kestrun::boolCVK>& ShouldShowInterstitial() { return shouldShowInterstitial_; }

    static void Describe(engine::TypeBuilder<BaseVornInterstitialVideoAdHandler>& t);

protected:
    bool GetIsReadyFromMax() override { return OperatorIsReady(); }
    void ExecuteLoad() override { OperatorLoad(); }
    bool CheckShouldShow() override { return shouldShowInterstitial_.Value(); }
    void OnRequestShowAd(const AdRequestArgs& args, const AdAdditionalData* data) override { OperatorShow(args, data); }

    void OnActorEnter() override;

private:
    kestrun::VarField<kestrun::boolCVK> shouldShowInterstitial_;
};

class VornKitInterstitialVideoAdHandler final : public BaseVornInterstitialVideoAdHandler {
public:
    static void Describe(engine::TypeBuilder<VornKitInterstitialVideoAdHandler>& t) {
        t.Base<BaseVornInterstitialVideoAdHandler>();
    }

protected:
    bool GetIsReadyFromMax() override { return false; }
    void ExecuteLoad() override;
    void OnRequestShowAd(const AdRequestArgs& args, const AdAdditionalData*) override;
};

class BaseVornRewardedVideoAdHandler : public BaseVornVideoAdHandler {
public:
    kestrun::AdEventSignalContainer* ReceivedReward() const { return receivedReward_.get(); }
    void SetRewardSignal(kestrun::AdEventSignalContainer* signal) { receivedReward_ = signal; }

    static void Describe(engine::TypeBuilder<BaseVornRewardedVideoAdHandler>& t);

protected:
    bool GetIsReadyFromMax() override { return OperatorIsReady(); }
    void ExecuteLoad() override { OperatorLoad(); }
    void OnRequestShowAd(const AdRequestArgs& args, const AdAdditionalData* data) override { OperatorShow(args, data); }
    kestrun::AdEventSignalContainer* ResultSignal(AdResult result) const override;

private:
    engine::Ref<kestrun::AdEventSignalContainer> receivedReward_;
};

class VornKitRewardedAdHandler final : public BaseVornRewardedVideoAdHandler {
public:
    static void Describe(engine::TypeBuilder<VornKitRewardedAdHandler>& t) {
        t.Base<BaseVornRewardedVideoAdHandler>();
    }
};

} // namespace game
