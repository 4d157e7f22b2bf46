#pragma once
// One step of the road from start-up to the next level that holds the
// application while the player is on it: a party of one of the road's
// delegations (prepare, ending, finalizing of the game mode), run when the
// delegation begins, if it was armed since its last run and its gate holds:
//
//   {"type": "FailPanel", "fields": {"Delegation": "flow/delegations/GameModeEnding",
//     "ArmedBy": ["flow/signals/GameLose"], "GateBoard": "flow/boards/Progression", "Gate": "keys/MapDue"}}
//
//   delegation begins -> armed and gate true? -> "Road: <name>", Run() ... Finish()
//                     -> otherwise            -> finished at once
//
// ArmedBy empty arms every run; a missing gate is open. A plain RoadStep is
// an empty slot: it logs and passes at once, so a later step replaces the
// component and keeps the object's place, delegation and arming.

#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/foundation/events/event_delegation_container.h"
#include "framework/foundation/events/event_delegator.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace game {

class RoadStep : public engine::Component, public kestrun::IEventDelegator<> {
public:
    engine::Ref<kestrun::EventDelegationContainer<>> Delegation;
    std::vector<engine::Ref<kestrun::EventSignalContainer<>>> ArmedBy;
    engine::Ref<kestrun::BlackboardKey> GateBoard;
    engine::Ref<kestrun::boolCVK> Gate;

    // The step is holding its delegation now.
    bool IsRunning() const { return running_; }
    bool IsArmed() const { return armed_ || ArmedBy.empty(); }

    void Awake() override;
    void OnDestroy(bool applicationQuitting) override;

    void OnDelegationBegin() final;
    void OnDelegationCompleted() override {}
    void OnDelegationCancelled() final;

    static void Describe(engine::TypeBuilder<RoadStep>& t);

protected:
    // The step's work; it calls Finish() when the player is done with it.
    virtual void Run();
    // The run ended without Finish (the delegation was cancelled, the step destroyed).
    virtual void OnAbandoned() {}
    // Releases the delegation, once per run.
    void Finish();

private:
    void Arm() { armed_ = true; }
    bool GateOpen() const;
    void Listen(bool on);

    bool armed_ = false;
    bool running_ = false;
    bool listening_ = false;
    // What was joined, so that leaving leaves the same assets.
    engine::Ref<kestrun::EventDelegationContainer<>> joined_;
    std::vector<engine::Ref<kestrun::EventSignalContainer<>>> armers_;
};

} // namespace game
