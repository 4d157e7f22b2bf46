/*
 * Carries an effect's entry outwards, either by placing a pooled object at the contact point or by
 * raising signals. Interaction signals take the participants along, and a handler state entered
 * elsewhere receives them and passes them to its own apply handler. That handler listens only
 * between its enter and its exit or destruction.
 */
#include "framework/effects/value_effects/signal_effects.h"

#include "engine/core/scene/transform.h"
#include "framework/foundation/pools/scene_object_pool_keeper.h"

namespace kestrun {

void PositionalSpawnEffectState::OnBlackboardOwnerEnter() {
    PositionalEffectState::OnBlackboardOwnerEnter();
    template_.Get(this);
    engine::SceneObject* templateObject = template_.Value().get();
    IActor* executor = Actor();
    ISceneObjectPoolKeeper* pool = executor == nullptr ? nullptr : executor->GOPool();
    // Without an executor there is no pool to ask, so a missing actor, pool or template ends the
    // effect with nothing spawned.
    if (templateObject == nullptr || pool == nullptr) return;
    engine::SceneObject* instance = pool->Retrieve(templateObject);
    if (instance == nullptr) return;
    // Position and rotation are both set after retrieval, since the pool is given only the
    // template and knows nothing of the contact.
    instance->transform()->SetPosition(Point());
    instance->transform()->SetRotation(engine::Quaternion::LookRotation(EffectDirection(), engine::Vector3::Up()));
}

void PositionalSpawnEffectState::Describe(engine::TypeBuilder<PositionalSpawnEffectState>& t) {
    t.Base<PositionalEffectState>().Field<&PositionalSpawnEffectState::template_>("_template");
}

void EventSignalInstantEffect::OnAnyEnter() {
    EffectState::OnAnyEnter();
    for (const auto& signal : eventSignals_)
        if (signal) signal->Raise();
}

void EventSignalInstantEffect::Describe(engine::TypeBuilder<EventSignalInstantEffect>& t) {
    t.Base<EffectState>().Field<&EventSignalInstantEffect::eventSignals_>("_eventSignals");
}

void InteractionEventSignalInstantEffect::OnAnyEnter() {
    PositionalEffectState::OnAnyEnter();
    // Built once before the loop, so each signal receives the same participants and positional
    // data.
    const MainToMainInteractionArgs args{Main(), Source(), Target(), PositionalData()};
    for (const auto& signal : eventSignals_)
        if (signal) signal->Raise(args);
}

void InteractionEventSignalInstantEffect::Describe(engine::TypeBuilder<InteractionEventSignalInstantEffect>& t) {
    t.Base<PositionalEffectState>().Field<&InteractionEventSignalInstantEffect::eventSignals_>("_eventSignals");
}

void InteractionEventHandlerState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    if (!handledInteractionEvent_) return;
    // The context is set before registering, so no interaction can reach the handler without it.
    effectApplyHandler_.SetContext(this);
    // Remembers the signal actually registered with, so exit leaves that one even if the public
    // field has been reassigned meanwhile.
    registered_ = handledInteractionEvent_;
    registered_->Register({this, &InteractionEventHandlerState::OnInteraction});
}

void InteractionEventHandlerState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    if (registered_) registered_->Unregister({this, &InteractionEventHandlerState::OnInteraction});
    registered_ = nullptr;
}

void InteractionEventHandlerState::OnInteraction(MainToMainInteractionArgs args) {
    effectApplyHandler_.Apply({args.Source, args.Target, args.Applier, args.PositionalEffectData});
}

void InteractionEventHandlerState::OnDestroy(bool applicationQuitting) {
    // Covers destruction while still entered. After a normal exit the reference is already null
    // and this does nothing.
    if (registered_) registered_->Unregister({this, &InteractionEventHandlerState::OnInteraction});
    registered_ = nullptr;
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void InteractionEventHandlerState::Describe(engine::TypeBuilder<InteractionEventHandlerState>& t) {
    t.Base<MonoStateComponent>()
        .Field<&InteractionEventHandlerState::handledInteractionEvent_>("_handledInteractionEvent")
        .Field<&InteractionEventHandlerState::effectApplyHandler_>("_effectApplyHandler", engine::FieldAccess::Private);
}

} // namespace kestrun
