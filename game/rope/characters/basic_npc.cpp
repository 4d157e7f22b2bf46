/*
 * Ties five event assets to five virtual handlers through a single table, which serves both
 * subscribing in Awake and unsubscribing in OnDestroy.
 */
#include "game/rope/characters/basic_npc.h"

namespace game {

// A derived class that overrides Awake or OnDestroy has to call this version too, or its handlers
// are not connected or not removed.
void BasicNPC::Awake() { Listen(true); }

void BasicNPC::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    Listen(false);
}

void BasicNPC::Listen(bool on) {
    struct Pair {
        velmor::GameEvent* event;
        void (BasicNPC::*handler)(engine::Boxed);
    };
    // A pointer to a virtual member dispatches on the object, so a derived override runs although
    // the table names BasicNPC.
    const Pair pairs[] = {{SimulationStartedEvent.get(), &BasicNPC::OnSimulationStarted},
                          {PrepareToSimulationEvent.get(), &BasicNPC::OnPrepareToSimulation},
                          {LevelSucceedEvent.get(), &BasicNPC::OnLevelSucceed},
                          {LevelFailedEvent.get(), &BasicNPC::OnLevelFailed},
                          {ResetEvent.get(), &BasicNPC::OnReset}};
    for (const Pair& pair : pairs) {
        // An event left unset is skipped, and its handler is simply not called through it.
        if (pair.event == nullptr) continue;
        if (on) {
            pair.event->AddInstantListener(this, pair.handler);
        } else {
            pair.event->RemoveInstantListener(this, pair.handler);
        }
    }
}

void BasicNPC::Describe(engine::TypeBuilder<BasicNPC>& t) {
    t.Base<engine::Component>()
        .Field<&BasicNPC::PrepareToSimulationEvent>("PrepareToSimulationEvent")
        .Field<&BasicNPC::SimulationStartedEvent>("SimulationStartedEvent")
        .Field<&BasicNPC::LevelSucceedEvent>("LevelSucceedEvent")
        .Field<&BasicNPC::LevelFailedEvent>("LevelFailedEvent")
        .Field<&BasicNPC::ResetEvent>("ResetEvent");
}

} // namespace game
