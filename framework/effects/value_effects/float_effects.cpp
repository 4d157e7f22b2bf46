/*
 * Changes a float variable through an effect, either once when the blackboard owner enters or for
 * as long as the effect stays entered. The instant effects look up their fields, test their
 * guards, compute a new value and write it with SetValueDelegated; one of them then reports a
 * positional event. The lingering effect adds its modifier at enter and subtracts it at exit,
 * while a clock and an optional bool decide when it finishes. Lookups come first in all of them,
 * as the later steps read what they found.
 */
#include "framework/effects/value_effects/float_effects.h"

#include <string>

#include "engine/core/loop/time.h"
#include "framework/foundation/services/static_updater.h"

namespace kestrun {

namespace {

bool IsSetAndTrue(const EffectRelationVariableField<boolCVK>& field) {
    // A flag with no variable counts as false, so a target that lacks it is not shielded from the
    // effect.
    return field.Variable && field.Variable->Value();
}

} // namespace

std::string InstantItemAttributeAbilityFloatEffectState::EventTag() const {
    // Joined without a separator: instance 42 with type ID "Fire" gives "42Fire", and without a
    // type just "42". The same tag goes with the value write and with the event.
    return std::to_string(GetInstanceID()) + (effectType_ ? effectType_->ID() : std::string{});
}

void InstantItemAttributeAbilityFloatEffectState::OnBlackboardOwnerEnter() {
    PositionalEffectState::OnBlackboardOwnerEnter();
    modifiedFloat_.Get(this);
    attributeValue_.Get(this, true, attributeStack_);
    itemValue_.Get(this, true, itemStack_);
    positionalEventRegistry_.Get(this);
    isInvulnerable_.Get(this);
    isDead_.Get(this);
    // Resolved on the state's variable blackboard, while the fields above are resolved through the
    // effect itself.
    abilityMagnitude_.Get(VariableBlackboard());
    if (IsSetAndTrue(isDead_) || IsSetAndTrue(isInvulnerable_) || !modifiedFloat_.Variable) return;
    // Drops other operation types here, so the choice of next below needs only two branches.
    if (Type != FloatOperationType::Add && Type != FloatOperationType::Subtract) return;
    // An attribute of 10, an item value of 1.5 and a magnitude of 2 give 30; Subtract on a current
    // 100 then asks for 70.
    const float amount = attributeValue_.Value() * itemValue_.Value() * abilityMagnitude_.Value();
    const float current = modifiedFloat_.Variable->Value();
    const float next = Type == FloatOperationType::Add ? current + amount : current - amount;
    const std::string tag = EventTag();
    // The write has to precede the event, because its result tells whether there is a change to
    // report; if not, no event is sent.
    if (!modifiedFloat_.Variable->SetValueDelegated(next, true, true, tag).ShouldChange) return;
    PositionalEventRegistry* registry = positionalEventRegistry_.Value().get();
    // The registry is optional. By now the float is written, so without a registry only the
    // notification is left out.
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
        .Field<&Self::effectType_>("_effectType")
        .Field<&Self::abilityMagnitude_>("_abilityMagnitude")
        .Field<&Self::positionalEventRegistry_>("_positionalEventRegistry")
        .Field<&Self::modifiedFloat_>("_modifiedFloat")
        .Field<&Self::attributeValue_>("_attributeValue")
        .Field<&Self::attributeStack_>("_attributeStack")
        .Field<&Self::itemValue_>("_itemValue")
        .Field<&Self::itemStack_>("_itemStack")
        .Field<&Self::isInvulnerable_>("_isInvulnerable")
        .Field<&Self::isDead_>("_isDead")
        .Field<&Self::Type>("Type");
}

void InstantFloatEffectState::OnBlackboardOwnerEnter() {
    EffectState::OnBlackboardOwnerEnter();
    modifiedFloat_.Get(this);
    modifierFloat_.Get(this);
    isInvulnerable_.Get(this);
    if (!modifiedFloat_.Variable || IsSetAndTrue(isInvulnerable_)) return;
    // With a modifier of 5 and a magnitude of 2 the change is 10, or 0.2 when per second in a
    // frame of 0.02 s.
    const float factor = isPerSecond_ ? engine::Time::deltaTime() : 1.0f;
    const float change = factor * (modifierFloat_.Value() * magnitude_);
    const float current = modifiedFloat_.Variable->Value();
    float next = current;
    if (Type == FloatOperationType::Add)
        next = current + change;
    else if (Type == FloatOperationType::Subtract)
        next = current - change;
    else
        return;
    // Passes an empty tag and ignores the result, as this effect reports no event.
    modifiedFloat_.Variable->SetValueDelegated(next, true, false, {});
}

void InstantFloatEffectState::Describe(engine::TypeBuilder<InstantFloatEffectState>& t) {
    using Self = InstantFloatEffectState;
    t.Base<EffectState>()
        .Field<&Self::magnitude_>("_magnitude")
        .Field<&Self::isPerSecond_>("_isPerSecond")
        .Field<&Self::modifiedFloat_>("_modifiedFloat")
        .Field<&Self::modifierFloat_>("_modifierFloat")
        .Field<&Self::isInvulnerable_>("_isInvulnerable")
        .Field<&Self::Type>("Type");
}

void LingeringFloatAdditionEffect::OnAnyEnter() {
    EffectState::OnAnyEnter();
    modified_.Get(this);
    modifier_.Get(this);
    endingTriggerBool_.Get(this);
    // The same object can be entered again, and time left from the last run would shorten the next
    // one.
    elapsed_ = 0.0f;
    if (endingTriggerBool_.Variable) {
        endingTriggerBool_.Variable->onVariableValueChanged().Subscribe(
            {this, &LingeringFloatAdditionEffect::OnEndingTriggerBoolChanged});
        // Remembers which variable was subscribed to, so Release unsubscribes from that one even
        // if the field has resolved another since.
        endingWatched_ = endingTriggerBool_.Variable;
    }
    // Undone in OnAnyExit: 10 with a modifier of 5 becomes 15, then 10 again as long as the
    // modifier still reads 5. Changes others make in between are kept.
    modified_.SetValue(modified_.Value() + modifier_.Value());
    update_.Subscribe(StaticUpdater::Instance(), {this, &LingeringFloatAdditionEffect::OnUpdate});
}

void LingeringFloatAdditionEffect::OnUpdate() {
    // Updates can still arrive between finishing and exit; they must neither advance the clock nor
    // finish again.
    if (IsFinished()) return;
    elapsed_ += engine::Time::deltaTime();
    // Reaching the limit exactly is not enough. With a limit of 1.0 and deltas of 0.4 the third
    // update gets to 1.2, is set back to 1.0 and finishes.
    if (elapsed_ > maxDuration_) {
        elapsed_ = maxDuration_;
        Finish();
    }
}

void LingeringFloatAdditionEffect::OnEndingTriggerBoolChanged(bool value) {
    (void)value;
    // Any reported change ends the effect, to false as well as to true.
    if (!IsFinished()) Finish();
}

void LingeringFloatAdditionEffect::Release() {
    update_.Release();
    // The variable may be gone by now, in which case there is nothing to take back. The action
    // must name the same object and method as the one subscribed in OnAnyEnter.
    if (auto watched = endingWatched_.lock())
        watched->onVariableValueChanged().Unsubscribe({this, &LingeringFloatAdditionEffect::OnEndingTriggerBoolChanged});
    endingWatched_.reset();
}

void LingeringFloatAdditionEffect::OnAnyExit() {
    EffectState::OnAnyExit();
    Release();
    modified_.SetValue(modified_.Value() - modifier_.Value());
}

void LingeringFloatAdditionEffect::OnDestroy() {
    // Subscriptions go before the base teardown, so neither the updater nor the bool calls into an
    // effect being destroyed.
    Release();
    EffectState::OnDestroy();
}

void LingeringFloatAdditionEffect::Describe(engine::TypeBuilder<LingeringFloatAdditionEffect>& t) {
    using Self = LingeringFloatAdditionEffect;
    t.Base<EffectState>()
        .Field<&Self::maxDuration_>("_maxDuration")
        .Field<&Self::modified_>("_modified")
        .Field<&Self::modifier_>("_modifier")
        .Field<&Self::endingTriggerBool_>("_endingTriggerBool");
}

} // namespace kestrun
