#pragma once
// The four ad analytics senders over AdEventState:
//
//   GAAdEventSenderState             the design-event service: "GA - Sending Ad Event - Show -
//                                    Interstitial - Vorn-Max - level_start", the ad event (Show,
//                                    Interstitial, Vorn-Max, level_start) and the design event
//                                    "AdEvent_Inter:Displayed:level_start:5"; the two hidden
//                                    results send no ad event
//   VornAnalyticsAdEventSenderState  the publisher's SDK ("Vorn - Sending Ad Event - ..."; the
//                                    interstitial attempt logs nothing); failures always go with
//                                    the error type Undefined
//   FireBaseAdEventSenderState       a log line only, and only with internet reachability
//   AdjustAdEventSenderState         a log line for the two displayed results only, with reachability
//
// Their _adSdkName is "Vorn-Max" unless authored. The Firebase and
// attribution senders' event names and tokens are kept but never sent.

#include <string>

#include "game/services/analytics/ads/ad_event_state.h"

namespace game {

class GAAdEventSenderState : public AdEventState {
public:
    static void Describe(engine::TypeBuilder<GAAdEventSenderState>& t);

protected:
    void OnAdEvent(AdEventKind kind, const AdEventArgs& args) override;

private:
    std::string adSdkName_ = "Vorn-Max";
};

class VornAnalyticsAdEventSenderState : public AdEventState {
public:
    static void Describe(engine::TypeBuilder<VornAnalyticsAdEventSenderState>& t);

protected:
    void OnAdEvent(AdEventKind kind, const AdEventArgs& args) override;

private:
    std::string adSdkName_ = "Vorn-Max";
};

class FireBaseAdEventSenderState : public AdEventState {
public:
    static void Describe(engine::TypeBuilder<FireBaseAdEventSenderState>& t);

protected:
    void OnAdEvent(AdEventKind kind, const AdEventArgs& args) override;

private:
    std::string adSdkName_ = "Vorn-Max";
    std::string extraInterstitialEventName_ = "watch_interstitial";
    std::string extraRewardedEventName_ = "watch_rewarded_3";
    std::string note_;
};

class AdjustAdEventSenderState : public AdEventState {
public:
    static void Describe(engine::TypeBuilder<AdjustAdEventSenderState>& t);

protected:
    void OnAdEvent(AdEventKind kind, const AdEventArgs& args) override;

private:
    std::string adSdkName_ = "Vorn-Max";
    // From the build's configuration; never logged or sent.
    std::string iOSInterstitialDisplayedToken_;
    std::string iOSRewardedDisplayedToken_;
    std::string androidInterstitialDisplayedToken_;
    std::string androidRewardedDisplayedToken_;
    std::string interstitialEventName_ = "watch_interstitial";
    std::string rewardedEventName_ = "watch_rewarded_3";
    std::string note_;
};

} // namespace game
