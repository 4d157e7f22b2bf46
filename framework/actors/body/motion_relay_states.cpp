/*
 * Relays a direction to a main and its related mains while a state is entered. Entering resolves
 * the source field, collects the related mains and subscribes Step to the main's physics or frame
 * updates; each Step reads the source and hands a direction to Relay, and exit or destroy ends the
 * subscription. The base class runs this sequence, while the two subclasses supply the source, the
 * update provider and the setter and getter to use.
 */
#include "framework/actors/body/motion_relay_states.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/diagnostics/errors.h"
#include "framework/fields/relations/relation_object.h"

namespace kestrun {

// --- MotionRelayState

std::vector<IMainBehaviour*> MotionRelayState::MainRelations() const {
    // Mains whose reference has become empty since the last enter are left out, so the result can
    // be shorter than the stored list.
    std::vector<IMainBehaviour*> mains;
    for (const auto& main : mainRelations_)
        if (IMainBehaviour* live = main.get()) mains.push_back(live);
    return mains;
}

void MotionRelayState::RefillMainRelations() {
    // Collected aside first, so a missing key leaves no half-filled list.
    std::vector<engine::InterfaceRef<IMainBehaviour>> related;
    // The cast gives null for an actor that is no relation object. That matters only once the loop
    // meets a key, so a state without keys still enters.
    auto* relation = dynamic_cast<IRelationObject*>(Actor());
    for (const auto& key : relationKeys_) {
        if (relation == nullptr) throw engine::KeyNotFoundError("The actor holds no relations for " + name());
        IRelationObject* object = relation->GetRelation(key.get());
        IMainBehaviour* owner = object == nullptr ? nullptr : object->OwnerMain();
        // A relation without an owner main is skipped without an error, so list positions need not
        // match key positions: three keys, the second without a main, give a list of two.
        if (owner != nullptr) related.emplace_back(owner);
    }
    mainRelations_ = std::move(related);
}

void MotionRelayState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    ResolveSource();
    RefillMainRelations();
    // Dropping any earlier subscription first keeps a repeated enter without an exit from running
    // Step twice per update. If collecting the relations throws, Subscribe is not reached.
    Unsubscribe();
    Subscribe();
}

void MotionRelayState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    // The related mains are not cleared here, so MainRelations still answers for the last enter.
    Unsubscribe();
}

void MotionRelayState::OnDestroy(bool applicationQuitting) {
    // Covers a state destroyed while entered. After a normal exit the provider is already empty
    // and this does nothing.
    Unsubscribe();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void MotionRelayState::Relay(const engine::Vector3& direction, Setter set, Getter get) {
    IMainBehaviour* main = Main();
    if (main == nullptr) return;
    (main->*set)(direction);
    // Read back because the setter may change its input: if the main keeps (0, 0, 1) when given
    // (0, 1, 1), the related mains are given (0, 0, 1).
    const engine::Vector3 kept = (main->*get)();
    for (const auto& related : mainRelations_)
        if (IMainBehaviour* live = related.get()) (live->*set)(kept);
}

void MotionRelayState::Describe(engine::TypeBuilder<MotionRelayState>& t) {
    t.Base<MonoStateComponent>().Field<&MotionRelayState::relationKeys_>("_relationKeys",
                                                                         engine::FieldAccess::Private);
}

namespace {

// Only logs, so the state stays entered but its Step is not driven.
void LogNoProvider(const MonoStateComponent& state, const char* kind) {
    engine::Debug::LogError(state.name() + ": its main gives no " + kind + " updates; nothing is relayed", &state);
}

} // namespace

// --- SetMoveDirectionFromRigidbodyState

void SetMoveDirectionFromRigidbodyState::ResolveSource() { rigidbody_.Get(VariableBlackboard(), nullptr, false, false); }

void SetMoveDirectionFromRigidbodyState::Subscribe() {
    // The provider is remembered so that Unsubscribe addresses the very object that was subscribed
    // to, without asking the main again.
    provider_ = FixedUpdateBehaviour();
    if (IFixedUpdateBehaviour* provider = provider_.get()) {
        provider->SubscribeOnFixedUpdate(Action<>(this, &SetMoveDirectionFromRigidbodyState::Step));
    } else {
        LogNoProvider(*this, "physics-step");
    }
}

void SetMoveDirectionFromRigidbodyState::Unsubscribe() {
    // Builds a new Action from the same object and method; removal relies on it comparing equal to
    // the subscribed one.
    if (IFixedUpdateBehaviour* provider = provider_.get())
        provider->UnsubscribeOnFixedUpdate(Action<>(this, &SetMoveDirectionFromRigidbodyState::Step));
    provider_ = nullptr;
}

// Passes on the heading without the speed: a velocity of (3, 0, 4) has length 5 and is relayed as
// (0.6, 0, 0.8). Without a body nothing is set, and the main keeps its last direction.
void SetMoveDirectionFromRigidbodyState::Step() {
    if (engine::Rigidbody* body = rigidbody_.Value().get())
        Relay(body->velocity().Normalized(), &IMainBehaviour::SetMoveDirection, &IMainBehaviour::MoveDirection);
}

void SetMoveDirectionFromRigidbodyState::Describe(engine::TypeBuilder<SetMoveDirectionFromRigidbodyState>& t) {
    t.Base<MotionRelayState>().Field<&SetMoveDirectionFromRigidbodyState::rigidbody_>("_rigidbody",
                                                                                      engine::FieldAccess::Private);
}

// --- SetFacingDirectionFromTransformState

void SetFacingDirectionFromTransformState::ResolveSource() {
    facingTransform_.Get(VariableBlackboard(), nullptr, false, false);
}

void SetFacingDirectionFromTransformState::Subscribe() {
    // Uses the per-frame provider, where the move-direction state uses the physics-step one.
    provider_ = UpdateBehaviour();
    if (IUpdateBehaviour* provider = provider_.get()) {
        provider->SubscribeOnUpdate(Action<>(this, &SetFacingDirectionFromTransformState::Step));
    } else {
        LogNoProvider(*this, "per-frame");
    }
}

void SetFacingDirectionFromTransformState::Unsubscribe() {
    if (IUpdateBehaviour* provider = provider_.get())
        provider->UnsubscribeOnUpdate(Action<>(this, &SetFacingDirectionFromTransformState::Step));
    // Emptied so that a second call, such as destroy after exit, finds nothing to remove.
    provider_ = nullptr;
}

// Relays the transform's forward as it is; with no transform, the facing direction stays
// unchanged.
void SetFacingDirectionFromTransformState::Step() {
    if (engine::Transform* facing = facingTransform_.Value().get())
        Relay(facing->forward(), &IMainBehaviour::SetFacingDirection, &IMainBehaviour::FacingDirection);
}

void SetFacingDirectionFromTransformState::Describe(engine::TypeBuilder<SetFacingDirectionFromTransformState>& t) {
    t.Base<MotionRelayState>().Field<&SetFacingDirectionFromTransformState::facingTransform_>(
        "_facingTransform", engine::FieldAccess::Private);
}

} // namespace kestrun
