/*
 * Reports a map visit as design events while the state is entered. Entering sends the opening and
 * the current level, then subscribes to the level variable so that later changes send their own
 * event; leaving unsubscribes and sends the closing. The followed variable is kept between these
 * steps and is null when nothing is subscribed.
 */
#include "game/services/analytics/level/map_event_handle_state.h"

#include <string>

#include "game/services/analytics/analytics_front.h"

namespace game {

using S = MapEventHandleState;

namespace {

void Design(const std::string& event) {
    if (IAnalyticsSdk* ga = DesignAnalytics()) ga->NewDesignEvent(event);
}

} // namespace

void S::OnGetVariablesFromActor() {
    MonoStateComponent::OnGetVariablesFromActor();
    mapPlayerCurrentLevelData.SetOwner(this);
    mapPlayerCurrentLevelData.Get(VariableBlackboard());
}

void S::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    // Entered by a main that is no actor, a global field is still found.
    if (!mapPlayerCurrentLevelData.Variable() && mapPlayerCurrentLevelData.IsGlobal()) {
        mapPlayerCurrentLevelData.SetOwner(this);
        mapPlayerCurrentLevelData.Get(nullptr);
    }
    Design("Map_Opened");
    // Calls the change handler by hand, since the subscription made below only reports later
    // changes.
    OnMapLevelChanged(mapPlayerCurrentLevelData.Value());
    // Entering again without an exit must not leave two subscriptions, which would send each
    // change twice.
    StopListening();
    if ((followed_ = mapPlayerCurrentLevelData.Variable()))
        followed_->onVariableValueChanged() += kestrun::Action<int>(this, &S::OnMapLevelChanged);
}

void S::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    StopListening();
    Design("Map_Closed");
}

// Level index 0 is sent as "Map_PinConnectedTo_1".
void S::OnMapLevelChanged(int level) { Design("Map_PinConnectedTo_" + std::to_string(level + 1)); }

void S::StopListening() {
    if (followed_) followed_->onVariableValueChanged() -= kestrun::Action<int>(this, &S::OnMapLevelChanged);
    followed_ = nullptr;
}

void S::OnDestroy(bool applicationQuitting) {
    // Destruction ends the subscription, as the callback points at this object, but sends no
    // "Map_Closed" itself.
    StopListening();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void S::Describe(engine::TypeBuilder<S>& t) {
    t.Base<kestrun::MonoStateComponent>()
        .Field<&S::mapPlayerCurrentLevelData>("mapPlayerCurrentLevelData")
        .Field<&S::mapData>("mapData");
}

} // namespace game
