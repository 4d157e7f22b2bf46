/*
 * Sends a path-following shark at the first collider that enters its trigger. An entry switches
 * the path follower off and starts two tweens; a reset kills the tweens and switches the follower
 * on again. Follower and tweens move the same transform, so one is stopped before the other
 * starts.
 */
#include "game/rope/characters/shark_npc.h"

#include "engine/core/scene/transform.h"
#include "engine/tween/tweens.h"

namespace game {

void SharkNPC::Start() {
    if (velmor::TriggerController* trigger = DieTriggerController.get())
        trigger->AssignListener(this, &SharkNPC::OnEntered);
    if (velmor::GameEvent* reset = ResetEvent.get()) reset->AddInstantListener(this, &SharkNPC::OnReset);
}

void SharkNPC::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    if (velmor::TriggerController* trigger = DieTriggerController.get())
        trigger->RemoveListener(this, &SharkNPC::OnEntered);
    if (velmor::GameEvent* reset = ResetEvent.get()) reset->RemoveInstantListener(this, &SharkNPC::OnReset);
}

void SharkNPC::OnEntered(engine::Collider* other) {
    if (other == nullptr) return;
    // Dropping the listener here, and not adding it again in OnReset, is what makes the first
    // entry the only one.
    if (velmor::TriggerController* trigger = DieTriggerController.get())
        trigger->RemoveListener(this, &SharkNPC::OnEntered);
    if (engine::Component* follower = SplineController.get()) follower->SetEnabled(false);
    engine::Transform* self = transform();
    const engine::Vector3 here = self->position();
    const engine::Vector3 prey = other->transform()->position();
    // One unit back from the prey towards the shark: from (0, 2, 0) with the prey at (5, 2, 0)
    // this gives (4, 2, 0). The height is then overwritten, so prey above or below does not pull
    // the shark off its level.
    engine::Vector3 target = prey + (here - prey).Normalized();
    target.y = here.y;
    engine::Tweens::Move(self, target, engine::Vector3::Distance(here, prey));
    engine::Tweens::LookAt(self, target, 0.25f, engine::Vector3::Up());
}

void SharkNPC::OnReset(engine::Boxed payload) {
    (void)payload;
    engine::Tweens::Kill(transform());
    if (engine::Component* follower = SplineController.get()) follower->SetEnabled(true);
}

void SharkNPC::Describe(engine::TypeBuilder<SharkNPC>& t) {
    t.Base<engine::Component>()
        .Field<&SharkNPC::DieTriggerController>("DieTriggerController")
        .Field<&SharkNPC::ResetEvent>("ResetEvent")
        .Field<&SharkNPC::SplineController>("SplineController");
}

} // namespace game
