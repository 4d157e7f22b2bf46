/*
 * Changes float variables on actors' blackboards while a state is entered. One state moves a pool
 * between its own actor and a target every frame, with the direction chosen by the target's tags;
 * one applies a single operation to each actor that enters a trigger; one watches a value and
 * raises a death flag at a threshold. Each hooks its source on enter and lets go of it on exit,
 * and variables that can't be found lead to no change rather than an error.
 */
#include "framework/effects/value_effects/transfer_states.h"

#include <algorithm>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/time.h"
#include "framework/actors/core/lookups/actor_lookups.h"
#include "framework/actors/core/mains/main_behaviour.h"
#include "framework/detection/ownership/k_collider_extension.h"

namespace kestrun {

namespace {

// Gives null for a missing key, a missing blackboard or a key the blackboard doesn't hold, so
// callers can chain optional keys and test only the result.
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
    if (!currentTargetCVK_) return;
    // The target is read once, here. A later change of the target variable is not followed until
    // the state is entered again.
    auto targetVariable = currentTargetCVK_->Get(VariableBlackboard());
    engine::Transform* target = targetVariable ? targetVariable->Value().get() : nullptr;
    if (target == nullptr) return;
    auto* container = target->sceneObject()->GetComponent<TagContainer>();
    if (container == nullptr) {
        engine::Debug::Log("No container", target);
        return;
    }
    IActor* other = KActorExtension::GetActor(target);
    // Any early return above or here leaves the state entered but idle, because the update hook is
    // subscribed only at the end.
    if (other == nullptr || !other->IsRunning() || other == current_.get()) return;
    current_ = other;
    targetBlackboard_ = other->VariableBlackboard();
    tagContainer_ = container;
    // Whether a limit applies is fixed on entry by the presence of its key; the limit's value is
    // looked up afresh on each transfer.
    appliesSourceMinimumCheck_ = static_cast<bool>(sourceMinimumPoolCVK_);
    appliesSourceMaximumCheck_ = static_cast<bool>(sourceMaximumPoolCVK_);
    update_.Subscribe(UpdateBehaviour(), {this, &TransferFloatVariable::OnUpdate});
}

void TransferFloatVariable::OnUpdate() {
    if (!current_ || !tagContainer_) return;
    const engine::OrderedSet<std::string>& tags = tagContainer_->Tags();
    auto rate = Find(transferRateCVK_.get(), VariableBlackboard());
    // A rate of 10 per second over a 0.02 s frame gives 0.2, or 0.4 with the critical tag. A
    // missing rate variable gives 0.
    float amount = (rate ? rate->Value() : 0.0f) * engine::Time::deltaTime();
    if (tags.Contains(criticalTag_)) amount *= 2.0f;
    // The two tags don't exclude each other: with both, the restore runs first and the drain then
    // reads the pools it left.
    if (tags.Contains(restoreTag_)) RestoreToOther(amount);
    if (tags.Contains(leachingTag_)) DrainFromOther(amount);
}

float TransferFloatVariable::Own() const {
    auto own = Find(transferPoolCVK_.get(), VariableBlackboard());
    return own ? own->Value() : 0.0f;
}

// Moves the other pool by change and the own pool by what the other lost.
void TransferFloatVariable::Move(float otherValue, float change) {
    auto other = Find(transferPoolCVK_.get(), targetBlackboard_.get());
    auto own = Find(transferPoolCVK_.get(), VariableBlackboard());
    if (!other || !own) return;
    // The own pool is settled by what the other variable really holds after the write, not by the
    // requested change. If the other stands at 95, is asked to rise by 10 and settles at 100, the
    // own pool loses 5. Both variables are found before either is written, so a missing one leaves
    // both untouched.
    const float before = other->Value();
    other->SetValue(otherValue + change);
    own->SetValue(own->Value() + (before - other->Value()));
}

void TransferFloatVariable::RestoreToOther(float change) {
    auto other = Find(transferPoolCVK_.get(), targetBlackboard_.get());
    if (!other) return;
    if (appliesSourceMinimumCheck_) {
        auto minimum = Find(sourceMinimumPoolCVK_.get(), VariableBlackboard());
        // With 12 in the own pool, a minimum of 10 and a change of 5, 7 would fall short, so only
        // 2 is given.
        const float own = Own();
        // A pool already below its minimum gives nothing rather than taking.
        if (minimum && own - change < minimum->Value()) change = std::max(0.0f, own - minimum->Value());
    }
    Move(other->Value(), change);
}

void TransferFloatVariable::DrainFromOther(float change) {
    auto other = Find(transferPoolCVK_.get(), targetBlackboard_.get());
    if (!other) return;
    if (appliesSourceMaximumCheck_) {
        auto maximum = Find(sourceMaximumPoolCVK_.get(), VariableBlackboard());
        // With 95 in the own pool, a maximum of 100 and a change of 10, only 5 is taken. The
        // change stays positive here and is negated for Move.
        const float own = Own();
        // A pool already above its maximum takes nothing rather than giving.
        if (maximum && !(own + change < maximum->Value())) change = std::max(0.0f, maximum->Value() - own);
    }
    Move(other->Value(), -change);
}

void TransferFloatVariable::OnActorExit() {
    MonoStateComponent::OnActorExit();
    // Stops the frame updates before the references they use are cleared. Clearing the current
    // actor also lets the next entry accept the same one again.
    update_.Release();
    targetBlackboard_ = nullptr;
    current_ = nullptr;
}

void TransferFloatVariable::Describe(engine::TypeBuilder<TransferFloatVariable>& t) {
    using Self = TransferFloatVariable;
    t.Base<MonoStateComponent>()
        .Field<&Self::transferRateCVK_>("_transferRateCVK")
        .Field<&Self::transferPoolCVK_>("_transferPoolCVK")
        .Field<&Self::sourceMinimumPoolCVK_>("_sourceMinimumPoolCVK")
        .Field<&Self::sourceMaximumPoolCVK_>("_sourceMaximumPoolCVK")
        .Field<&Self::criticalTag_>("_criticalTag")
        .Field<&Self::restoreTag_>("_restoreTag")
        .Field<&Self::leachingTag_>("_leachingTag")
        .Field<&Self::currentTargetCVK_>("_currentTargetCVK");
}

void TriggerFloatModifyState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    // Dropping any earlier subscription first keeps a repeated entry from subscribing twice, and
    // the emptied list lets every actor be affected once more.
    Unsubscribe();
    effectedActors_.clear();
    if (!triggerDetector_) return;
    subscribed_ = triggerDetector_;
    subscribed_->SubscribeOnTriggerEnter({this, &TriggerFloatModifyState::OnTriggerDetectorEnter});
}

void TriggerFloatModifyState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    Unsubscribe();
}

void TriggerFloatModifyState::Unsubscribe() {
    // Works on the detector that was subscribed to, which may no longer be the one in the public
    // field. It is cleared afterwards, so exit followed by destruction unsubscribes once.
    if (subscribed_) subscribed_->UnsubscribeOnTriggerEnter({this, &TriggerFloatModifyState::OnTriggerDetectorEnter});
    subscribed_ = nullptr;
}

bool TriggerFloatModifyState::HasExtraTag(IActor* actor) const {
    TagContainer* container = TagsOf(actor);
    if (container == nullptr) return false;
    const engine::OrderedSet<std::string>& tags = container->Tags();
    // One match is enough, whether the single tag or any in the list. An actor without a tag
    // container has none and fails.
    if (tags.Contains(extraTag_)) return true;
    return std::any_of(extraTags_.begin(), extraTags_.end(),
                       [&](const std::string& tag) { return tags.Contains(tag); });
}

void TriggerFloatModifyState::OnTriggerDetectorEnter(engine::Collider* other) {
    if (other == nullptr || !other->sceneObject()->CompareTag(triggerTag_)) return;
    // The tag is tested on the collider's own object but the actor is found from its root, so
    // several colliders of one actor count as a single entry.
    engine::Transform* root = KColliderExtension::GetPointedRootTransform(other);
    IActor* actor = root == nullptr ? nullptr : KActorExtension::GetActor(root);
    if (actor == nullptr) return;
    for (const auto& affected : effectedActors_)
        if (affected.get() == actor) return;
    // An actor refused here is not recorded, so it may still be affected on a later trigger enter
    // if it has gained the tag by then.
    if (requireExtraTagOnActor_ && !HasExtraTag(actor)) return;
    // Before the variable test, so an actor without it is not tried again.
    effectedActors_.emplace_back(actor);
    auto modified = Find(modifiedValueCVK_.get(), actor->VariableBlackboard());
    if (!modified) return;
    auto modifierVariable = Find(modifierValueCVK_.get(), VariableBlackboard());
    // The default stands in only when the modifier variable can't be found; a variable holding 0
    // is used as 0.
    const float modifier = modifierVariable ? modifierVariable->Value() : defaultModifierValue_;
    const float current = modified->Value();
    switch (operation_) {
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
        .Field<&Self::defaultModifierValue_>("_defaultModifierValue")
        .Field<&Self::modifiedValueCVK_>("_modifiedValueCVK")
        .Field<&Self::modifierValueCVK_>("_modifierValueCVK")
        .Field<&Self::triggerTag_>("_triggerTag")
        .Field<&Self::triggerDetector_>("_triggerDetector")
        .Field<&Self::operation_>("_operation")
        .Field<&Self::requireExtraTagOnActor_>("_requireExtraTagOnActor")
        .Field<&Self::extraTag_>("_extraTag")
        .Field<&Self::extraTags_>("_extraTags");
}

void EnemyOverchargeRequirementState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    // Both are fetched before the watch starts, so the callback finds them ready.
    overchargeValue_ = overchargeValueCVK_ ? overchargeValueCVK_->Get(blackboard) : nullptr;
    shouldDie_ = shouldDieCVK_ ? shouldDieCVK_->Get(blackboard) : nullptr;
    if (healthDefinerCVK_)
        healthDefiner_.Watch(healthDefinerCVK_->Get(blackboard),
                             {this, &EnemyOverchargeRequirementState::OnHealthDefinerChanged});
}

void EnemyOverchargeRequirementState::OnHealthDefinerChanged(float newValue) {
    // Reaching the threshold exactly is enough: 100 against 100 sets the flag. The threshold is
    // read at each change of the watched value, but a change of the threshold alone triggers no
    // test, and the flag is never lowered here.
    if (overchargeValue_ && shouldDie_ && newValue >= overchargeValue_->Value()) shouldDie_->SetValue(true);
}

void EnemyOverchargeRequirementState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    healthDefiner_.Release();
}

void EnemyOverchargeRequirementState::Describe(engine::TypeBuilder<EnemyOverchargeRequirementState>& t) {
    using Self = EnemyOverchargeRequirementState;
    t.Base<MonoStateComponent>()
        .Field<&Self::healthDefinerCVK_>("_healthDefinerCVK")
        .Field<&Self::overchargeValueCVK_>("_overchargeValueCVK")
        .Field<&Self::shouldDieCVK_>("_shouldDieCVK");
}

} // namespace kestrun
