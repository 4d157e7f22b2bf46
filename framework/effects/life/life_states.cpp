/*
 * States that record an actor's death, afterlife and return to life in blackboard flags. Those
 * with fields look their variables up in OnGetVariablesFromActor, and OnActorEnter then writes
 * through them, so the lookup has to come first. The delayed afterlife flag is written by a
 * routine that outlives the enter call.
 */
#include "framework/effects/life/life_states.h"

#include "engine/physics/rigidbody.h"

namespace kestrun {

void GeneralLivingStartAfterlife::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    if (IMainBehaviour* main = Main()) main->StopIfNot();
}

void GeneralLivingStartFromAfterlife::OnGetVariablesFromActor() {
    MonoStateComponent::OnGetVariablesFromActor();
    IVariableBlackboard* board = VariableBlackboard();
    isAfterlife_.Get(board);
    shouldDie_.Get(board);
    rigidbody_.Get(board);
}

void GeneralLivingStartFromAfterlife::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    // The body is optional: without one both flags are still cleared. kinematic_ comes from the
    // constructor, so true holds the body and false hands it back to physics.
    if (engine::Rigidbody* body = rigidbody_.Value().get()) body->isKinematic = kinematic_;
    isAfterlife_.SetValue(false);
    shouldDie_.SetValue(false);
}

void GeneralLivingStartFromAfterlife::Describe(engine::TypeBuilder<GeneralLivingStartFromAfterlife>& t) {
    using S = GeneralLivingStartFromAfterlife;
    t.Base<MonoStateComponent>()
        .Field<&S::isAfterlife_>("_isAfterlife")
        .Field<&S::shouldDie_>("_shouldDie")
        .Field<&S::rigidbody_>("_rigidbody");
}

void GeneralDeadState::OnGetVariablesFromActor() {
    MonoStateComponent::OnGetVariablesFromActor();
    isDead_.Get(VariableBlackboard());
    isAfterlife_.Get(VariableBlackboard());
}

void GeneralDeadState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    isDead_.SetValue(true);
    // Not stopped at exit: the afterlife follows the death whatever runs next.
    StartRoutine(DelayedDeath());
}

engine::Routine GeneralDeadState::DelayedDeath() {
    // The wait separates the two flags, so for about a second dead is already true while this
    // state has not yet set afterlife.
    co_await engine::WaitForSeconds{1.0f};
    isAfterlife_.SetValue(true);
}

void GeneralDeadState::Describe(engine::TypeBuilder<GeneralDeadState>& t) {
    t.Base<MonoStateComponent>()
        .Field<&GeneralDeadState::isAfterlife_>("_isAfterlife")
        .Field<&GeneralDeadState::isDead_>("_isDead");
}

} // namespace kestrun
