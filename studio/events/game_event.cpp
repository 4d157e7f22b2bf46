#include "studio/events/game_event.h"

#include <algorithm>
#include <string>

#include "engine/core/diagnostics/debug.h"
#include "studio/events/game_event_listener.h"

namespace velmor {

void GameEvent::Raise(const engine::Boxed& payload) {
    if (DebugLog) engine::Debug::Log("Event fired : " + name(), this);
    // A snapshot: a response may enable or disable listeners of this event.
    const std::vector<engine::Ref<GameEventListener>> listeners = listeners_;
    for (const engine::Ref<GameEventListener>& listener : listeners)
        if (GameEventListener* live = listener.get()) live->OnEventRaised(this, payload);
    instantListeners_.Invoke(payload);
}

void GameEvent::RegisterListener(GameEventListener* listener) {
    if (listener == nullptr) return;
    if (std::find(listeners_.begin(), listeners_.end(), engine::Ref<GameEventListener>(listener)) != listeners_.end())
        return;
    listeners_.emplace_back(listener);
}

void GameEvent::UnregisterListener(GameEventListener* listener) {
    auto found = std::find(listeners_.begin(), listeners_.end(), engine::Ref<GameEventListener>(listener));
    if (found != listeners_.end()) listeners_.erase(found);
}

void GameEvent::Describe(engine::TypeBuilder<GameEvent>& t) {
    t.Base<engine::DataAsset>().Field<&GameEvent::DebugLog>("DebugLog");
}

void GameEventSt::Describe(engine::TypeBuilder<GameEventSt>& t) {
    t.Field<&GameEventSt::Event>("Event").Field<&GameEventSt::Response>("Response");
}

void GameEventListener::OnEnable() {
    for (size_t i = 0; i < gameEvents.size(); ++i) {
        if (GameEvent* event = gameEvents[i].Event.get()) {
            event->RegisterListener(this);
        } else {
            engine::Debug::LogError("GameEventListener: pair " + std::to_string(i) + " has no event", this);
        }
    }
}

void GameEventListener::OnDisable() {
    for (GameEventSt& pair : gameEvents)
        if (GameEvent* event = pair.Event.get()) event->UnregisterListener(this);
}

void GameEventListener::OnEventRaised(GameEvent* raised, const engine::Boxed& payload) {
    // In place: a copy of an engine event keeps only its authored calls, and
    // the run-time listeners added to a pair's response must hear the raise.
    // By index, so that a response that disables listeners does not disturb the walk.
    for (size_t i = 0; i < gameEvents.size(); ++i) {
        if (gameEvents[i].Event.get() != raised) continue;
        gameEvents[i].Response.Invoke(payload);
    }
}

void GameEventListener::Describe(engine::TypeBuilder<GameEventListener>& t) {
    t.Base<engine::Component>().Field<&GameEventListener::gameEvents>("gameEvents");
}

} // namespace velmor
