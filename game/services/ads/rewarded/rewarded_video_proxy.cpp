/*
 * Carries one rewarded-video request at a time from ShowRV to its callback. ShowRV refuses what
 * can't be served, then stores the callback, subscribes to the three result signals and raises the
 * request. The result handlers settle the outcome and close through End, which unsubscribes and
 * answers. rvBeingShown_ spans all of this and blocks a second request. Destroying the proxy
 * closes an open request with false, except at quit.
 */
#include "game/services/ads/rewarded/rewarded_video_proxy.h"

#include <utility>

#include "engine/core/diagnostics/debug.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"

namespace game::ads {

using Proxy = RewardedVideoProxy;

void Proxy::OnInitialize() {
    // A second proxy is removed once this returns.
    if (Instance().get() != this) return;
    if (kestrun::EventSignalContainer<>* signal = InitializedSignal.get()) {
        signal->Register(kestrun::Action<>(this, &Proxy::FetchReadyVariable));
        // Remembered so that OnDestroy unregisters only if this registration took place; a second
        // proxy leaves above without one.
        initializedRegistered_ = true;
    }
    // The blackboard may be up before the proxy: its signal has been raised already.
    FetchReadyVariable();
    ::game::RewardedVideoProxy::Set(this);
}

void Proxy::FetchReadyVariable() {
    // Leaving here keeps any variable fetched earlier, so a repeated call can't lose it.
    if (!RewardedReadyCVK || kestrun::GlobalBlackboardKeeper::Get(AdvertisementBlackboardKey.get()) == nullptr) return;
    rewardedReadyVariable_ = RewardedReadyCVK->GetGlobal(AdvertisementBlackboardKey.get());
}

// Without the variable this says false while ShowRV would still try, so the two differ until the
// fetch succeeds.
bool Proxy::IsRvAvailable() const { return rewardedReadyVariable_ != nullptr && rewardedReadyVariable_->Request(); }

void Proxy::ShowRV(std::function<void(bool)> onRvEnded, const std::string& placement) {
    if (!onRvEnded) {
        engine::Debug::LogError("RewardedVideoProxy: \"" + placement + "\" asks for a video without a callback; refused.",
                                this);
        return;
    }
    // Only the new caller is answered; the open request keeps its own callback and outcome.
    if (rvBeingShown_) {
        onRvEnded(false);
        return;
    }
    // An absent ready variable counts as ready here.
    if (rewardedReadyVariable_ != nullptr && !rewardedReadyVariable_->Request()) {
        onRvEnded(false);
        return;
    }
    kestrun::AdRequestSignalContainer* request = RequestRVSignal.get();
    // With nobody subscribed no result would ever arrive, and rvBeingShown_ would stay true and
    // refuse every later request.
    if (request == nullptr || !request->signal()->onRaised.HasSubscribers()) {
        engine::Debug::LogWarning("RewardedVideoProxy: no rewarded-video handler takes requests; \"" + placement +
                                      "\" is answered without a video.",
                                  this);
        onRvEnded(false);
        return;
    }
    // All state and listeners are in place before the raise, because a handler may raise a result
    // inside it; End then runs before Raise returns.
    onRvEndedAction_ = std::move(onRvEnded);
    rvBeingShown_ = true;
    rvSucceed_ = false;
    Listen(true);
    AdRequestArgs args;
    args.Placement = placement;
    request->Raise(args);
}

void Proxy::Listen(bool listen) {
    // Makes repeated calls harmless: End and OnDestroy both stop listening, and a second pass must
    // not unregister again.
    if (listen == listening_) return;
    listening_ = listen;
    using Result = kestrun::Action<AdEventArgs>;
    // The signal fields are read again when unregistering, so they must not be swapped while a
    // request is open.
    const std::pair<kestrun::AdEventSignalContainer*, Result> results[] = {
        {RVFailedToDisplaySignal.get(), Result(this, &Proxy::OnFailedToDisplay)},
        {RVHiddenSignal.get(), Result(this, &Proxy::OnHidden)},
        {RVReceivedRewardSignal.get(), Result(this, &Proxy::OnReceivedReward)},
    };
    for (const auto& [signal, result] : results) {
        if (signal == nullptr) continue;
        if (listen) signal->Register(result);
        else signal->Unregister(result);
    }
}

// Only notes the reward; the answer waits for the hidden signal. Reward then hidden gives true,
// hidden alone gives false.
void Proxy::OnReceivedReward(AdEventArgs) { rvSucceed_ = true; }

void Proxy::OnFailedToDisplay(AdEventArgs) {
    rvSucceed_ = false;
    End(false);
}

void Proxy::OnHidden(AdEventArgs) { End(rvSucceed_); }

void Proxy::End(bool outcome) {
    // Stops listening before the callback runs, so a further result can't close the same request
    // twice.
    Listen(false);
    // Moved to a local so the member is already empty during the call: an End nested inside the
    // callback finds nothing to answer.
    std::function<void(bool)> callback = std::move(onRvEndedAction_);
    onRvEndedAction_ = nullptr;
    if (callback) callback(outcome);
    rvBeingShown_ = false;
}

void Proxy::OnDestroy(bool applicationQuitting) {
    NonPersistentSingleton::OnDestroy(applicationQuitting);
    // The requester was promised one answer; the video goes with the scene.
    // At quit nobody is left to hear it.
    if (rvBeingShown_ && !applicationQuitting) End(false);
    // Needed when End was skipped at quit; after End it does nothing.
    Listen(false);
    if (initializedRegistered_) {
        if (kestrun::EventSignalContainer<>* signal = InitializedSignal.get())
            signal->Unregister(kestrun::Action<>(this, &Proxy::FetchReadyVariable));
        initializedRegistered_ = false;
    }
    // Clears the front only if it still points here, so removing a second proxy doesn't cut off
    // the first.
    if (::game::RewardedVideoProxy::Current() == this) ::game::RewardedVideoProxy::Set(nullptr);
}

void Proxy::Describe(engine::TypeBuilder<Proxy>& t) {
    t.Base<kestrun::NonPersistentSingleton<Proxy>>()
        .Field<&Proxy::InitializedSignal>("InitializedSignal")
        .Field<&Proxy::RequestRVSignal>("RequestRVSignal")
        .Field<&Proxy::RVFailedToDisplaySignal>("RVFailedToDisplaySignal")
        .Field<&Proxy::RVHiddenSignal>("RVHiddenSignal")
        .Field<&Proxy::RVReceivedRewardSignal>("RVReceivedRewardSignal")
        .Field<&Proxy::AdvertisementBlackboardKey>("AdvertisementBlackboardKey")
        .Field<&Proxy::RewardedReadyCVK>("RewardedReadyCVK")
        .RuntimeField<&Proxy::rvBeingShown_>("rvBeingShown")
        .RuntimeField<&Proxy::rvSucceed_>("rvSucceed");
}

} // namespace game::ads
