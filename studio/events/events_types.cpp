/*
 * Enters the game-event types into the type registry and makes GameEvent::Raise available under
 * the name "Raise".
 */
#include "studio/events/events_types.h"

#include "engine/core/types/invokable.h"
#include "engine/core/types/type_registry.h"
#include "studio/events/game_event.h"
#include "studio/events/game_event_listener.h"
#include "studio/events/game_events_manager.h"

namespace velmor {

void RegisterEventTypes() {
    using engine::RegisterType;
    RegisterType<ObjectEvent>("ObjectEvent");
    RegisterType<GameEvent>();
    // Raise takes a payload, so an empty Boxed is supplied along with the method.
    engine::RegisterInvokable<GameEvent>("Raise", &GameEvent::Raise, engine::Boxed{});
    RegisterType<GameEventSt>();
    RegisterType<GameEventListener>();
    RegisterType<GameEventsManager>();
    RegisterType<GameEventsMonitor>();
}

} // namespace velmor
