#pragma once
// A shark that swims its path until something enters its trigger, then
// leaves the path to rush at it, stopping one unit short on its own side at
// its own height, at one unit per second while turning to face it. It
// reacts to the first entry only, also after a reset; a reset stops the
// rush and puts it back on its path where it is.
//
//   shark->DieTriggerController = trigger;   // the trigger reporter of its zone
//   shark->SplineController = follower;      // whatever moves it along its path
//
// The path follower is any component: the shark only switches it off and on.

#include "engine/core/types/boxed.h"
#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/physics/collider.h"
#include "studio/events/game_event.h"
#include "studio/interaction/interaction_controller.h"

namespace game {

class SharkNPC : public engine::Component {
public:
    engine::Ref<velmor::TriggerController> DieTriggerController;
    engine::Ref<velmor::GameEvent> ResetEvent;
    engine::Ref<engine::Component> SplineController;

    void Start() override;
    void OnDestroy(bool applicationQuitting) override;
    void OnEntered(engine::Collider* other);
    void OnReset(engine::Boxed payload);

    static void Describe(engine::TypeBuilder<SharkNPC>& t);
};

} // namespace game
