/*
 * Builds a name-to-event lookup from the authored list when the manager awakes, then answers name
 * queries from it. The monitor works apart from that lookup: it pairs each watched event with a
 * pointer to that event's own listener list and rebuilds the pairs on every update, so a viewer
 * sees current registrations without a copy. Lookups find only what Awake has inserted, so they
 * have to come after it.
 */
#include "studio/events/game_events_manager.h"

#include <algorithm>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/diagnostics/errors.h"
#include "engine/core/scene/scene_object.h"
#include "studio/events/game_event_listener.h"

namespace velmor {

void GameEventsManager::Awake() {
    if (!instance_) {
        instance_ = this;
    } else {
        engine::Object::Destroy(this);
    }
    engine::Object::DontDestroyOnLoad(sceneObject());
    for (size_t i = 0; i < Events.size(); ++i) {
        GameEvent* event = Events[i].get();
        // The key is read from the event itself, so an empty slot is reported by its index and
        // skipped.
        if (event == nullptr) {
            engine::Debug::LogError("GameEventsManager: Events[" + std::to_string(i) + "] is empty", this);
            continue;
        }
        // A second event of the same name is refused; the first one stays.
        if (!eventsDic_.Insert(event->name(), Events[i]))
            engine::Debug::LogError("GameEventsManager: two events are named " + event->name(), this);
    }
}

GameEvent* GameEventsManager::GetEvent(std::string_view name) const {
    const engine::Ref<GameEvent>* found = eventsDic_.Find(std::string(name));
    if (found == nullptr)
        throw engine::KeyNotFoundError("The given key '" + std::string(name) + "' was not present in the dictionary.");
    return found->get();
}

void GameEventsManager::Describe(engine::TypeBuilder<GameEventsManager>& t) {
    t.Base<engine::Component>().Field<&GameEventsManager::Events>("Events");
}

void GameEventsMonitor::Start() {
    // An empty entry still gets a row, which keeps row i matched to GameEventsToMonitor[i].
    for (const engine::Ref<GameEvent>& event : GameEventsToMonitor)
        eventsAndListeners_.push_back({event, event ? &event->GetListeners() : nullptr});
}

void GameEventsMonitor::Update() {
    // Bounded by both lists: the monitored list may shrink after the start.
    const size_t count = std::min(eventsAndListeners_.size(), GameEventsToMonitor.size());
    // Rows are dropped when the watched list shrinks but not added when it grows: 3 rows and 5
    // events give min(3, 5) = 3.
    eventsAndListeners_.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const engine::Ref<GameEvent>& event = GameEventsToMonitor[i];
        eventsAndListeners_[i] = {event, event ? &event->GetListeners() : nullptr};
    }
}

void GameEventsMonitor::Describe(engine::TypeBuilder<GameEventsMonitor>& t) {
    t.Base<engine::Component>()
        .Field<&GameEventsMonitor::GameEventsToMonitor>("GameEventsToMonitor")
        .Field<&GameEventsMonitor::currentTab>("currentTab");
}

} // namespace velmor
