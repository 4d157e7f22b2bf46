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
    _isAfterlife.Get(board);
    _shouldDie.Get(board);
    _rigidbody.Get(board);
}

void GeneralLivingStartFromAfterlife::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    if (engine::Rigidbody* body = _rigidbody.Value().get()) body->isKinematic = kinematic_;
    _isAfterlife.SetValue(false);
    _shouldDie.SetValue(false);
}

void GeneralLivingStartFromAfterlife::Describe(engine::TypeBuilder<GeneralLivingStartFromAfterlife>& t) {
    using S = GeneralLivingStartFromAfterlife;
    t.Base<MonoStateComponent>()
        .Field<&S::_isAfterlife>("_isAfterlife")
        .Field<&S::_shouldDie>("_shouldDie")
        .Field<&S::_rigidbody>("_rigidbody");
}

void GeneralDeadState::OnGetVariablesFromActor() {
    MonoStateComponent::OnGetVariablesFromActor();
    _isDead.Get(VariableBlackboard());
    _isAfterlife.Get(VariableBlackboard());
}

void GeneralDeadState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    _isDead.SetValue(true);
    // Not stopped at exit: the afterlife follows the death whatever runs next.
    StartRoutine(DelayedDeath());
}

engine::Routine GeneralDeadState::DelayedDeath() {
    co_await engine::WaitForSeconds{1.0f};
    _isAfterlife.SetValue(true);
}

void GeneralDeadState::Describe(engine::TypeBuilder<GeneralDeadState>& t) {
    t.Base<MonoStateComponent>()
        .Field<&GeneralDeadState::_isAfterlife>("_isAfterlife")
        .Field<&GeneralDeadState::_isDead>("_isDead");
}

} // namespace kestrun
