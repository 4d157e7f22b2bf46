#pragma once
// An optional directory of game events by asset name, one per application,
// kept across scene loads; and an inspection aid mirroring listener lists.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/types/type_builder.h"
#include "studio/events/game_event.h"

namespace velmor {

class GameEventsManager : public engine::Component {
public:
    static GameEventsManager* Instance() { return instance_.get(); }

    std::vector<engine::Ref<GameEvent>> Events;

    // A name that is not held is a fault of the caller: KeyNotFoundError.
    GameEvent* GetEvent(std::string_view name) const;
    const engine::OrderedMap<std::string, engine::Ref<GameEvent>>& eventsDic() const { return eventsDic_; }

    static void Describe(engine::TypeBuilder<GameEventsManager>& t);
    static void ResetState() { instance_ = nullptr; }

protected:
    void Awake() override;

private:
    static inline engine::Ref<GameEventsManager> instance_;
    engine::OrderedMap<std::string, engine::Ref<GameEvent>> eventsDic_;
};

struct GameEventsAndListeners {
    engine::Ref<GameEvent> Event;
    // The event's own list, not a copy; null for an empty entry.
    const std::vector<engine::Ref<GameEventListener>>* Listeners = nullptr;
};

class GameEventsMonitor : public engine::Component {
public:
    std::vector<engine::Ref<GameEvent>> GameEventsToMonitor;
    int currentTab = 0;

    const std::vector<GameEventsAndListeners>& eventsAndListeners() const { return eventsAndListeners_; }

    static void Describe(engine::TypeBuilder<GameEventsMonitor>& t);

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<GameEventsAndListeners> eventsAndListeners_;
};

} // namespace velmor
