#include "framework/effects/appliers/float_operation_appliers.h"

#include "framework/actors/core/actor.h"
#include "framework/actors/core/actor_lookups.h"
#include "framework/detection/triggers/collision_detector.h"
#include "framework/foundation/services/tag_container.h"

namespace kestrun {

// --- ApplyFloatEffectsOnBoolValueState

void ApplyFloatEffectsOnBoolValueState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    _floatOperator = _floatOperatorCVK ? _floatOperatorCVK->Get(blackboard) : nullptr;
    _boolValue = _boolValueCVK ? _boolValueCVK->Get(blackboard) : nullptr;
    if (!_boolValue) return;
    if (_boolValue->Value() == _requiredValue) ApplyAll();
    watch_.Watch(_boolValue, {this, &ApplyFloatEffectsOnBoolValueState::OnValueChanged});
}

void ApplyFloatEffectsOnBoolValueState::OnValueChanged(bool value) {
    if (value == _requiredValue)
        ApplyAll();
    else
        StopAll();
}

void ApplyFloatEffectsOnBoolValueState::ApplyAll() {
    FloatVariableOperatorComponent* op = _floatOperator ? _floatOperator->Value().get() : nullptr;
    IActor* actor = Actor();
    engine::Component* actorComponent = dynamic_cast<engine::Component*>(actor);
    engine::SceneObject* applier = actorComponent == nullptr ? nullptr : actorComponent->sceneObject();
    for (const auto& effect : _effects)
        if (effect) effect->ApplyEffect(applier, op, actor, actor, {});
}

void ApplyFloatEffectsOnBoolValueState::StopAll() {
    FloatVariableOperatorComponent* op = _floatOperator ? _floatOperator->Value().get() : nullptr;
    engine::Component* actorComponent = dynamic_cast<engine::Component*>(Actor());
    const engine::SceneObject* applier = actorComponent == nullptr ? nullptr : actorComponent->sceneObject();
    for (const auto& effect : _effects)
        if (effect) effect->StopEffect(applier, op);
}

void ApplyFloatEffectsOnBoolValueState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (_boolValue && _boolValue->Value() == _requiredValue) StopAll();
    watch_.Release();
}

void ApplyFloatEffectsOnBoolValueState::Describe(engine::TypeBuilder<ApplyFloatEffectsOnBoolValueState>& t) {
    using Self = ApplyFloatEffectsOnBoolValueState;
    t.Base<MonoStateComponent>()
        .Field<&Self::_effects>("_effects")
        .Field<&Self::_floatOperatorCVK>("_floatOperatorCVK")
        .Field<&Self::_boolValueCVK>("_boolValueCVK")
        .Field<&Self::_requiredValue>("_requiredValue");
}

// --- ApplyFloatEffectsToOther

void ApplyFloatEffectsToOther::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    if (!_currentTargetCVK || !_otherActorOperatorCVK) return;
    auto targetVariable = _currentTargetCVK->Get(VariableBlackboard());
    engine::Transform* target = targetVariable ? targetVariable->Value().get() : nullptr;
    if (target == nullptr) return;
    auto* container = target->sceneObject()->GetComponent<TagContainer>();
    if (container == nullptr || !container->Tags().Contains(_requiredTag)) return;
    IActor* other = KActorExtension::GetActor(target);
    if (other == nullptr) return;
    std::shared_ptr<IVariable<engine::Ref<FloatVariableOperatorComponent>>> op;
    if (!_otherActorOperatorCVK->TryGet(other->VariableBlackboard(), op) || !op) return;
    if (other == _current.get()) return;
    _current = other;
    kestrun::Actor* owner = _ownerActor.get();
    engine::SceneObject* applier = owner == nullptr ? nullptr : owner->sceneObject();
    for (const auto& effect : _effects)
        if (effect) effect->ApplyEffect(applier, op->Value().get(), nullptr, nullptr, {owner, owner, other});
}

void ApplyFloatEffectsToOther::OnActorExit() {
    MonoStateComponent::OnActorExit();
    IActor* current = _current.get();
    kestrun::Actor* owner = _ownerActor.get();
    if (current != nullptr && owner != nullptr && _otherActorOperatorCVK) {
        std::shared_ptr<IVariable<engine::Ref<FloatVariableOperatorComponent>>> op;
        if (_otherActorOperatorCVK->TryGet(current->VariableBlackboard(), op) && op)
            for (const auto& effect : _effects)
                if (effect) effect->StopEffect(owner->sceneObject(), op->Value().get());
    }
    _current = nullptr;
}

void ApplyFloatEffectsToOther::Describe(engine::TypeBuilder<ApplyFloatEffectsToOther>& t) {
    using Self = ApplyFloatEffectsToOther;
    t.Base<MonoStateComponent>()
        .Field<&Self::_ownerActor>("_ownerActor")
        .Field<&Self::_otherActorOperatorCVK>("_otherActorOperatorCVK")
        .Field<&Self::_effects>("_effects")
        .Field<&Self::_requiredTag>("_requiredTag")
        .Field<&Self::_currentTargetCVK>("_currentTargetCVK");
}

// --- the collision value states

void CollisionValueStateBase::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    Unsubscribe();
    auto variable = _collisionDetectorCVK ? _collisionDetectorCVK->Get(VariableBlackboard()) : nullptr;
    _collisionDetector = variable ? variable->Value() : nullptr;
    if (_collisionDetector)
        _collisionDetector->SubscribeOnCollisionEnter({this, &CollisionValueStateBase::OnCollisionDetectorEnter});
}

void CollisionValueStateBase::OnActorExit() {
    MonoStateComponent::OnActorExit();
    Unsubscribe();
}

void CollisionValueStateBase::Unsubscribe() {
    if (_collisionDetector)
        _collisionDetector->UnsubscribeOnCollisionEnter({this, &CollisionValueStateBase::OnCollisionDetectorEnter});
    _collisionDetector = nullptr;
}

void CollisionValueStateBase::OnCollisionDetectorEnter(CollisionEventArgs collision) { OnCollision(collision); }

void CollisionValueStateBase::OnDestroy(bool applicationQuitting) {
    Unsubscribe();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void CollisionValueStateBase::Describe(engine::TypeBuilder<CollisionValueStateBase>& t) {
    t.Base<MonoStateComponent>().Field<&CollisionValueStateBase::_collisionDetectorCVK>("_collisionDetectorCVK");
}

void OnCollisionEnterAddFloatValue::OnActorEnter() {
    CollisionValueStateBase::OnActorEnter();
    _addedFloat = _addedFloatCVK ? _addedFloatCVK->Get(VariableBlackboard()) : nullptr;
}

void OnCollisionEnterAddFloatValue::OnCollision(const CollisionEventArgs& collision) {
    engine::Collider* collider = collision.Collision == nullptr ? nullptr : collision.Collision->collider.get();
    if (collider == nullptr || !_addedFloatCVK) return;
    auto* container = collider->sceneObject()->GetComponent<TagContainer>();
    if (_requireTagContainer && (container == nullptr || !container->Tags().Contains(_requiredTag))) return;
    IActor* actor = KActorExtension::GetActor(collider);
    if (actor == nullptr) return;
    std::shared_ptr<IVariable<float>> added;
    if (!_addedFloatCVK->TryGet(actor->VariableBlackboard(), added) || !added) return;
    added->SetValue(added->Value() + _value);
}

void OnCollisionEnterAddFloatValue::Describe(engine::TypeBuilder<OnCollisionEnterAddFloatValue>& t) {
    using Self = OnCollisionEnterAddFloatValue;
    t.Base<CollisionValueStateBase>()
        .Field<&Self::_addedFloatCVK>("_addedFloatCVK")
        .Field<&Self::_value>("_value")
        .Field<&Self::_requireTagContainer>("_requireTagContainer")
        .Field<&Self::_requiredTag>("_requiredTag");
}

void OnCollisionEnterSetBoolValueState::OnActorEnter() {
    CollisionValueStateBase::OnActorEnter();
    _boolean = _booleanCVK ? _booleanCVK->Get(VariableBlackboard()) : nullptr;
}

void OnCollisionEnterSetBoolValueState::OnCollision(const CollisionEventArgs& collision) {
    (void)collision;
    if (_boolean) _boolean->SetValue(true);
}

void OnCollisionEnterSetBoolValueState::Describe(engine::TypeBuilder<OnCollisionEnterSetBoolValueState>& t) {
    t.Base<CollisionValueStateBase>().Field<&OnCollisionEnterSetBoolValueState::_booleanCVK>("_booleanCVK");
}

} // namespace kestrun
