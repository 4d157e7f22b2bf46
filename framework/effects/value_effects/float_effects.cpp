#include "framework/effects/value_effects/float_effects.h"

#include <string>

#include "engine/core/time.h"
#include "framework/foundation/services/static_updater.h"

namespace kestrun {

namespace {

bool IsSetAndTrue(const EffectRelationVariableField<boolCVK>& field) {
    return field.Variable && field.Variable->Value();
}

} // namespace

std::string InstantItemAttributeAbilityFloatEffectState::EventTag() const {
    return std::to_string(GetInstanceID()) + (_effectType ? _effectType->ID() : std::string{});
}

void InstantItemAttributeAbilityFloatEffectState::OnBlackboardOwnerEnter() {
    PositionalEffectState::OnBlackboardOwnerEnter();
    _modifiedFloat.Get(this);
    _attributeValue.Get(this, true, _attributeStack);
    _itemValue.Get(this, true, _itemStack);
    _positionalEventRegistry.Get(this);
    _isInvulnerable.Get(this);
    _isDead.Get(this);
    _abilityMagnitude.Get(VariableBlackboard());
    if (IsSetAndTrue(_isDead) || IsSetAndTrue(_isInvulnerable) || !_modifiedFloat.Variable) return;
    if (Type != FloatOperationType::Add && Type != FloatOperationType::Subtract) return;
    const float amount = _attributeValue.Value() * _itemValue.Value() * _abilityMagnitude.Value();
    const float current = _modifiedFloat.Variable->Value();
    const float next = Type == FloatOperationType::Add ? current + amount : current - amount;
    const std::string tag = EventTag();
    if (!_modifiedFloat.Variable->SetValueDelegated(next, true, true, tag).ShouldChange) return;
    PositionalEventRegistry* registry = _positionalEventRegistry.Value().get();
    if (registry == nullptr) return;
    PositionalEventArgs args;
    args.Source = Source();
    args.EventSender = Actor();
    args.Target = Target();
    args.Collider = OtherCollider();
    args.Point = Point();
    args.Direction = EffectDirection();
    registry->NotifyPositionalEvent(tag, args);
}

void InstantItemAttributeAbilityFloatEffectState::Describe(
    engine::TypeBuilder<InstantItemAttributeAbilityFloatEffectState>& t) {
    using Self = InstantItemAttributeAbilityFloatEffectState;
    t.Base<PositionalEffectState>()
        .Field<&Self::_effectType>("_effectType")
        .Field<&Self::_abilityMagnitude>("_abilityMagnitude")
        .Field<&Self::_positionalEventRegistry>("_positionalEventRegistry")
        .Field<&Self::_modifiedFloat>("_modifiedFloat")
        .Field<&Self::_attributeValue>("_attributeValue")
        .Field<&Self::_attributeStack>("_attributeStack")
        .Field<&Self::_itemValue>("_itemValue")
        .Field<&Self::_itemStack>("_itemStack")
        .Field<&Self::_isInvulnerable>("_isInvulnerable")
        .Field<&Self::_isDead>("_isDead")
        .Field<&Self::Type>("Type");
}

void InstantFloatEffectState::OnBlackboardOwnerEnter() {
    EffectState::OnBlackboardOwnerEnter();
    _modifiedFloat.Get(this);
    _modifierFloat.Get(this);
    _isInvulnerable.Get(this);
    if (!_modifiedFloat.Variable || IsSetAndTrue(_isInvulnerable)) return;
    const float factor = _isPerSecond ? engine::Time::deltaTime() : 1.0f;
    const float change = factor * (_modifierFloat.Value() * _magnitude);
    const float current = _modifiedFloat.Variable->Value();
    float next = current;
    if (Type == FloatOperationType::Add)
        next = current + change;
    else if (Type == FloatOperationType::Subtract)
        next = current - change;
    else
        return;
    _modifiedFloat.Variable->SetValueDelegated(next, true, false, {});
}

void InstantFloatEffectState::Describe(engine::TypeBuilder<InstantFloatEffectState>& t) {
    using Self = InstantFloatEffectState;
    t.Base<EffectState>()
        .Field<&Self::_magnitude>("_magnitude")
        .Field<&Self::_isPerSecond>("_isPerSecond")
        .Field<&Self::_modifiedFloat>("_modifiedFloat")
        .Field<&Self::_modifierFloat>("_modifierFloat")
        .Field<&Self::_isInvulnerable>("_isInvulnerable")
        .Field<&Self::Type>("Type");
}

void LingeringFloatAdditionEffect::OnAnyEnter() {
    EffectState::OnAnyEnter();
    _modified.Get(this);
    _modifier.Get(this);
    _endingTriggerBool.Get(this);
    _elapsed = 0.0f;
    if (_endingTriggerBool.Variable) {
        _endingTriggerBool.Variable->onVariableValueChanged().Subscribe(
            {this, &LingeringFloatAdditionEffect::OnEndingTriggerBoolChanged});
        endingWatched_ = _endingTriggerBool.Variable;
    }
    _modified.SetValue(_modified.Value() + _modifier.Value());
    update_.Subscribe(StaticUpdater::Instance(), {this, &LingeringFloatAdditionEffect::OnUpdate});
}

void LingeringFloatAdditionEffect::OnUpdate() {
    if (IsFinished()) return;
    _elapsed += engine::Time::deltaTime();
    if (_elapsed > _maxDuration) {
        _elapsed = _maxDuration;
        Finish();
    }
}

void LingeringFloatAdditionEffect::OnEndingTriggerBoolChanged(bool value) {
    (void)value;
    if (!IsFinished()) Finish();
}

void LingeringFloatAdditionEffect::Release() {
    update_.Release();
    if (auto watched = endingWatched_.lock())
        watched->onVariableValueChanged().Unsubscribe({this, &LingeringFloatAdditionEffect::OnEndingTriggerBoolChanged});
    endingWatched_.reset();
}

void LingeringFloatAdditionEffect::OnAnyExit() {
    EffectState::OnAnyExit();
    Release();
    _modified.SetValue(_modified.Value() - _modifier.Value());
}

void LingeringFloatAdditionEffect::OnDestroy() {
    Release();
    EffectState::OnDestroy();
}

void LingeringFloatAdditionEffect::Describe(engine::TypeBuilder<LingeringFloatAdditionEffect>& t) {
    using Self = LingeringFloatAdditionEffect;
    t.Base<EffectState>()
        .Field<&Self::_maxDuration>("_maxDuration")
        .Field<&Self::_modified>("_modified")
        .Field<&Self::_modifier>("_modifier")
        .Field<&Self::_endingTriggerBool>("_endingTriggerBool");
}

} // namespace kestrun
