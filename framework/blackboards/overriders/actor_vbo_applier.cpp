/*
 * Applies overriders to an actor's blackboard, either straight from Awake or later through the
 * actor's event; both paths end in Apply. isListening_ records whether the subscription is live,
 * and StopListening ends it before anything is written.
 */
#include "framework/blackboards/overriders/actor_vbo_applier.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/blackboards/core/base_variable_blackboard.h"
#include "framework/blackboards/overriders/variable_blackboard_overrider.h"

namespace kestrun {

IInitializingActor* ActorVBOApplier::LiveActor() const {
    // Null covers both an unset reference and a component that is not an IInitializingActor, so
    // Awake logs the same error for either.
    return dynamic_cast<IInitializingActor*>(actor_.get());
}

void ActorVBOApplier::Awake() {
    IInitializingActor* actor = LiveActor();
    if (actor == nullptr) {
        engine::Debug::LogError("No Actor set! Applier = " + name(), this);
        return;
    }
    // An initialised actor has already raised its one event, so subscribing now would leave Apply
    // uncalled.
    if (actor->IsInitialized()) {
        Apply();
        return;
    }
    isListening_ = true;
    actor->onActorInitializedBlackboardBeforeInitializeAction() += Action<>(this, &ActorVBOApplier::Apply);
}

void ActorVBOApplier::Apply() {
    // Unsubscribing first makes the handler one-shot; on the direct path from Awake nothing was
    // subscribed.
    StopListening();
    IInitializingActor* actor = LiveActor();
    if (actor == nullptr) return;
    blackboard_ = actor->VariableBlackboard();
    if (auto* scene = dynamic_cast<BaseVariableBlackboard*>(blackboard_.get()))
        VariableBlackboardOverrider::ApplyAllOf(overriderObject_.get(), *scene);
}

void ActorVBOApplier::OnDestroy(bool) {
    if (isListening_) StopListening();
}

void ActorVBOApplier::StopListening() {
    isListening_ = false;
    // With no actor left, only the flag is reset.
    if (IInitializingActor* actor = LiveActor())
        actor->onActorInitializedBlackboardBeforeInitializeAction() -= Action<>(this, &ActorVBOApplier::Apply);
}

void ActorVBOApplier::Describe(engine::TypeBuilder<ActorVBOApplier>& t) {
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&ActorVBOApplier::actor_>("_actor", FieldAccess::Private)
        .Field<&ActorVBOApplier::overriderObject_>("_overriderObject", FieldAccess::Private)
        .RuntimeField<&ActorVBOApplier::blackboard_>("_blackboard")
        .RuntimeField<&ActorVBOApplier::isListening_>("_isListening");
}

} // namespace kestrun
