#include "framework/effects/value_effects/transfer_states.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "framework/actors/core/actor_lookups.h"
#include "framework/actors/core/main_behaviour.h"
#include "framework/detection/ownership/k_collider_extension.h"
#include "framework/effects/model/state_updates.h"

namespace kestrun {

namespace {

std::shared_ptr<IVariable<float>> Find(const floatCVK* key, IVariableBlackboard* blackboard) {
    std::shared_ptr<IVariable<float>> found;
    if (key == nullptr || blackboard == nullptr) return nullptr;
    key->TryGet(blackboard, found);
    return found;
}

TagContainer* TagsOf(IMainBehaviour* main) {
    engine::Component* component = MainComponent(main);
    return component == nullptr ? nullptr : component->sceneObject()->GetComponent<TagContainer>();
}

} // namespace

void TransferFloatVariable::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    if (!_currentTargetCVK) return;
    auto targetVariable = _currentTargetCVK->Get(VariableBlackboard());
    engine::Transform* target = targetVariable ? targetVariable->Value().get() : nullptr;
    if (target == nullptr) return;
    auto* container = target->sceneObject()->GetComponent<TagContainer>();
    if (container == nullptr) {
        engine::Debug::Log("No container", target);
        return;
    }
    IActor* other = KActorExtension::GetActor(target);
    if (other == nullptr || !other->IsRunning() || other == _current.get()) return;
    _current = other;
    _targetBlackboard = other->VariableBlackboard();
    _tagContainer = container;
    _appliesSourceMinimumCheck = static_cast<bool>(_sourceMinimumPoolCVK);
    _appliesSourceMaximumCheck = static_cast<bool>(_sourceMaximumPoolCVK);
    update_.Subscribe(StateUpdates(*this), {this, &TransferFloatVariable::OnUpdate});
}

void TransferFloatVariable::OnUpdate() {
    if (!_current || !_tagContainer) return;
    const engine::OrderedSet<std::string>& tags = _tagContainer->Tags();
    auto rate = Find(_transferRateCVK.get(), VariableBlackboard());
    float amount = (rate ? rate->Value() : 0.0f) * engine::Time::deltaTime();
    if (tags.Contains(_criticalTag)) amount *= 2.0f;
    if (tags.Contains(_restoreTag)) RestoreToOther(amount);
    if (tags.Contains(_leachingTag)) DrainFromOther(amount);
}

float TransferFloatVariable::Own() const {
    auto own = Find(_transferPoolCVK.get(), VariableBlackboard());
    return own ? own->Value() : 0.0f;
}

// Moves the other pool by change and the own pool by what the other lost.
void TransferFloatVariable::Move(float otherValue, float change) {
    auto other = Find(_transferPoolCVK.get(), _targetBlackboard.get());
    auto own = Find(_transferPoolCVK.get(), VariableBlackboard());
    if (!other || !own) return;
    const float before = other->Value();
    other->SetValue(otherValue + change);
    own->SetValue(own->Value() + (before - other->Value()));
}

void TransferFloatVariable::RestoreToOther(float change) {
    auto other = Find(_transferPoolCVK.get(), _targetBlackboard.get());
    if (!other) return;
    if (_appliesSourceMinimumCheck) {
        auto minimum = Find(_sourceMinimumPoolCVK.get(), VariableBlackboard());
        const float own = Own();
        // A pool already below its minimum gives nothing rather than taking.
        if (minimum && own - change < minimum->Value()) change = std::max(0.0f, own - minimum->Value());
    }
    Move(other->Value(), change);
}

void TransferFloatVariable::DrainFromOther(float change) {
    auto other = Find(_transferPoolCVK.get(), _targetBlackboard.get());
    if (!other) return;
    if (_appliesSourceMaximumCheck) {
        auto maximum = Find(_sourceMaximumPoolCVK.get(), VariableBlackboard());
        const float own = Own();
        // A pool already above its maximum takes nothing rather than giving.
        if (maximum && !(own + change < maximum->Value())) change = std::max(0.0f, maximum->Value() - own);
    }
    Move(other->Value(), -change);
}

void TransferFloatVariable::OnActorExit() {
    MonoStateComponent::OnActorExit();
    update_.Release();
    _targetBlackboard = nullptr;
    _current = nullptr;
}

void TransferFloatVariable::Describe(engine::TypeBuilder<TransferFloatVariable>& t) {
    using Self = TransferFloatVariable;
    t.Base<MonoStateComponent>()
        .Field<&Self::_transferRateCVK>("_transferRateCVK")
        .Field<&Self::_transferPoolCVK>("_transferPoolCVK")
        .Field<&Self::_sourceMinimumPoolCVK>("_sourceMinimumPoolCVK")
        .Field<&Self::_sourceMaximumPoolCVK>("_sourceMaximumPoolCVK")
        .Field<&Self::_criticalTag>("_criticalTag")
        .Field<&Self::_restoreTag>("_restoreTag")
        .Field<&Self::_leachingTag>("_leachingTag")
        .Field<&Self::_currentTargetCVK>("_currentTargetCVK");
}

void TriggerFloatModifyState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    Unsubscribe();
    _effectedActors.clear();
    if (!_triggerDetector) return;
    subscribed_ = _triggerDetector;
    subscribed_->SubscribeOnTriggerEnter({this, &TriggerFloatModifyState::OnTriggerDetectorEnter});
}

void TriggerFloatModifyState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    Unsubscribe();
}

void TriggerFloatModifyState::Unsubscribe() {
    if (subscribed_) subscribed_->UnsubscribeOnTriggerEnter({this, &TriggerFloatModifyState::OnTriggerDetectorEnter});
    subscribed_ = nullptr;
}

bool TriggerFloatModifyState::HasExtraTag(IActor* actor) const {
    TagContainer* container = TagsOf(actor);
    if (container == nullptr) return false;
    const engine::OrderedSet<std::string>& tags = container->Tags();
    if (tags.Contains(_extraTag)) return true;
    return std::any_of(_extraTags.begin(), _extraTags.end(),
                       [&](const std::string& tag) { return tags.Contains(tag); });
}

void TriggerFloatModifyState::OnTriggerDetectorEnter(engine::Collider* other) {
    if (other == nullptr || !other->sceneObject()->CompareTag(_triggerTag)) return;
    engine::Transform* root = KColliderExtension::GetPointedRootTransform(other);
    IActor* actor = root == nullptr ? nullptr : KActorExtension::GetActor(root);
    if (actor == nullptr) return;
    for (const auto& affected : _effectedActors)
        if (affected.get() == actor) return;
    if (_requireExtraTagOnActor && !HasExtraTag(actor)) return;
    // Before the variable test, so an actor without it is not tried again.
    _effectedActors.emplace_back(actor);
    auto modified = Find(_modifiedValueCVK.get(), actor->VariableBlackboard());
    if (!modified) return;
    auto modifierVariable = Find(_modifierValueCVK.get(), VariableBlackboard());
    const float modifier = modifierVariable ? modifierVariable->Value() : _defaultModifierValue;
    const float current = modified->Value();
    switch (_operation) {
    case Operation::Multiply: modified->SetValue(current * modifier); break;
    case Operation::Divide: modified->SetValue(current / modifier); break;
    case Operation::Subtract: modified->SetValue(current - modifier); break;
    case Operation::Add: modified->SetValue(current + modifier); break;
    }
}

void TriggerFloatModifyState::OnDestroy(bool applicationQuitting) {
    Unsubscribe();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void TriggerFloatModifyState::Describe(engine::TypeBuilder<TriggerFloatModifyState>& t) {
    using Self = TriggerFloatModifyState;
    t.Base<MonoStateComponent>()
        .Field<&Self::_defaultModifierValue>("_defaultModifierValue")
        .Field<&Self::_modifiedValueCVK>("_modifiedValueCVK")
        .Field<&Self::_modifierValueCVK>("_modifierValueCVK")
        .Field<&Self::_triggerTag>("_triggerTag")
        .Field<&Self::_triggerDetector>("_triggerDetector")
        .Field<&Self::_operation>("_operation")
        .Field<&Self::_requireExtraTagOnActor>("_requireExtraTagOnActor")
        .Field<&Self::_extraTag>("_extraTag")
        .Field<&Self::_extraTags>("_extraTags");
}

void EnemyOverchargeRequirementState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    _overchargeValue = _overchargeValueCVK ? _overchargeValueCVK->Get(blackboard) : nullptr;
    _shouldDie = _shouldDieCVK ? _shouldDieCVK->Get(blackboard) : nullptr;
    if (_healthDefinerCVK)
        _healthDefiner.Watch(_healthDefinerCVK->Get(blackboard),
                             {this, &EnemyOverchargeRequirementState::OnHealthDefinerChanged});
}

void EnemyOverchargeRequirementState::OnHealthDefinerChanged(float newValue) {
    if (_overchargeValue && _shouldDie && newValue >= _overchargeValue->Value()) _shouldDie->SetValue(true);
}

void EnemyOverchargeRequirementState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    _healthDefiner.Release();
}

void EnemyOverchargeRequirementState::Describe(engine::TypeBuilder<EnemyOverchargeRequirementState>& t) {
    using Self = EnemyOverchargeRequirementState;
    t.Base<MonoStateComponent>()
        .Field<&Self::_healthDefinerCVK>("_healthDefinerCVK")
        .Field<&Self::_overchargeValueCVK>("_overchargeValueCVK")
        .Field<&Self::_shouldDieCVK>("_shouldDieCVK");
}

} // namespace kestrun
