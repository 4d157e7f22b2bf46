/*
 * Implements what the effect forms share: a tag set built on first use and the storing of a source
 * or target main along with its actor and blackboard. It also runs the instant effect's callback
 * on enter and registers the effect types.
 */
#include "framework/actors/states/effect_states.h"

namespace kestrun {

const EffectTagSet& EffectParticipants::Tags() {
    // The flag, not an empty set, marks the work as done, so an effect without tags is not rebuilt
    // on each call.
    if (!tagsCreated_) {
        for (const engine::Ref<GenericKey>& tag : tags_) tagSet_.Insert(tag.get());
        tagsCreated_ = true;
    }
    return tagSet_;
}

void EffectParticipants::Store(IMainBehaviour* main, engine::InterfaceRef<IMainBehaviour>& slot,
                               engine::InterfaceRef<IActor>& actor,
                               engine::InterfaceRef<IVariableBlackboard>& blackboard) {
    slot = main;
    // The cast also gives null for a null main: the slot is cleared, while the actor and
    // blackboard stay as they were.
    if (auto* asActor = dynamic_cast<IActor*>(main)) {
        actor = asActor;
        blackboard = asActor->VariableBlackboard();
    }
}

void EffectParticipants::Describe(engine::TypeBuilder<EffectParticipants>& t) {
    t.Field<&EffectParticipants::tags_>("_tags");
}

void EffectState::Describe(engine::TypeBuilder<EffectState>& t) {
    t.Base<ActorState>().Field<&EffectState::effect_>("_effect", engine::FieldAccess::Private);
}

void MonoEffectState::Describe(engine::TypeBuilder<MonoEffectState>& t) {
    t.Base<MonoStateComponent>().Field<&MonoEffectState::effect_>("_effect", engine::FieldAccess::Private);
}

void PositionalEffectState::Describe(engine::TypeBuilder<PositionalEffectState>& t) {
    t.Base<EffectState>();
}

void RegisterableInstantEffect::OnActorEnter() {
    PositionalEffectState::OnActorEnter();
    // The base enter has run by now, and an unset callback is skipped.
    if (onEffect) onEffect(this);
}

void RegisterEffectStateTypes() {
    using engine::RegisterType;
    RegisterType<EffectParticipants>();
    RegisterType<EffectState>();
    RegisterType<MonoEffectState>();
    RegisterType<PositionalEffectState>();
    RegisterType<RegisterableInstantEffect>();
}

} // namespace kestrun
