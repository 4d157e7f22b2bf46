/*
 * Connects eleven ad signals to eleven handlers for as long as the state is entered. Entering
 * prepares the level field, then gives each listener its handler and registers it; exit and
 * destroy unregister them all. Listeners fixes one order that the handler table and the enum
 * share, so a position stands for the same result in all three.
 */
#include "game/services/analytics/ads/ad_event_state.h"

namespace game {

using S = AdEventState;

// Must follow the order of AdEventKind, because Listener(kind) uses the kind as an index into this
// array.
std::array<AdEventListener*, kAdEventKindCount> S::Listeners() {
    return {&interstitialAttempt_, &interstitialClicked_,     &interstitialDisplayed_,   &interstitialHidden_,
            &interstitialFailedToDisplay_, &rewardedAttempt_, &rewardedClicked_,          &rewardedDisplayed_,
            &rewardedHidden_,              &rewardedFailedToDisplay_, &rewardedReceivedReward_};
}

void S::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    // The level field is set up before any listener registers, since a handler may read
    // LevelNumber as soon as a signal arrives.
    levelIndex_.SetOwner(this);
    levelIndex_.Get(VariableBlackboard());
    using Handler = void (S::*)(AdEventArgs);
    // Pairs with Listeners() by position. The handlers are virtual, so a derived class that
    // overrides one gets its own version called through these pointers.
    static constexpr std::array<Handler, kAdEventKindCount> kHandlers{
        &S::OnInterstitialAttempt, &S::OnInterstitialClicked,      &S::OnInterstitialDisplayed,
        &S::OnInterstitialHidden,  &S::OnInterstitialFailedToDisplay, &S::OnRewardedAttempt,
        &S::OnRewardedClicked,     &S::OnRewardedDisplayed,        &S::OnRewardedHidden,
        &S::OnRewardedFailedToDisplay, &S::OnRewardedReceivedReward};
    const auto listeners = Listeners();
    for (size_t i = 0; i < listeners.size(); ++i) {
        // The handler is set before registering, so no signal can reach a listener that still
        // lacks one.
        listeners[i]->onInvoked = kestrun::Action<AdEventArgs>(this, kHandlers[i]);
        listeners[i]->RegisterTry();
    }
}

void S::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    StopListening();
}

void S::StopListening() {
    for (AdEventListener* listener : Listeners()) listener->UnregisterTry();
}

void S::OnDestroy(bool applicationQuitting) {
    // Also covers a destroy that comes without an exit before it.
    StopListening();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void S::Describe(engine::TypeBuilder<S>& t) {
    using engine::FieldAccess;
    t.Base<kestrun::MonoStateComponent>()
        .Field<&S::interstitialAttempt_>("_interstitialAttempt", FieldAccess::Private)
        .Field<&S::interstitialClicked_>("_interstitialClicked", FieldAccess::Private)
        .Field<&S::interstitialDisplayed_>("_interstitialDisplayed", FieldAccess::Private)
        .Field<&S::interstitialHidden_>("_interstitialHidden", FieldAccess::Private)
        .Field<&S::interstitialFailedToDisplay_>("_interstitialFailedToDisplay", FieldAccess::Private)
        .Field<&S::rewardedAttempt_>("_rewardedAttempt", FieldAccess::Private)
        .Field<&S::rewardedClicked_>("_rewardedClicked", FieldAccess::Private)
        .Field<&S::rewardedDisplayed_>("_rewardedDisplayed", FieldAccess::Private)
        .Field<&S::rewardedHidden_>("_rewardedHidden", FieldAccess::Private)
        .Field<&S::rewardedFailedToDisplay_>("_rewardedFailedToDisplay", FieldAccess::Private)
        .Field<&S::rewardedReceivedReward_>("_rewardedReceivedReward", FieldAccess::Private)
        .Field<&S::levelIndex_>("_levelIndex", FieldAccess::Private);
}

} // namespace game
