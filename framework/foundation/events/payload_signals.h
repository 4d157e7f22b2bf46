/*
 * Binds payload types to the EventSignal and EventSignalContainer templates and gives each binding
 * a named class. Signals come before assets because an asset names its signal as a template
 * argument. The panel assets are written out instead of using the macro because they override
 * Raise.
 */
#pragma once
// One signal and one asset class per payload. Each pair only fixes its type
// arguments; the three panel assets also log every raise while
// DebugOptions::CanPanelSignalsDebug() is on.

#include <string>

#include "engine/core/scene/scene_object.h"
#include "framework/foundation/events/ad_event_args.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/foundation/events/interaction_args.h"
#include "framework/foundation/base/main_behaviour_interface.h"
#include "framework/foundation/events/panel_args.h"
#include "framework/foundation/events/ui_panel_key.h"

namespace kestrun {

// Each use creates a distinct type, even for a payload that another signal already carries. The
// expansion brings its own semicolon, so a use needs none.
#define KESTRUN_PAYLOAD_SIGNAL(Signal, Payload) \
    class Signal : public EventSignal<Payload> {};
// Asset passes the same Payload and Signal to its base and to Describe, so the two cannot drift
// apart. A payload type with a bare comma, such as std::pair<int, int>, would count as two macro
// arguments and needs an alias first.
#define KESTRUN_PAYLOAD_ASSET(Asset, Signal, Payload)                                                   \
    class Asset : public EventSignalContainer<Payload, Signal> {                                        \
    public:                                                                                             \
        static void Describe(engine::TypeBuilder<Asset>& t) { t.Base<EventSignalContainer<Payload, Signal>>(); } \
    };

// This line becomes class PanelRequestSignal : public EventSignal<PanelRequestArg> {}. Payloads
// given as pointers, such as UIPanelKey*, do not keep their object alive.
KESTRUN_PAYLOAD_SIGNAL(PanelRequestSignal, PanelRequestArg)
KESTRUN_PAYLOAD_SIGNAL(PanelCommandSignal, PanelCommandArg)
KESTRUN_PAYLOAD_SIGNAL(PanelEventSignal, PanelEventArg)
KESTRUN_PAYLOAD_SIGNAL(UIPanelEventSignal, UIPanelKey*)
KESTRUN_PAYLOAD_SIGNAL(AdRequestSignal, AdRequestArgs)
KESTRUN_PAYLOAD_SIGNAL(AdEventSignal, AdEventArgs)
KESTRUN_PAYLOAD_SIGNAL(MainToMainInteractionEventSignal, MainToMainInteractionArgs)
KESTRUN_PAYLOAD_SIGNAL(SceneObjectToSceneObjectInteractionEventSignal, SceneObjectToSceneObjectInteractionArgs)
KESTRUN_PAYLOAD_SIGNAL(SceneObjectEventSignal, engine::SceneObject*)
KESTRUN_PAYLOAD_SIGNAL(ExplosionEventSignal, ExplosionArgs)
KESTRUN_PAYLOAD_SIGNAL(ForceEventSignal, ForceEventArgs)
KESTRUN_PAYLOAD_SIGNAL(StringEventSignal, std::string)
KESTRUN_PAYLOAD_SIGNAL(ActorEventSignal, Actor*)

KESTRUN_PAYLOAD_ASSET(UIPanelEventSignalContainer, UIPanelEventSignal, UIPanelKey*)
KESTRUN_PAYLOAD_ASSET(AdRequestSignalContainer, AdRequestSignal, AdRequestArgs)
KESTRUN_PAYLOAD_ASSET(AdEventSignalContainer, AdEventSignal, AdEventArgs)
// A separate asset over the same signal and payload as the ad-event asset.
KESTRUN_PAYLOAD_ASSET(AdCommandSignalContainer, AdEventSignal, AdEventArgs)
KESTRUN_PAYLOAD_ASSET(MainToMainEventSignalContainer, MainToMainInteractionEventSignal, MainToMainInteractionArgs)
KESTRUN_PAYLOAD_ASSET(SceneObjectToSceneObjectEventSignalContainer, SceneObjectToSceneObjectInteractionEventSignal,
                      SceneObjectToSceneObjectInteractionArgs)
KESTRUN_PAYLOAD_ASSET(SceneObjectEventSignalContainer, SceneObjectEventSignal, engine::SceneObject*)
KESTRUN_PAYLOAD_ASSET(ExplosionEventSignalContainer, ExplosionEventSignal, ExplosionArgs)
KESTRUN_PAYLOAD_ASSET(ForceEventSignalContainer, ForceEventSignal, ForceEventArgs)
KESTRUN_PAYLOAD_ASSET(StringEventSignalContainer, StringEventSignal, std::string)
KESTRUN_PAYLOAD_ASSET(ActorEventSignalContainer, ActorEventSignal, Actor*)

#undef KESTRUN_PAYLOAD_SIGNAL
#undef KESTRUN_PAYLOAD_ASSET

// The panel assets log the raise before any subscriber runs.
class PanelRequestSignalContainer : public EventSignalContainer<PanelRequestArg, PanelRequestSignal> {
public:
    // An override, so a raise through a pointer or reference to the base container is logged too.
    void Raise(const PanelRequestArg& arg) override;
    // Describes the base alone, since the class adds no fields.
    static void Describe(engine::TypeBuilder<PanelRequestSignalContainer>& t) {
        t.Base<EventSignalContainer<PanelRequestArg, PanelRequestSignal>>();
    }
};

// Its payload has a key but neither of the request's two flags, so its log line shows just the
// asset's name and the key.
class PanelCommandSignalContainer : public EventSignalContainer<PanelCommandArg, PanelCommandSignal> {
public:
    void Raise(const PanelCommandArg& arg) override;
    static void Describe(engine::TypeBuilder<PanelCommandSignalContainer>& t) {
        // The arguments must match those in the class head; another pair would name an unrelated
        // type.
        t.Base<EventSignalContainer<PanelCommandArg, PanelCommandSignal>>();
    }
};

// Its payload also carries Actor, a plain pointer without ownership, so a subscriber that stores
// the payload must not count on the actor staying alive.
class PanelEventSignalContainer : public EventSignalContainer<PanelEventArg, PanelEventSignal> {
public:
    void Raise(const PanelEventArg& arg) override;
    static void Describe(engine::TypeBuilder<PanelEventSignalContainer>& t) {
        t.Base<EventSignalContainer<PanelEventArg, PanelEventSignal>>();
    }
};

} // namespace kestrun
