/*
 * Actor states that turn a blackboard bool, a target transform or a collision into float effects
 * or variable writes. Entering resolves variable keys through a blackboard, and exiting stops
 * effects or drops subscriptions. The bool state switches its effects as the value changes, while
 * the target state acts once per enter, on an operator found in the other actor's blackboard. The
 * two collision states share a base that owns the detector subscription and hands each event to
 * their OnCollision.
 */
#include "framework/effects/appliers/float_operation_appliers.h"

#include "framework/actors/core/mains/actor.h"
#include "framework/actors/core/lookups/actor_lookups.h"
#include "framework/detection/triggers/collision_detector.h"
#include "framework/foundation/services/tag_container.h"

namespace kestrun {

// --- ApplyFloatEffectsOnBoolValueState

void ApplyFloatEffectsOnBoolValueState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    floatOperator_ = floatOperatorCVK_ ? floatOperatorCVK_->Get(blackboard) : nullptr;
    boolValue_ = boolValueCVK_ ? boolValueCVK_->Get(blackboard) : nullptr;
    if (!boolValue_) return;
    // A bool that already matches applies the effects here instead of waiting for a change. With
    // requiredValue_ false and the bool false, entry applies at once and a later true stops them.
    if (boolValue_->Value() == requiredValue_) ApplyAll();
    watch_.Watch(boolValue_, {this, &ApplyFloatEffectsOnBoolValueState::OnValueChanged});
}

void ApplyFloatEffectsOnBoolValueState::OnValueChanged(bool value) {
    if (value == requiredValue_)
        ApplyAll();
    else
        StopAll();
}

// IActor is an interface, so the dynamic_cast crosses over to engine::Component to reach the scene
// object. It gives null for a null actor or one that is not a component, and the effects then get
// a null applier.
void ApplyFloatEffectsOnBoolValueState::ApplyAll() {
    FloatVariableOperatorComponent* op = floatOperator_ ? floatOperator_->Value().get() : nullptr;
    IActor* actor = Actor();
    engine::Component* actorComponent = dynamic_cast<engine::Component*>(actor);
    engine::SceneObject* applier = actorComponent == nullptr ? nullptr : actorComponent->sceneObject();
    for (const auto& effect : effects_)
        if (effect) effect->ApplyEffect(applier, op, actor, actor, {});
}

void ApplyFloatEffectsOnBoolValueState::StopAll() {
    FloatVariableOperatorComponent* op = floatOperator_ ? floatOperator_->Value().get() : nullptr;
    engine::Component* actorComponent = dynamic_cast<engine::Component*>(Actor());
    const engine::SceneObject* applier = actorComponent == nullptr ? nullptr : actorComponent->sceneObject();
    for (const auto& effect : effects_)
        if (effect) effect->StopEffect(applier, op);
}

void ApplyFloatEffectsOnBoolValueState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    // Effects run only while the bool matches, so a mismatch here means OnValueChanged has already
    // stopped them or they never started.
    if (boolValue_ && boolValue_->Value() == requiredValue_) StopAll();
    watch_.Release();
}

void ApplyFloatEffectsOnBoolValueState::Describe(engine::TypeBuilder<ApplyFloatEffectsOnBoolValueState>& t) {
    using Self = ApplyFloatEffectsOnBoolValueState;
    // The resolved variables and the watch are left out, because OnActorEnter fills them on each
    // run.
    t.Base<MonoStateComponent>()
        .Field<&Self::effects_>("_effects")
        .Field<&Self::floatOperatorCVK_>("_floatOperatorCVK")
        .Field<&Self::boolValueCVK_>("_boolValueCVK")
        .Field<&Self::requiredValue_>("_requiredValue");
}

// --- ApplyFloatEffectsToOther

void ApplyFloatEffectsToOther::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    // Any missing link below leaves the state without effects: the transform, a TagContainer
    // holding requiredTag_, the actor or its operator variable. The target is read once, so a
    // later change of the variable counts only at the next enter.
    if (!currentTargetCVK_ || !otherActorOperatorCVK_) return;
    auto targetVariable = currentTargetCVK_->Get(VariableBlackboard());
    engine::Transform* target = targetVariable ? targetVariable->Value().get() : nullptr;
    if (target == nullptr) return;
    auto* container = target->sceneObject()->GetComponent<TagContainer>();
    if (container == nullptr || !container->Tags().Contains(requiredTag_)) return;
    IActor* other = KActorExtension::GetActor(target);
    if (other == nullptr) return;
    std::shared_ptr<IVariable<engine::Ref<FloatVariableOperatorComponent>>> op;
    // The key is looked up in the other actor's blackboard, not this state's, so the effects work
    // on the target's own operator.
    if (!otherActorOperatorCVK_->TryGet(other->VariableBlackboard(), op) || !op) return;
    // An enter that finds the same actor still recorded must not apply the effects a second time.
    if (other == current_.get()) return;
    current_ = other;
    kestrun::Actor* owner = ownerActor_.get();
    engine::SceneObject* applier = owner == nullptr ? nullptr : owner->sceneObject();
    for (const auto& effect : effects_)
        if (effect) effect->ApplyEffect(applier, op->Value().get(), nullptr, nullptr, {owner, owner, other});
}

void ApplyFloatEffectsToOther::OnActorExit() {
    MonoStateComponent::OnActorExit();
    IActor* current = current_.get();
    kestrun::Actor* owner = ownerActor_.get();
    // Works from the actor recorded at enter, since the target variable may name another one by
    // now.
    if (current != nullptr && owner != nullptr && otherActorOperatorCVK_) {
        std::shared_ptr<IVariable<engine::Ref<FloatVariableOperatorComponent>>> op;
        if (otherActorOperatorCVK_->TryGet(current->VariableBlackboard(), op) && op)
            for (const auto& effect : effects_)
                if (effect) effect->StopEffect(owner->sceneObject(), op->Value().get());
    }
    // Cleared even when nothing was stopped. Otherwise the next enter on the same actor would
    // return at the equality check and apply nothing.
    current_ = nullptr;
}

void ApplyFloatEffectsToOther::Describe(engine::TypeBuilder<ApplyFloatEffectsToOther>& t) {
    using Self = ApplyFloatEffectsToOther;
    t.Base<MonoStateComponent>()
        .Field<&Self::ownerActor_>("_ownerActor")
        .Field<&Self::otherActorOperatorCVK_>("_otherActorOperatorCVK")
        .Field<&Self::effects_>("_effects")
        .Field<&Self::requiredTag_>("_requiredTag")
        .Field<&Self::currentTargetCVK_>("_currentTargetCVK");
}

// --- the collision value states

void CollisionValueStateBase::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    // Drops a subscription left by an earlier enter before collisionDetector_ is overwritten and
    // the old detector is out of reach.
    Unsubscribe();
    auto variable = collisionDetectorCVK_ ? collisionDetectorCVK_->Get(VariableBlackboard()) : nullptr;
    collisionDetector_ = variable ? variable->Value() : nullptr;
    if (collisionDetector_)
        collisionDetector_->SubscribeOnCollisionEnter({this, &CollisionValueStateBase::OnCollisionDetectorEnter});
}

void CollisionValueStateBase::OnActorExit() {
    MonoStateComponent::OnActorExit();
    Unsubscribe();
}

// Repeat calls do nothing, because the reference is cleared after the first. The callback names
// the same object and method as the one subscribed in OnActorEnter, so change both together.
void CollisionValueStateBase::Unsubscribe() {
    if (collisionDetector_)
        collisionDetector_->UnsubscribeOnCollisionEnter({this, &CollisionValueStateBase::OnCollisionDetectorEnter});
    collisionDetector_ = nullptr;
}

void CollisionValueStateBase::OnCollisionDetectorEnter(CollisionEventArgs collision) { OnCollision(collision); }

// Covers destruction without an exit first, which would leave the detector with a callback to a
// dead object.
void CollisionValueStateBase::OnDestroy(bool applicationQuitting) {
    Unsubscribe();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void CollisionValueStateBase::Describe(engine::TypeBuilder<CollisionValueStateBase>& t) {
    t.Base<MonoStateComponent>().Field<&CollisionValueStateBase::collisionDetectorCVK_>("_collisionDetectorCVK");
}

void OnCollisionEnterAddFloatValue::OnActorEnter() {
    CollisionValueStateBase::OnActorEnter();
    addedFloat_ = addedFloatCVK_ ? addedFloatCVK_->Get(VariableBlackboard()) : nullptr;
}

// Adds to a float owned by the actor that was hit. With value_ 5 and the float at 20, one
// collision gives 25 and a second gives 30; a negative value_ subtracts.
void OnCollisionEnterAddFloatValue::OnCollision(const CollisionEventArgs& collision) {
    engine::Collider* collider = collision.Collision == nullptr ? nullptr : collision.Collision->collider.get();
    if (collider == nullptr || !addedFloatCVK_) return;
    auto* container = collider->sceneObject()->GetComponent<TagContainer>();
    // With requireTagContainer_ off, requiredTag_ is ignored and a collider without a TagContainer
    // passes.
    if (requireTagContainer_ && (container == nullptr || !container->Tags().Contains(requiredTag_))) return;
    IActor* actor = KActorExtension::GetActor(collider);
    if (actor == nullptr) return;
    std::shared_ptr<IVariable<float>> added;
    if (!addedFloatCVK_->TryGet(actor->VariableBlackboard(), added) || !added) return;
    added->SetValue(added->Value() + value_);
}

void OnCollisionEnterAddFloatValue::Describe(engine::TypeBuilder<OnCollisionEnterAddFloatValue>& t) {
    using Self = OnCollisionEnterAddFloatValue;
    t.Base<CollisionValueStateBase>()
        .Field<&Self::addedFloatCVK_>("_addedFloatCVK")
        .Field<&Self::value_>("_value")
        .Field<&Self::requireTagContainer_>("_requireTagContainer")
        .Field<&Self::requiredTag_>("_requiredTag");
}

void OnCollisionEnterSetBoolValueState::OnActorEnter() {
    CollisionValueStateBase::OnActorEnter();
    boolean_ = booleanCVK_ ? booleanCVK_->Get(VariableBlackboard()) : nullptr;
}

void OnCollisionEnterSetBoolValueState::OnCollision(const CollisionEventArgs& collision) {
    (void)collision;
    // This state writes only true, so putting the bool back to false is left to other code.
    if (boolean_) boolean_->SetValue(true);
}

void OnCollisionEnterSetBoolValueState::Describe(engine::TypeBuilder<OnCollisionEnterSetBoolValueState>& t) {
    t.Base<CollisionValueStateBase>().Field<&OnCollisionEnterSetBoolValueState::booleanCVK_>("_booleanCVK");
}

} // namespace kestrun
