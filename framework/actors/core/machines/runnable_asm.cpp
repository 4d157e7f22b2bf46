/*
 * Fills the machine from its authored data and builds callback records from loose arguments.
 */
#include "framework/actors/core/machines/runnable_asm.h"

namespace kestrun {

void RunnableASM::Initialize(IScriptableObjectPool* pool) {
    onInitializeWithData.Invoke(&stateMachineData_);
    stateMachine_.Initialize(stateMachineData_.Bindings, pool);
}

void RunnableASM::AddCallbackTransition(IActorState* from, IActorState* to, TransitionPredicate decisionPredicate,
                                        TransitionCallbackAction transitionAction, bool disallowReenter) {
    CallbackTransitionInfo info;
    info.Callback = std::move(decisionPredicate);
    // WaitForFinish and supersedeDirectEvaluation stay false, so a record meant to remove this one
    // needs them false too, and a copy of the same predicate if that was a lambda.
    info.TransitionCallback = std::move(transitionAction);
    info.fromState = from;
    info.toState = to;
    info.disallowReenter = disallowReenter;
    stateMachine_.AddCallbackTransition(info);
}

} // namespace kestrun
