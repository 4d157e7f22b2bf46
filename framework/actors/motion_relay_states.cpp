/*
 * Two actor states that copy a direction onto the actor's main behaviour and then onto the mains
 * of related actors. One takes it from a rigidbody's velocity on fixed updates, the other from a
 * transform's forward on normal updates. Entering resolves the source field and the relations and
 * subscribes Step; exit and destruction both unsubscribe it.
 */
#include "framework/actors/motion_relay_states.h"

#include "engine/core/errors.h"
#include "framework/fields/relation_object.h"

namespace kestrun {

// --- MotionRelayState

std::vector<IMainBehaviour*> MotionRelayState::MainRelations() const {
    // References whose target is gone are left out, so the result can be shorter than the stored
    // list.
    std::vector<IMainBehaviour*> mains;
    for (const auto& main : _mainRelations)
        if (IMainBehaviour* live = main.get()) mains.push_back(live);
    return mains;
}

void MotionRelayState::RefillMainRelations() {
    // Collected aside first, so a missing key leaves no half-filled list.
    std::vector<engine::InterfaceRef<IMainBehaviour>> related;
    // The cast may give null, which matters only if there are keys: a state without relation keys
    // works on an actor that holds no relations and simply ends with an empty list.
    auto* relation = dynamic_cast<IRelationObject*>(Actor());
    for (const auto& key : _relationKeys) {
        if (relation == nullptr) throw engine::KeyNotFoundError("The actor holds no relations for " + name());
        IRelationObject* object = relation->GetRelation(key.get());
        // A relation without an object or without an owning main is skipped, not treated as an
        // error.
        IMainBehaviour* owner = object == nullptr ? nullptr : object->OwnerMain();
        if (owner != nullptr) related.emplace_back(owner);
    }
    // Replaces the old list, so entering again does not pile up duplicates.
    _mainRelations = std::move(related);
}

void MotionRelayState::Describe(engine::TypeBuilder<MotionRelayState>& t) {
    t.Base<MonoStateComponent>().Field<&MotionRelayState::_relationKeys>("_relationKeys",
                                                                         engine::FieldAccess::Private);
}

// --- SetMoveDirectionFromRigidbodyState

void SetMoveDirectionFromRigidbodyState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    _rigidbody.Get(VariableBlackboard(), nullptr, false, false);
    RefillMainRelations();
    // Drops a subscription left from an earlier enter before provider_ is overwritten; afterwards
    // the old provider could no longer be reached.
    Unsubscribe();
    // The provider is remembered so that Unsubscribe addresses the very one that was subscribed
    // to, even if the actor would return another by then.
    provider_ = FixedUpdateBehaviour();
    if (IFixedUpdateBehaviour* provider = provider_.get())
        provider->SubscribeOnFixedUpdate(Action<>(this, &SetMoveDirectionFromRigidbodyState::Step));
}

void SetMoveDirectionFromRigidbodyState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    Unsubscribe();
}

// Destruction may come without an exit. After a normal exit provider_ is already null and the call
// does nothing.
void SetMoveDirectionFromRigidbodyState::OnDestroy(bool applicationQuitting) {
    Unsubscribe();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void SetMoveDirectionFromRigidbodyState::Unsubscribe() {
    if (IFixedUpdateBehaviour* provider = provider_.get())
        provider->UnsubscribeOnFixedUpdate(Action<>(this, &SetMoveDirectionFromRigidbodyState::Step));
    provider_ = nullptr;
}

void SetMoveDirectionFromRigidbodyState::Step() {
    IMainBehaviour* main = Main();
    engine::Rigidbody* body = _rigidbody.Value().get();
    if (main == nullptr || body == nullptr) return;
    // Only the direction is passed on, not the speed: a velocity of (3, 0, 4) has length 5 and
    // becomes (0.6, 0, 0.8).
    main->SetMoveDirection(body->velocity().Normalized());
    // Read back from the main instead of reusing the value just set, so related mains receive what
    // this one actually reports.
    const engine::Vector3 direction = main->MoveDirection();
    for (const auto& related : _mainRelations)
        if (IMainBehaviour* live = related.get()) live->SetMoveDirection(direction);
}

void SetMoveDirectionFromRigidbodyState::Describe(engine::TypeBuilder<SetMoveDirectionFromRigidbodyState>& t) {
    t.Base<MotionRelayState>().Field<&SetMoveDirectionFromRigidbodyState::_rigidbody>("_rigidbody",
                                                                                      engine::FieldAccess::Private);
}

// --- SetFacingDirectionFromTransformState

void SetFacingDirectionFromTransformState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    _facingTransform.Get(VariableBlackboard(), nullptr, false, false);
    RefillMainRelations();
    // As in the rigidbody state, the old subscription must go before provider_ changes.
    Unsubscribe();
    provider_ = UpdateBehaviour();
    if (IUpdateBehaviour* provider = provider_.get())
        provider->SubscribeOnUpdate(Action<>(this, &SetFacingDirectionFromTransformState::Step));
}

void SetFacingDirectionFromTransformState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    Unsubscribe();
}

void SetFacingDirectionFromTransformState::OnDestroy(bool applicationQuitting) {
    Unsubscribe();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void SetFacingDirectionFromTransformState::Unsubscribe() {
    if (IUpdateBehaviour* provider = provider_.get())
        provider->UnsubscribeOnUpdate(Action<>(this, &SetFacingDirectionFromTransformState::Step));
    provider_ = nullptr;
}

// Does nothing until both the main and the transform exist; they are looked up on each step, so
// either may appear or vanish while subscribed.
void SetFacingDirectionFromTransformState::Step() {
    IMainBehaviour* main = Main();
    engine::Transform* facing = _facingTransform.Value().get();
    if (main == nullptr || facing == nullptr) return;
    main->SetFacingDirection(facing->forward());
    // The related mains follow the facing this main reports after the set, not the transform
    // directly.
    const engine::Vector3 direction = main->FacingDirection();
    for (const auto& related : _mainRelations)
        if (IMainBehaviour* live = related.get()) live->SetFacingDirection(direction);
}

void SetFacingDirectionFromTransformState::Describe(engine::TypeBuilder<SetFacingDirectionFromTransformState>& t) {
    t.Base<MotionRelayState>().Field<&SetFacingDirectionFromTransformState::_facingTransform>(
        "_facingTransform", engine::FieldAccess::Private);
}

} // namespace kestrun
