/*
 * Connects the calculators to an actor's blackboard variables. PathfindingCalculatorState pushes
 * the target and speed into its own calculator on each frame update and writes back velocity and
 * direction, while the calculator steps separately at the physics rate. PathfindingMoveMind drives
 * a calculator it only refers to, following the speed variable by subscription and copying the
 * velocity in Update. Both states call Release before subscribing and again on exit and destroy,
 * so entering twice does not leave double subscriptions.
 */
#include "framework/animation/pathfinding/pathfinding_states.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/foundation/services/static_updater.h"
#include "framework/foundation/extensions/k_vector_calculation_extensions.h"

namespace kestrun {

// --- PathfindingCalculatorState

void PathfindingCalculatorState::SetFields(floatCVK* moveSpeed, TransformCVK* moveTransform, Vector3CVK* moveTarget,
                                           boolCVK* hasMoveTarget, Vector3CVK* desiredVelocity,
                                           Vector3CVK* desiredDirection, SeekerCVK* seeker) {
    // Sets keys only; the variables behind them are looked up in OnGetVariablesFromActor, so new
    // keys count from the next lookup.
    moveSpeed_.Key = moveSpeed;
    moveTransform_.Key = moveTransform;
    moveTarget_.Key = moveTarget;
    hasMoveTarget_.Key = hasMoveTarget;
    desiredVelocity_.Key = desiredVelocity;
    desiredDirection_.Key = desiredDirection;
    seeker_.Key = seeker;
}

// Has to run before OnActorEnter, which reads the transform and the seeker from these fields.
void PathfindingCalculatorState::OnGetVariablesFromActor() {
    IVariableBlackboard* blackboard = VariableBlackboard();
    moveTransform_.Get(blackboard);
    moveSpeed_.Get(blackboard);
    moveTarget_.Get(blackboard);
    desiredVelocity_.Get(blackboard);
    hasMoveTarget_.Get(blackboard);
    seeker_.Get(blackboard);
    desiredDirection_.Get(blackboard);
}

void PathfindingCalculatorState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    pathfindingCalculator_.MovementTransform = moveTransform_.Value();
    pathfindingCalculator_.Seeker = seeker_.Value();
    // Missing references are reported but do not stop the enter: the calculator then reads its
    // position as zero, or skips its searches.
    if (!pathfindingCalculator_.MovementTransform)
        engine::Debug::LogError(name() + ": no move transform; the agent stands at the origin", this);
    if (!pathfindingCalculator_.Seeker) engine::Debug::LogError(name() + ": no seeker; no path is asked for", this);
    // Removes what an earlier enter may have left, while provider_ still names the provider that
    // was subscribed to.
    Release();
    pathfindingCalculator_.AddOnTargetReachedListener(Action<>(this, &PathfindingCalculatorState::OnTargetReached));
    // Joins the batch after the transform and seeker are set, so the first step already has them.
    pathfindingCalculator_.CheckoutStart();
    // An actor provides no per-frame updates of its own: the global updater steps it.
    provider_ = UpdateBehaviour() != nullptr ? UpdateBehaviour() : StaticUpdater::Instance();
    if (IUpdateBehaviour* provider = provider_.get()) {
        provider->SubscribeOnUpdate(Action<>(this, &PathfindingCalculatorState::OnUpdate));
        subscribed_ = true;
    }
}

// Runs each frame, whereas the calculator advances on the physics step; the destination and speed
// set here are picked up by its next step.
void PathfindingCalculatorState::OnUpdate() {
    const engine::Transform* mover = moveTransform_.Value().get();
    if (mover == nullptr) return;
    if (!hasMoveTarget_.Value()) {
        // Without a target the destination becomes the mover's own position, so the calculator
        // does not go on planning toward an old target.
        pathfindingCalculator_.SetDestination(mover->position());
        desiredVelocity_.SetValue(engine::Vector3::Zero());
        desiredDirection_.SetValue(mover->forward());
        return;
    }
    // The authored speed acts as a multiplier: 10 with a variable of 0.5 gives a limit of 5.
    pathfindingCalculator_.MaxSpeed = speed_ * moveSpeed_.Value();
    const engine::Vector3 target = moveTarget_.Value();
    pathfindingCalculator_.SetDestination(target);
    // A full 3D distance with a strict comparison: at 1.5 units the raw offset is written, at
    // exactly 2 the calculator's velocity still is.
    if (engine::Vector3::Distance(target, mover->position()) < kRawOffsetDistance) {
        desiredVelocity_.SetValue(KVectorCalculationExtensions::VelocityTo(*mover, target));
    } else {
        const engine::Vector2 v = pathfindingCalculator_.FinalVelocity2D();
        desiredVelocity_.SetValue({v.x, 0.0f, v.y});
    }
    // Derived from the velocity just written, so the two variables agree whichever branch ran.
    desiredDirection_.SetValue(engine::Vector3::Normalize(desiredVelocity_.Value()));
}

// Called from within the calculator's step or its path callback. The event is optional, and
// without one the arrival passes silently.
void PathfindingCalculatorState::OnTargetReached() {
    if (EventSignalContainer<>* event = raisedReachedTargetPoint_.get()) RaiseLocalEvent(event);
}

// Can be called repeatedly: removing relies on an equal Action, and subscribed_ guards the
// provider. The provider is fetched again because it may be gone by now.
void PathfindingCalculatorState::Release() {
    pathfindingCalculator_.RemoveOnTargetReachedListener(Action<>(this, &PathfindingCalculatorState::OnTargetReached));
    if (subscribed_)
        if (IUpdateBehaviour* provider = provider_.get())
            provider->UnsubscribeOnUpdate(Action<>(this, &PathfindingCalculatorState::OnUpdate));
    subscribed_ = false;
}

void PathfindingCalculatorState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    Release();
    pathfindingCalculator_.CheckoutExit();
}

// Repeats the exit work for a state destroyed without an exit; after a normal exit the flags leave
// nothing more to undo.
void PathfindingCalculatorState::OnDestroy(bool applicationQuitting) {
    Release();
    pathfindingCalculator_.CheckoutExit();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void PathfindingCalculatorState::Describe(engine::TypeBuilder<PathfindingCalculatorState>& t) {
    using engine::FieldAccess;
    using S = PathfindingCalculatorState;
    // The provider and the subscription flag are left out, as they belong to a running state and
    // not to its settings.
    t.Base<MonoStateComponent>()
        .Field<&S::speed_>("_speed", FieldAccess::Private)
        .Field<&S::moveSpeed_>("_moveSpeed", FieldAccess::Private)
        .Field<&S::moveTransform_>("_moveTransform", FieldAccess::Private)
        .Field<&S::moveTarget_>("_moveTarget", FieldAccess::Private)
        .Field<&S::hasMoveTarget_>("_hasMoveTarget", FieldAccess::Private)
        .Field<&S::desiredVelocity_>("_desiredVelocity", FieldAccess::Private)
        .Field<&S::desiredDirection_>("_desiredDirection", FieldAccess::Private)
        .Field<&S::seeker_>("_seeker", FieldAccess::Private)
        .Field<&S::raisedReachedTargetPoint_>("_raisedReachedTargetPoint", FieldAccess::Private)
        .Field<&S::pathfindingCalculator_>("_pathfindingCalculator", FieldAccess::Private);
}

// --- PathfindingMoveMind

void PathfindingMoveMind::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    // A missing key or blackboard leaves the variable null, and Update and the speed handling then
    // skip it.
    calculatedVelocity_ = calculatedVelocityCVK_ && blackboard != nullptr ? calculatedVelocityCVK_->Get(blackboard) : nullptr;
    moveSpeed_ = moveSpeedCVK_ && blackboard != nullptr ? moveSpeedCVK_->Get(blackboard) : nullptr;
    // moveSpeed_ may already name a different variable here. Release works from listenedSpeed_, so
    // it unsubscribes from the one that was really subscribed to.
    Release();
    if (moveSpeed_) {
        moveSpeed_->onVariableValueChanged().Subscribe(Action<float>(this, &PathfindingMoveMind::OnVariableChanged));
        listenedSpeed_ = moveSpeed_;
    }
    PathfindingCalculator* calculator = pathfindingCalculator_.get();
    if (calculator == nullptr) engine::Debug::LogError(name() + ": no path-finding calculator to drive", this);
    // The subscription reports later changes only, so the present speed is pushed once by hand.
    if (calculator != nullptr && moveSpeed_) calculator->SetMaxSpeed(moveSpeed_->Value());
    canUpdate_ = true;
}

// Ignores the argument and reads the variable, so enter and change use the same source.
void PathfindingMoveMind::OnVariableChanged(float) {
    if (PathfindingCalculator* calculator = pathfindingCalculator_.get())
        if (moveSpeed_) calculator->SetMaxSpeed(moveSpeed_->Value());
}

// Does nothing outside enter and exit, or without a velocity variable to write to.
void PathfindingMoveMind::Update() {
    if (!canUpdate_ || !calculatedVelocity_) return;
    const PathfindingCalculator* calculator = pathfindingCalculator_.get();
    if (calculator == nullptr) return;
    // The calculator may still be braking at its destination; writing zero hides that leftover
    // velocity from readers.
    if (calculator->reachedDestination()) {
        calculatedVelocity_->SetValue(engine::Vector3::Zero());
        return;
    }
    const engine::Vector2 v = calculator->Velocity2D();
    calculatedVelocity_->SetValue({v.x, 0.0f, v.y});
}

// Resetting the pointer makes a second call harmless and lets go of the variable.
void PathfindingMoveMind::Release() {
    if (listenedSpeed_)
        listenedSpeed_->onVariableValueChanged().Unsubscribe(Action<float>(this, &PathfindingMoveMind::OnVariableChanged));
    listenedSpeed_.reset();
}

void PathfindingMoveMind::OnActorExit() {
    MonoStateComponent::OnActorExit();
    Release();
    // Stops Update from writing the velocity after the exit; the last value written stays in the
    // variable.
    canUpdate_ = false;
}

void PathfindingMoveMind::OnDestroy(bool applicationQuitting) {
    Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void PathfindingMoveMind::Describe(engine::TypeBuilder<PathfindingMoveMind>& t) {
    using engine::FieldAccess;
    using S = PathfindingMoveMind;
    t.Base<MonoStateComponent>()
        .Field<&S::calculatedVelocityCVK_>("_calculatedVelocityCVK", FieldAccess::Private)
        .Field<&S::moveSpeedCVK_>("_moveSpeedCVK", FieldAccess::Private)
        .Field<&S::pathfindingCalculator_>("_pathfindingCalculator", FieldAccess::Private)
        .RuntimeField<&S::canUpdate_>("_canUpdate");
}

} // namespace kestrun
