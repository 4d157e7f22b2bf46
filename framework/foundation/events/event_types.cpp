/*
 * Enters the event types in the engine's type registry, under the names or descriptions content
 * relies on, and returns the event system's static state to its start. The two functions are
 * independent: the reset does not touch the type registrations.
 */
#include "framework/foundation/events/event_types.h"

#include "engine/core/types/invokable.h"
#include "engine/core/types/type_registry.h"
#include "framework/foundation/events/action_invokable.h"
#include "framework/foundation/events/action_key_listener.h"
#include "framework/foundation/events/debug_options.h"
#include "framework/foundation/events/event_delegation_container.h"
#include "framework/foundation/events/event_handlers.h"
#include "framework/foundation/events/event_keys.h"
#include "framework/foundation/events/event_signal_listener.h"
#include "framework/foundation/events/local_event_keeper.h"
#include "framework/foundation/events/particle_listener.h"
#include "framework/foundation/events/payload_signals.h"
#include "framework/foundation/events/positional_event_registry.h"
#include "framework/foundation/events/scene_object_events.h"
#include "framework/foundation/events/typed_local_event_keeper.h"

namespace kestrun {

// Templates with an empty argument list are given an explicit name here, while the other types are
// registered without one. A type that content should be able to name needs its own line, since
// registering one specialisation of a template says nothing about another.
void RegisterEventTypes() {
    using engine::RegisterType;
    RegisterType<EventSignalContainer<>>("EventSignalContainer");
    // Authored calls raise a signal asset by name.
    engine::RegisterInvokable<EventSignalContainer<>>("Raise", &EventSignalContainer<>::Raise);
    RegisterType<EventSignalListener<>>("EventSignalListener");
    // Payload and key types are registered as types in their own right, apart from the assets that
    // carry them; ExplosionArgs, for example, describes itself as a value type with Origin and
    // Magnitude.
    RegisterType<PanelRequestArg>();
    RegisterType<PanelCommandArg>();
    RegisterType<AdEventArgs>();
    RegisterType<ExplosionArgs>();
    RegisterType<UIPanelKey>();
    // The plain asset's registration above does not cover these assets, and the "Raise" invokable
    // is bound to EventSignalContainer<> alone.
    RegisterType<PanelRequestSignalContainer>();
    RegisterType<PanelCommandSignalContainer>();
    RegisterType<PanelEventSignalContainer>();
    RegisterType<UIPanelEventSignalContainer>();
    RegisterType<AdRequestSignalContainer>();
    RegisterType<AdEventSignalContainer>();
    RegisterType<AdCommandSignalContainer>();
    RegisterType<MainToMainEventSignalContainer>();
    RegisterType<SceneObjectToSceneObjectEventSignalContainer>();
    RegisterType<SceneObjectEventSignalContainer>();
    RegisterType<ExplosionEventSignalContainer>();
    RegisterType<ForceEventSignalContainer>();
    RegisterType<StringEventSignalContainer>();
    RegisterType<ActorEventSignalContainer>();

    RegisterType<LocalEventKeeper<>>("LocalEventKeeper");
    RegisterType<SceneObjectLocalEventKeeper>();
    RegisterType<EventListenHandler<>>("EventListenHandler");
    RegisterType<EventRaiseHandler<>>("EventRaiseHandler");
    RegisterType<MonoEventKey>();
    RegisterType<BehaviourEventKey<>>("BehaviourEventKey");

    RegisterType<ActionKey<>>("ActionKey");
    RegisterType<TransformActionKey>();
    RegisterType<ActionKeyListener>();
    RegisterType<ActionInvokable>();
    RegisterType<SceneObjectEvents>();
    RegisterType<ParticleListener>();
    RegisterType<PositionalEventRegistry>();

    RegisterType<EventDelegationContainer<>>("EventDelegationContainer");
}

void ResetEventState() {
    DebugOptions::Reset();
    // Runs the functions handed to AddLocalEventTableReset, so a table that handed in none is not
    // reached. A keeper's plain events sit in its own eventDictionary_, not in those tables.
    ResetLocalEventTables();
}

} // namespace kestrun
