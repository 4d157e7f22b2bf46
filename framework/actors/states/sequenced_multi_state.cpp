/*
 * Walks a list of states with one index, either once or in repeated passes. CheckoutCurrentState
 * is the driver: it enters sub-states until one stays unfinished, then returns, and
 * OnSubStateFinish moves the index on and calls it again. At the end of a pass it finishes,
 * repeats at once, or leaves the restart to a routine held in routine_. Initialize has to run
 * before the enter, because an empty list finishes immediately.
 */
#include "framework/actors/states/sequenced_multi_state.h"

#include <algorithm>

#include "engine/core/loop/time.h"

namespace kestrun {

void SequencedMultiState::Initialize(IScriptableObjectPool* pool) {
    if (isInitialized_) return;
    if (!transformToGetStates_) transformToGetStates_ = transform();
    instanceStates_.clear();
    for (IActorState* state : StatesOn(transformToGetStates_.get(), this)) {
        instanceStates_.emplace_back(state);
        TryInitializeIfInitializedSubState(state, pool);
    }
    // An authored cooldown of 0 with a frame of 0.02 s becomes 0.02. This runs once, so a value
    // set later through SetLoopCooldown is not raised.
    loopCooldown_ = std::max(loopCooldown_, engine::Time::deltaTime());
    isInitialized_ = true;
}

void SequencedMultiState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    currentStateIndex_ = 0;
    loopCountInFrame_ = 0;
    lastUpdatedFrame_ = engine::Time::frameCount();
    // The wait is built from the cooldown at enter, so a cooldown changed during a run takes
    // effect on the next enter.
    if (!loopEveryFrame_) waitForLoopCooldown_ = engine::WaitForSeconds{loopCooldown_};
    if (instanceStates_.empty()) {
        FinishIfNot();
        return;
    }
    CheckoutCurrentState();
}

// A loop in place of the recursion through sub-states that finish on
// enter, so long passes cannot run out of stack; the order of the enters,
// exits and counts is the same.
void SequencedMultiState::CheckoutCurrentState() {
    const int count = static_cast<int>(instanceStates_.size());
    // Entering or exiting a sub-state may end this sequence, so the running state is tested again
    // before each step.
    while (IsRunning()) {
        if (currentStateIndex_ < count) {
            IActorState* state = instanceStates_[static_cast<size_t>(currentStateIndex_)].get();
            if (state == nullptr) {
                ++currentStateIndex_;
                continue;
            }
            state->CheckoutEnter(Main());
            // The subscription is made only for a sub-state still unfinished after its enter; one
            // that finished on enter is advanced by this loop instead of by the callback.
            if (!state->IsFinished()) {
                state->SubscribeOnStateFinish(StateAction(this, &SequencedMultiState::OnSubStateFinish));
                return;
            }
            AdvancePast(state);
            continue;
        }
        if (!looping_) {
            FinishIfNot();
            return;
        }
        // Reset before any deferral, so the routine that resumes later starts at the first
        // sub-state.
        currentStateIndex_ = 0;
        if (!loopEveryFrame_) {
            routine_ = StartRoutine(UpdateAfterCooldown());
            return;
        }
        const int frame = engine::Time::frameCount();
        // With a limit of 3 and sub-states that all finish on enter, the ends of the first two
        // passes count 1 and 2 and repeat at once; the third counts 3 and defers, so three passes
        // run in the frame.
        if (frame == lastUpdatedFrame_) {
            // A limit below one still defers at the first repeat.
            if (++loopCountInFrame_ >= loopLimitPerFrame_) {
                routine_ = StartRoutine(UpdateNextFrame());
                return;
            }
        } else {
            loopCountInFrame_ = 0;
            lastUpdatedFrame_ = frame;
        }
    }
}

void SequencedMultiState::AdvancePast(IActorState* finished) {
    // Unsubscribing comes before the exit, so a finish raised during CheckoutExit cannot move the
    // index a second time.
    finished->UnsubscribeOnStateFinish(StateAction(this, &SequencedMultiState::OnSubStateFinish));
    ++currentStateIndex_;
    // Without looping, a finished sub-state is left entered here and OnAnyExit exits it if it is
    // still running.
    if (looping_ && checkoutExitStateOnStateFinished_) finished->CheckoutExit();
}

void SequencedMultiState::OnSubStateFinish(IActorState* state) {
    AdvancePast(state);
    CheckoutCurrentState();
}

void SequencedMultiState::ExitRunningStatesUnlessExitedOnFinish() {
    if (checkoutExitStateOnStateFinished_) return;
    for (const ActorStateRef& ref : std::vector<ActorStateRef>(instanceStates_))
        if (IActorState* state = ref.get(); state != nullptr && state->IsRunning()) state->CheckoutExit();
}

engine::Routine SequencedMultiState::UpdateNextFrame() {
    ExitRunningStatesUnlessExitedOnFinish();
    co_await engine::NextFrame{};
    // Marks the new frame before the pass runs. Otherwise the end of that pass would take the
    // new-frame branch uncounted, and a limit of 3 would let four passes through.
    loopCountInFrame_ = 0;
    lastUpdatedFrame_ = engine::Time::frameCount();
    CheckoutCurrentState();
}

engine::Routine SequencedMultiState::UpdateAfterCooldown() {
    ExitRunningStatesUnlessExitedOnFinish();
    co_await waitForLoopCooldown_;
    CheckoutCurrentState();
}

void SequencedMultiState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    // A routine left waiting could resume after a new enter and drive the same index alongside the
    // new run.
    if (routine_) StopRoutine(routine_);
    routine_ = {};
    for (const ActorStateRef& ref : std::vector<ActorStateRef>(instanceStates_)) {
        IActorState* state = ref.get();
        if (state == nullptr) continue;
        state->UnsubscribeOnStateFinish(StateAction(this, &SequencedMultiState::OnSubStateFinish));
        // Sub-states not yet reached or already exited by AdvancePast are not running and need no
        // exit.
        if (state->IsRunning()) state->CheckoutExit();
    }
}

void SequencedMultiState::OnRecursiveDataUpdate(IMainBehaviour* main) {
    MonoStateComponent::OnRecursiveDataUpdate(main);
    if (!IsRunning()) return;
    for (const ActorStateRef& ref : std::vector<ActorStateRef>(instanceStates_))
        if (IActorState* state = ref.get()) state->UpdateDataRecursively(main);
}

void SequencedMultiState::Describe(engine::TypeBuilder<SequencedMultiState>& t) {
    using engine::FieldAccess;
    using S = SequencedMultiState;
    t.Base<MonoStateComponent>()
        .Field<&S::transformToGetStates_>("_transformToGetStates", FieldAccess::Private)
        .Field<&S::looping_>("_looping", FieldAccess::Private)
        .Field<&S::checkoutExitStateOnStateFinished_>("_checkoutExitStateOnStateFinished", FieldAccess::Private)
        .Field<&S::loopEveryFrame_>("_loopEveryFrame", FieldAccess::Private)
        .Field<&S::loopLimitPerFrame_>("_loopLimitPerFrame", FieldAccess::Private)
        .Field<&S::loopCooldown_>("_loopCooldown", FieldAccess::Private);
}

} // namespace kestrun
