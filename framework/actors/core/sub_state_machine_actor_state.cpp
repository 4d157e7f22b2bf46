/*
 * Enters pooled clones of the parallel assets and begins the sub-machine when an actor enters,
 * then takes both down on exit. The pool pointer and the clone list carry over from enter to exit,
 * so clones go back to the pool they came from. A nesting count shared by all instances bounds
 * enters that happen inside one another.
 */
#include "framework/actors/core/sub_state_machine_actor_state.h"

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "framework/foundation/pools/scriptable_object_pool.h"
#include "framework/foundation/services/update_behaviour.h"
#include "framework/variables/framework_keys.h"

namespace kestrun {

void SubStateMachineActorState::SetPoolKey(IScriptableObjectPoolCVK* key) { _soPoolCVK = key; }
namespace {

// A machine whose states include itself (authored in content) would enter
// clone within clone without end; past this nesting it is refused.
constexpr int kMaxNesting = 64;
// Counts the enters now on the call stack, not the machines that are running: it drops again as
// each enter returns.
int gNesting = 0;

// The destructor lowers the count on each way out of the enter, exceptions included. Copying is
// barred because a copy would lower it without having raised it.
struct Nested {
    Nested() { ++gNesting; }
    ~Nested() { --gNesting; }
    Nested(const Nested&) = delete;
    Nested& operator=(const Nested&) = delete;
};

} // namespace

void SubStateMachineActorState::OnActorEnter() {
    // Checked before the count is raised: nested enters 1 to 64 see 0 to 63 and pass, the 65th
    // sees 64 and is refused.
    if (gNesting >= kMaxNesting) {
        engine::Debug::LogError("Sub-state machine " + name() + " is nested more than " + std::to_string(kMaxNesting) +
                                    " machines deep (does it contain itself?); not entered",
                                this);
        return;
    }
    const Nested nested;
    // Cleared first, so a missing key or variable does not leave the pool of an earlier run in
    // use.
    _soPool = nullptr;
    if (const IScriptableObjectPoolCVK* key = _soPoolCVK.get())
        if (auto variable = key->Get(VariableBlackboard())) _soPool = variable->Value().get();
    if (!_actorStateMachine.IsInitialized()) _actorStateMachine.Initialize(_soPool);
    for (const auto& parallel : _parallelStates) {
        ActorState* asset = parallel.get();
        // Without a pool no parallel state runs, since the shared asset itself is not entered,
        // only a clone.
        if (asset == nullptr || _soPool == nullptr) continue;
        auto* clone = dynamic_cast<ActorState*>(_soPool->Retrieve(static_cast<IPoolableScriptableObject*>(asset)));
        if (clone == nullptr) continue;
        clone->CheckoutEnter(Main());
        _instanceStates.push_back(clone);
    }
    if (IUpdateBehaviour* provider = UpdateBehaviour())
        provider->SubscribeOnUpdate(Action<>(this, &SubStateMachineActorState::Countdown));
    _actorStateMachine.Begin(Main());
}

void SubStateMachineActorState::OnActorExit() {
    for (ActorState* clone : _instanceStates) {
        // Exited before it is returned, so the pool does not receive a clone that is still
        // entered.
        clone->CheckoutExit();
        if (_soPool != nullptr) _soPool->Return(clone);
    }
    _instanceStates.clear();
    if (IUpdateBehaviour* provider = UpdateBehaviour())
        provider->UnsubscribeOnUpdate(Action<>(this, &SubStateMachineActorState::Countdown));
    // An enter refused for nesting never began the machine, hence the check.
    if (_actorStateMachine.IsRunning()) _actorStateMachine.Finish();
}

void SubStateMachineActorState::Countdown() {
    if (!_actorStateMachine.IsRunning()) return;
    _elapsedWaitTime -= engine::Time::deltaTime();
    // A count of exactly zero still waits one more frame.
    if (_elapsedWaitTime >= 0.0f) return;
    _actorStateMachine.EvaluateTransitions();
    _elapsedWaitTime = _evaluateWaitTime;
}

void SubStateMachineActorState::Describe(engine::TypeBuilder<SubStateMachineActorState>& t) {
    using engine::FieldAccess;
    t.Base<ActorState>()
        .Field<&SubStateMachineActorState::_soPoolCVK>("_soPoolCVK", FieldAccess::Private)
        .Field<&SubStateMachineActorState::_actorStateMachine>("_actorStateMachine", FieldAccess::Private)
        .Field<&SubStateMachineActorState::_evaluateWaitTime>("_evaluateWaitTime", FieldAccess::Private)
        .NotNegative()
        .Field<&SubStateMachineActorState::_parallelStates>("_parallelStates", FieldAccess::Private);
}

} // namespace kestrun
