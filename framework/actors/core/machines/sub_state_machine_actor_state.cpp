/*
 * Runs an authored state machine, with clones of parallel state assets beside it, while an actor
 * is in this state. Entering resolves the pool from the blackboard, initialises the machine if
 * needed, enters the clones, subscribes the countdown and then begins the machine. Exiting gives
 * the clones back, drops the countdown and finishes the machine. Both halves share soPool_: clones
 * go back to the pool they came from, so it must not change in between.
 */
#include "framework/actors/core/machines/sub_state_machine_actor_state.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/time.h"
#include "framework/foundation/pools/scriptable_object_pool.h"
#include "framework/foundation/services/update_behaviour.h"
#include "framework/variables/key_families/framework_keys.h"

namespace kestrun {

void SubStateMachineActorState::SetPoolKey(IScriptableObjectPoolCVK* key) { soPoolCVK_ = key; }
namespace {

// A machine whose states include itself (authored in content) would enter
// clone within clone without end; past this nesting it is refused.
constexpr int kMaxNesting = 64;
// Counts the OnActorEnter calls now on the stack, over all instances: it measures depth, not how
// many sub-machines are running.
int gNesting = 0;

struct Nested {
    Nested() { ++gNesting; }
    ~Nested() { --gNesting; }
    Nested(const Nested&) = delete;
    Nested& operator=(const Nested&) = delete;
};

} // namespace

void SubStateMachineActorState::OnActorEnter() {
    // The 64th nested enter reads 63 and goes on; the 65th reads 64 and returns before it takes
    // clones or subscribes.
    if (gNesting >= kMaxNesting) {
        engine::Debug::LogError("Sub-state machine " + name() + " is nested more than " + std::to_string(kMaxNesting) +
                                    " machines deep (does it contain itself?); not entered",
                                this);
        return;
    }
    // Lives to the end of the function, so the count covers both the clones' enters and Begin,
    // through which further sub-machines can be entered.
    const Nested nested;
    soPool_ = nullptr;
    if (const IScriptableObjectPoolCVK* key = soPoolCVK_.get())
        if (auto variable = key->Get(VariableBlackboard())) soPool_ = variable->Value().get();
    // While the machine stays initialised, a different pool found on a later enter reaches only
    // the parallel clones.
    if (!actorStateMachine_.IsInitialized()) actorStateMachine_.Initialize(soPool_);
    for (const auto& parallel : parallelStates_) {
        ActorState* asset = parallel.get();
        // Without a pool no parallel state is entered, but the machine below still begins.
        if (asset == nullptr || soPool_ == nullptr) continue;
        auto* clone = dynamic_cast<ActorState*>(soPool_->Retrieve(static_cast<IPoolableScriptableObject*>(asset)));
        if (clone == nullptr) continue;
        clone->CheckoutEnter(Main());
        instanceStates_.push_back(clone);
    }
    if (IUpdateBehaviour* provider = UpdateBehaviour())
        provider->SubscribeOnUpdate(Action<>(this, &SubStateMachineActorState::Countdown));
    actorStateMachine_.Begin(Main());
}

void SubStateMachineActorState::OnActorExit() {
    // Each clone exits before it goes back, so the pool never receives one that is still entered.
    for (ActorState* clone : instanceStates_) {
        clone->CheckoutExit();
        if (soPool_ != nullptr) soPool_->Return(clone);
    }
    instanceStates_.clear();
    if (IUpdateBehaviour* provider = UpdateBehaviour())
        provider->UnsubscribeOnUpdate(Action<>(this, &SubStateMachineActorState::Countdown));
    if (actorStateMachine_.IsRunning()) actorStateMachine_.Finish();
}

void SubStateMachineActorState::Countdown() {
    if (!actorStateMachine_.IsRunning()) return;
    elapsedWaitTime_ -= engine::Time::deltaTime();
    // With a wait of 0.5 and frames of 0.25, the countdown goes from 0 to -0.25 and evaluates,
    // then reads 0.25, 0 and -0.25, so it evaluates on every third frame. The overshoot is
    // dropped, not carried into the next wait.
    if (elapsedWaitTime_ >= 0.0f) return;
    actorStateMachine_.EvaluateTransitions();
    elapsedWaitTime_ = evaluateWaitTime_;
}

void SubStateMachineActorState::Describe(engine::TypeBuilder<SubStateMachineActorState>& t) {
    using engine::FieldAccess;
    t.Base<ActorState>()
        .Field<&SubStateMachineActorState::soPoolCVK_>("_soPoolCVK", FieldAccess::Private)
        .Field<&SubStateMachineActorState::actorStateMachine_>("_actorStateMachine", FieldAccess::Private)
        .Field<&SubStateMachineActorState::evaluateWaitTime_>("_evaluateWaitTime", FieldAccess::Private)
        .NotNegative()
        .Field<&SubStateMachineActorState::parallelStates_>("_parallelStates", FieldAccess::Private);
}

} // namespace kestrun
