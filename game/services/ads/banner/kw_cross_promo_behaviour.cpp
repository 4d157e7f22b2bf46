/*
 * Runs one show-and-hide cycle of the cross-promotion per game-mode start. The start drops old
 * listeners, reads the level and then either hides or arms the show, directly or through a delay
 * routine. Drawing or opening the market hides it again, and each of those listeners removes
 * itself once it has fired. The subscribed references record which objects were really registered
 * on, so removal stays correct after SetSignals changes the configured ones.
 */
#include "game/services/ads/banner/kw_cross_promo_behaviour.h"

#include "engine/core/diagnostics/debug.h"
#include "game/services/ads/ad_placements.h"

namespace game {

using CrossPromo = KWCrossPromoBehaviour;

CrossPromo::KWCrossPromoBehaviour() {
    requestArgs_.Placement = ad_placements::kCrossPromo;
    requestArgs_.RequestTag = ad_placements::kCrossPromo;
}

// Decided anew at every start: a component that lives across levels and
// met a level below the minimum shows the cross-promotion once the
// player reaches it.
void CrossPromo::OnGameModeStart(bool wasRunning) {
    ZidazizGameModeBehaviour::OnGameModeStart(wasRunning);
    // A start that follows another without a draw or a market opening in between would otherwise
    // register the same handlers twice.
    StopListening();
    // The assignment inside the condition is intended: it remembers the signal and tests it for
    // null in one step. This listener is attached whether or not the level qualifies.
    if ((marketSubscribed_ = marketOpenedSignal_))
        marketSubscribed_->Register(kestrun::Action<>(this, &CrossPromo::OnMarketOpened));
    level_.SetOwner(this);
    level_.Get(nullptr);
    const int level = level_.Value();
    // With the default minimum of 4, level 3 gives false and level 4 gives true; with isActive_
    // off no level qualifies.
    activeThisLevel_ = isActive_ && level >= crossPromoMinLevel_;
    engine::Debug::Log("lvl : " + std::to_string(level), this);
    // The hide request goes out even if nothing is up, which clears a promotion left from an
    // earlier level.
    if (!activeThisLevel_) return Hide();
    // Attached before the activation below, so a draw that begins during the delay is already
    // heard and can cancel the show.
    if ((drawSubscribed_ = drawStartedEvent_)) drawSubscribed_->AddInstantListener(this, &CrossPromo::OnDrawStarted);
    // A delay of exactly 0 raises the show request inside this call; other values go through the
    // routine.
    if (activationDelay_ != 0.0f) SmallDelayedActivation();
    else Activation();
}

void CrossPromo::SmallDelayedActivation() {
    // Stopping the pending routine first means two calls within the delay lead to one show, timed
    // from the second call.
    if (routine_.IsRunning()) StopRoutine(routine_);
    routine_ = StartRoutine(DelayedActivation());
}

engine::Routine CrossPromo::DelayedActivation() {
    co_await engine::WaitForSeconds(activationDelay_);
    Activation();
}

void CrossPromo::Activation() {
    // Logged before the request is looked at, so the line appears even when no show request is
    // assigned.
    engine::Debug::Log("cross promo active", this);
    if (kestrun::AdRequestSignalContainer* show = showCrossPromo_.get()) show->Raise(requestArgs_);
}

void CrossPromo::OnDrawStarted(engine::Boxed) {
    // The pending show has to be stopped before hiding; otherwise the delayed Activation would
    // bring the promotion up while the player draws.
    if (routine_.IsRunning()) StopRoutine(routine_);
    if (velmor::GameEvent* event = drawSubscribed_.get()) event->RemoveInstantListener(this, &CrossPromo::OnDrawStarted);
    // Cleared after the removal so that StopListening does not remove the same listener again.
    drawSubscribed_ = nullptr;
    Hide();
}

void CrossPromo::OnMarketOpened() {
    Hide();
    if (kestrun::EventSignalContainer<>* signal = marketSubscribed_.get())
        signal->Unregister(kestrun::Action<>(this, &CrossPromo::OnMarketOpened));
    // From here until the next game-mode start, further market openings raise nothing from this
    // component.
    marketSubscribed_ = nullptr;
}

void CrossPromo::Hide() {
    if (kestrun::AdRequestSignalContainer* hide = hideCrossPromo_.get()) hide->Raise(requestArgs_);
}

void CrossPromo::StopListening() {
    // Works on the remembered references and then nulls them, so calling it repeatedly, or before
    // any start, does nothing.
    if (velmor::GameEvent* event = drawSubscribed_.get()) event->RemoveInstantListener(this, &CrossPromo::OnDrawStarted);
    if (kestrun::EventSignalContainer<>* signal = marketSubscribed_.get())
        signal->Unregister(kestrun::Action<>(this, &CrossPromo::OnMarketOpened));
    drawSubscribed_ = nullptr;
    marketSubscribed_ = nullptr;
}

void CrossPromo::OnDestroy(bool applicationQuitting) {
    StopListening();
    ZidazizGameModeBehaviour::OnDestroy(applicationQuitting);
}

void CrossPromo::SetSignals(kestrun::EventSignalContainer<>* marketOpened, velmor::GameEvent* drawStarted) {
    // New signals take effect at the next OnGameModeStart; the current subscriptions stay on the
    // old objects until they are removed.
    marketOpenedSignal_ = marketOpened;
    drawStartedEvent_ = drawStarted;
}

void CrossPromo::SetRequests(kestrun::AdRequestSignalContainer* show, kestrun::AdRequestSignalContainer* hide) {
    showCrossPromo_ = show;
    hideCrossPromo_ = hide;
}

void CrossPromo::SetActivation(bool isActive, float delay, int minLevel) {
    // The switch and the minimum level are evaluated at a game-mode start, so a change made in
    // mid-level does not show or hide anything by itself.
    isActive_ = isActive;
    activationDelay_ = delay;
    crossPromoMinLevel_ = minLevel;
}

void CrossPromo::Describe(engine::TypeBuilder<CrossPromo>& t) {
    using engine::FieldAccess;
    t.Base<kestrun::ZidazizGameModeBehaviour>()
        .Field<&CrossPromo::level_>("_level", FieldAccess::Private)
        .Field<&CrossPromo::marketOpenedSignal_>("_marketOpenedSignal", FieldAccess::Private)
        .Field<&CrossPromo::showCrossPromo_>("_showCrossPromo", FieldAccess::Private)
        .Field<&CrossPromo::hideCrossPromo_>("_hideCrossPromo", FieldAccess::Private)
        .Field<&CrossPromo::crossPromoRectangle_>("_crossPromoRectangle", FieldAccess::Private)
        .Field<&CrossPromo::isActive_>("_isActive", FieldAccess::Private)
        .Field<&CrossPromo::activationDelay_>("_activationDelay", FieldAccess::Private)
        .Field<&CrossPromo::drawStartedEvent_>("_drawStartedEvent", FieldAccess::Private)
        .Field<&CrossPromo::crossPromoMinLevel_>("_crossPromoMinLevel", FieldAccess::Private)
        .Field<&CrossPromo::requestArgs_>("_requestArgs", FieldAccess::Private);
}

} // namespace game
