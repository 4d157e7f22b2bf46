/*
 * Binds its fields to the blackboard on entry, then rescans the known list from the update hook
 * until exit or destruction releases it. Each scan starts from no result, keeps the nearest main
 * that has a movement transform, and only then writes to the blackboard variables.
 */
#include "framework/effects/ai/closest_known_main_state.h"

#include "engine/core/scene/transform.h"

namespace kestrun {

void ClosestKnownMainState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    knownList_.Get(board);
    selfMoveTransform_.Get(board);
    targetPoint_.Get(board);
    hasTarget_.Get(board);
    hook_.Subscribe(UpdateBehaviour(), {this, &ClosestKnownMainState::OnUpdate});
    // Scans at once, so the outputs match the list without waiting for the hook's first call.
    OnUpdate();
}

// Leaves the point and the flag as the last scan wrote them.
void ClosestKnownMainState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    hook_.Release();
}

void ClosestKnownMainState::OnDestroy(bool applicationQuitting) {
    hook_.Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void ClosestKnownMainState::OnUpdate() {
    closest_ = nullptr;
    const engine::Transform* self = selfMoveTransform_.Value().get();
    const std::shared_ptr<MainList> known = knownList_.Value();
    engine::Vector3 nearestPosition;
    if (self != nullptr && known != nullptr) {
        // A snapshot: a forget process may change the list while it is read.
        looped_.assign(known->begin(), known->end());
        float nearest = 0.0f;
        for (const MainRef& candidate : looped_) {
            const IMainBehaviour* main = candidate.get();
            const engine::Transform* body = main == nullptr ? nullptr : main->MovementTransform();
            if (body == nullptr) continue;
            engine::Vector3 offset = body->position() - self->position();
            // Height is dropped: offset (3, 10, 4) counts as distance 5.
            offset.y = 0.0f;
            const float distance = offset.Magnitude();
            // With distances 5, 3, 3 the second main is kept, as the third is not strictly nearer.
            if (closest_ != nullptr && distance >= nearest) continue;
            closest_ = candidate;
            nearest = distance;
            nearestPosition = body->position();
        }
        looped_.clear();
    }
    // The point goes before the flag, so whoever sees the flag turn true finds a fresh point. The
    // flag is written only when it changes.
    if (closest_ != nullptr) targetPoint_.SetValue(nearestPosition);
    if (hasTarget_.Value() != (closest_ != nullptr)) hasTarget_.SetValue(closest_ != nullptr);
}

void ClosestKnownMainState::Describe(engine::TypeBuilder<ClosestKnownMainState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&ClosestKnownMainState::knownList_>("_knownList", FieldAccess::Private)
        .Field<&ClosestKnownMainState::selfMoveTransform_>("_selfMoveTransform", FieldAccess::Private)
        .Field<&ClosestKnownMainState::targetPoint_>("_targetPoint", FieldAccess::Private)
        .Field<&ClosestKnownMainState::hasTarget_>("_hasTarget", FieldAccess::Private);
}

} // namespace kestrun
