/*
 * Applies the overrides held under _overriderObject to the variable blackboard of an actor, as
 * soon as that actor is ready. Awake either applies at once or subscribes Apply to the actor's
 * event; Apply unsubscribes, fetches the blackboard and hands it to the overrider. OnDestroy drops
 * a subscription that is still pending.
 */
#include "framework/blackboards/actor_vbo_applier.h"

#include "engine/core/debug.h"
#include "framework/blackboards/base_variable_blackboard.h"
#include "framework/blackboards/variable_blackboard_overrider.h"

namespace kestrun {

IInitializingActor* ActorVBOApplier::LiveActor() const {
    return dynamic_cast<IInitializingActor*>(_actor.get());
}

void ActorVBOApplier::Awake() {
    IInitializingActor* actor = LiveActor();
    if (actor == nullptr) {
        engine::Debug::LogError("No Actor set! Applier = " + name(), this);
        return;
    }
    if (actor->IsInitialized()) {
        Apply();
        return;
    }
    _isListening = true;
    actor->onActorInitializedBlackboardBeforeInitializeAction() += Action<>(this, &ActorVBOApplier::Apply);
}

void ActorVBOApplier::Apply() {
    // Leaves the event before doing the work, so one subscription leads to one application and
    // OnDestroy finds nothing left to undo.
    StopListening();
    IInitializingActor* actor = LiveActor();
    if (actor == nullptr) return;
    _blackboard = actor->VariableBlackboard();
    // Only a BaseVariableBlackboard receives overrides; another kind of blackboard is still kept
    // in _blackboard, but nothing is written to it.
    if (auto* scene = dynamic_cast<BaseVariableBlackboard*>(_blackboard.get()))
        VariableBlackboardOverrider::ApplyAllOf(_overriderObject.get(), *scene);
}

void ActorVBOApplier::OnDestroy(bool) {
    if (_isListening) StopListening();
}

void ActorVBOApplier::StopListening() {
    _isListening = false;
    if (IInitializingActor* actor = LiveActor())
        actor->onActorInitializedBlackboardBeforeInitializeAction() -= Action<>(this, &ActorVBOApplier::Apply);
}

void ActorVBOApplier::Describe(engine::TypeBuilder<ActorVBOApplier>& t) {
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&ActorVBOApplier::_actor>("_actor", FieldAccess::Private)
        .Field<&ActorVBOApplier::_overriderObject>("_overriderObject", FieldAccess::Private)
        .RuntimeField<&ActorVBOApplier::_blackboard>("_blackboard")
        .RuntimeField<&ActorVBOApplier::_isListening>("_isListening");
}

} // namespace kestrun
