/*
 * Turns game-mode greets into interstitial show requests while the state is entered. Enter binds
 * the first-ad flag and registers the greet listener; exit and destruction unregister it. Greet
 * and end share one path, which logs and raises freshly built arguments, while the delayed path
 * raises whatever arguments its caller supplied.
 */
#include "game/services/ads/rules/interstitial_default_placements_state.h"

#include "engine/core/diagnostics/debug.h"
#include "game/services/ads/ad_placements.h"

namespace game {

using Placements = InterstitialDefaultPlacementsState;

namespace {
constexpr const char* kLogPrefix = "KESTRUN-MAX DEFAULT PLACEMENTS : ";
constexpr float kRequestDelay = 0.2f;
} // namespace

void Placements::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    isFirstAdInSession_.Get(VariableBlackboard());
    // The handler is set before registering, so the first raise already finds it, and the flag it
    // reads is bound above.
    gameModeGreet_.onInvoked = kestrun::Action<>(this, &Placements::OnGameModeGreet);
    gameModeGreet_.Register();
}

void Placements::OnActorExit() {
    MonoStateComponent::OnActorExit();
    gameModeGreet_.Unregister();
}

void Placements::OnDestroy(bool applicationQuitting) {
    // Covers destruction without an exit before it.
    gameModeGreet_.Unregister();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

// The flag is set when interstitials become possible; nothing else cleared
// it, so no greet ever asked for one. The first greet after it clears it.
void Placements::OnGameModeGreet() {
    // With the flag true, greet 1 clears it and asks for nothing, greets 2 and 3 each request, and
    // so on until the flag is set again.
    if (isFirstAdInSession_.Value()) {
        isFirstAdInSession_.SetValue(false);
        engine::Debug::Log(std::string(kLogPrefix) + "First greet of the session, no interstitial", this);
        return;
    }
    Request("Greet");
}

// The word reaches only the log; the raised arguments, placement included, are those of a greet.
void Placements::OnGameModeEnd() { Request("End"); }

void Placements::Request(const char* phase) {
    std::string line = std::string(kLogPrefix) + "Requesting Interstitial on Game Mode " + phase;
    if (overrideAdUnit_) line += " - Overriding Ad Unit = " + LevelStartRequest().OverridingAdUnitID;
    engine::Debug::Log(line, this);
    // Without a signal the line above is still logged, but nothing is raised.
    if (kestrun::AdRequestSignalContainer* request = interstitialRequest_.get()) request->Raise(LevelStartRequest());
}

AdRequestArgs Placements::LevelStartRequest() const {
    AdRequestArgs args;
    args.OverrideAdUnit = overrideAdUnit_;
    // The ID is filled in whenever a key is set, even with the override off; without a key it is
    // empty.
    args.OverridingAdUnitID = adUnitKey_ ? adUnitKey_->ID() : std::string();
    args.Placement = ad_placements::kLevelStart;
    return args;
}

void Placements::DelayedRequest(AdRequestArgs args) { StartRoutine(RaiseLater(std::move(args))); }

// Takes its arguments by value so the coroutine owns them across the wait; a reference could
// outlive the caller's object.
engine::Routine Placements::RaiseLater(AdRequestArgs args) {
    co_await engine::WaitForSeconds(kRequestDelay);
    // The signal is read after the wait, so one set in the meantime is the one raised.
    if (kestrun::AdRequestSignalContainer* request = interstitialRequest_.get()) request->Raise(args);
}

void Placements::SetAdUnitOverride(kestrun::GenericKey* unit, bool overrideAdUnit) {
    adUnitKey_ = unit;
    overrideAdUnit_ = overrideAdUnit;
}

void Placements::Describe(engine::TypeBuilder<Placements>& t) {
    using engine::FieldAccess;
    t.Base<kestrun::MonoStateComponent>()
        .Field<&Placements::gameModeEnd_>("gameModeEnd")
        .Field<&Placements::gameModeGreet_>("gameModeGreet")
        .Field<&Placements::isFirstAdInSession_>("_isFirstAdInSession", FieldAccess::Private)
        .Field<&Placements::adUnitKey_>("_adUnitKey", FieldAccess::Private)
        .Field<&Placements::interstitialRequest_>("interstitialRequest")
        .Field<&Placements::overrideAdUnit_>("_overrideAdUnit", FieldAccess::Private);
}

} // namespace game
