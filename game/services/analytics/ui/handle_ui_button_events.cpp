/*
 * Waits for the click signal and, on each raise, combines the shared click variable with the level
 * index into one design event. The variable is read at the moment of the raise, so the button side
 * has to write it first. The signal actually registered with is kept in listened_, so
 * unregistering does not depend on EventSignal still naming the same one.
 */
#include "game/services/analytics/ui/handle_ui_button_events.h"

#include "game/services/analytics/analytics_front.h"

namespace game {

using H = HandleUIButtonEvents;

void H::OnApplicationPrepare(bool wasPrepared) {
    ZidazizApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    uiButtonClickEventData.SetOwner(this);
    LevelIndexVariable.SetOwner(this);
    uiButtonClickEventData.Get(nullptr);
    LevelIndexVariable.Get(nullptr);
    // A replayed prepare listens once, not twice.
    StopListening();
    if ((listened_ = EventSignal)) listened_->Register(kestrun::Action<>(this, &H::OnClicked));
}

void H::OnClicked() {
    if (!InternetReachable()) return;
    // The index counts from zero and the reported level from one.
    if (IAnalyticsSdk* ga = DesignAnalytics())
        ga->NewDesignEvent(uiButtonClickEventData.Value().GetEventName(LevelIndexVariable.Value() + 1));
}

void H::StopListening() {
    if (auto* signal = listened_.get()) signal->Unregister(kestrun::Action<>(this, &H::OnClicked));
    listened_ = nullptr;
}

void H::OnValidDestroy() {
    ZidazizApplicationBehaviour::OnValidDestroy();
    StopListening();
}

void H::Describe(engine::TypeBuilder<H>& t) {
    t.Base<kestrun::ZidazizApplicationBehaviour>()
        .Field<&H::uiButtonClickEventData>("uiButtonClickEventData")
        .Field<&H::EventSignal>("EventSignal")
        .Field<&H::LevelIndexVariable>("LevelIndexVariable");
}

} // namespace game
