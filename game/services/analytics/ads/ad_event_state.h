#pragma once
// The base of the ad analytics senders: a state that, while entered, hears
// the eleven ad result signals (five interstitial, six rewarded-video) and
// calls one handler per signal. The handlers are empty here; each passes
// to OnAdEvent with its kind, which the senders fill in.
//
//   {"type": "GAAdEventSenderState", "fields": {
//     "_interstitialAttempt": {"_event": "ads/results/InterstitialAttempt"}, ...,
//     "_rewardedReceivedReward": {"_event": "ads/results/RewardedReceivedReward"},
//     "_levelIndex": {"Key": "flow/keys/CurrentLevelIndex", "Options": "Global", "BlackboardKey": "flow/boards/Main"}}}
//
// The level number reported with every event is LevelIndex + 1. A missing
// signal asset is logged by its listener and skipped.

#include <array>

#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/events/event_signal_listener.h"
#include "framework/foundation/events/payload_signals.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/services/ads/ad_payloads.h"

namespace game {

using AdEventListener =
    kestrun::EventSignalListener<AdEventArgs, kestrun::AdEventSignal, kestrun::AdEventSignalContainer>;

// The eleven results, in the order of the state's fields.
enum class AdEventKind {
    InterstitialAttempt,
    InterstitialClicked,
    InterstitialDisplayed,
    InterstitialHidden,
    InterstitialFailedToDisplay,
    RewardedAttempt,
    RewardedClicked,
    RewardedDisplayed,
    RewardedHidden,
    RewardedFailedToDisplay,
    RewardedReceivedReward,
};
inline constexpr int kAdEventKindCount = 11;

class AdEventState : public kestrun::MonoStateComponent {
public:
    int LevelIndex() const { return levelIndex_.Value(); }
    // LevelIndex + 1, the number every event reports.
    int LevelNumber() const { return LevelIndex() + 1; }

    AdEventListener& Listener(AdEventKind kind) { return *Listeners()[static_cast<size_t>(kind)]; }
    kestrun::VarField<kestrun::intCVK>& LevelIndexField() { return levelIndex_; }

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<AdEventState>& t);

protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

    virtual void OnInterstitialAttempt(AdEventArgs args) { OnAdEvent(AdEventKind::InterstitialAttempt, args); }
    virtual void OnInterstitialClicked(AdEventArgs args) { OnAdEvent(AdEventKind::InterstitialClicked, args); }
    virtual void OnInterstitialDisplayed(AdEventArgs args) { OnAdEvent(AdEventKind::InterstitialDisplayed, args); }
    virtual void OnInterstitialHidden(AdEventArgs args) { OnAdEvent(AdEventKind::InterstitialHidden, args); }
    virtual void OnInterstitialFailedToDisplay(AdEventArgs args) {
        OnAdEvent(AdEventKind::InterstitialFailedToDisplay, args);
    }
    virtual void OnRewardedAttempt(AdEventArgs args) { OnAdEvent(AdEventKind::RewardedAttempt, args); }
    virtual void OnRewardedClicked(AdEventArgs args) { OnAdEvent(AdEventKind::RewardedClicked, args); }
    virtual void OnRewardedDisplayed(AdEventArgs args) { OnAdEvent(AdEventKind::RewardedDisplayed, args); }
    virtual void OnRewardedHidden(AdEventArgs args) { OnAdEvent(AdEventKind::RewardedHidden, args); }
    virtual void OnRewardedFailedToDisplay(AdEventArgs args) { OnAdEvent(AdEventKind::RewardedFailedToDisplay, args); }
    virtual void OnRewardedReceivedReward(AdEventArgs args) { OnAdEvent(AdEventKind::RewardedReceivedReward, args); }

    // What a sender does with one result; nothing here.
    virtual void OnAdEvent(AdEventKind kind, const AdEventArgs& args) {
        (void)kind;
        (void)args;
    }

private:
    std::array<AdEventListener*, kAdEventKindCount> Listeners();
    void StopListening();

    AdEventListener interstitialAttempt_;
    AdEventListener interstitialClicked_;
    AdEventListener interstitialDisplayed_;
    AdEventListener interstitialHidden_;
    AdEventListener interstitialFailedToDisplay_;
    AdEventListener rewardedAttempt_;
    AdEventListener rewardedClicked_;
    AdEventListener rewardedDisplayed_;
    AdEventListener rewardedHidden_;
    AdEventListener rewardedFailedToDisplay_;
    AdEventListener rewardedReceivedReward_;
    kestrun::VarField<kestrun::intCVK> levelIndex_;
};

} // namespace game
