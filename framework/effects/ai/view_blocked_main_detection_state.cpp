/*
 * Narrows a list of candidate mains to those with an unblocked line from the eye, and keeps an
 * output list in step with the result. While entered, the update hook runs the test whenever the
 * gate passes; a test casts one ray per candidate, Judge turns the hits into a verdict, and the
 * output gains or loses that candidate. Removal from the input list takes a second path, the
 * onRemove signal, because later tests no longer visit a removed candidate. Enter, exit and
 * destroy share ReleaseCandidates, so the state listens to at most one list at a time.
 */
#include "framework/effects/ai/view_blocked_main_detection_state.h"

#include <span>

#include "engine/core/scene/scene_object.h"
#include "engine/math/ray.h"
#include "engine/physics/physics.h"
#include "framework/detection/ownership/collider_owner.h"

namespace kestrun {

void ViewBlockedMainDetectionState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    viewBlockDetectedOutput_.Get(board);
    usedDetectionList_.Get(board);
    sightTransform_.Get(board);
    gate_.Prepare(viewBlockTestInterval_);
    // Dropping any earlier subscription first keeps a second enter without an exit from
    // registering the handler twice.
    ReleaseCandidates();
    if (std::shared_ptr<MainList> candidates = usedDetectionList_.Value()) {
        candidates->onRemove.Subscribe({this, &ViewBlockedMainDetectionState::OnRemovedFromFieldOfViewDetection});
        candidates_ = candidates;
    }
    hook_.Subscribe(UpdateBehaviour(), {this, &ViewBlockedMainDetectionState::OnUpdate});
}

void ViewBlockedMainDetectionState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    ReleaseCandidates();
    hook_.Release();
}

void ViewBlockedMainDetectionState::OnDestroy(bool applicationQuitting) {
    ReleaseCandidates();
    hook_.Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void ViewBlockedMainDetectionState::ReleaseCandidates() {
    // Leaves the list joined at enter, not whatever usedDetectionList_ names now, so the variable
    // may change while entered. If that list has died, lock gives null and there is nothing to
    // leave.
    if (std::shared_ptr<MainList> candidates = candidates_.lock())
        candidates->onRemove.Unsubscribe({this, &ViewBlockedMainDetectionState::OnRemovedFromFieldOfViewDetection});
    candidates_.reset();
}

void ViewBlockedMainDetectionState::OnUpdate() {
    if (gate_.Pass(viewBlockTestInterval_)) UpdateViewBlockedDetection();
}

// Only the hits this cast wrote are examined, nearest along the ray first:
// a wall whose centre lies beyond the target still blocks it.
ViewBlockedMainDetectionState::Verdict ViewBlockedMainDetectionState::Judge(const IMainBehaviour* main, int count,
                                                                            const engine::RaycastHit*& decider) const {
    // One pass finds the nearest hit of each group, since the hits are not assumed to be sorted.
    // Entries from count on are left over from earlier casts and must not be read.
    const engine::RaycastHit* tagged = nullptr;
    const engine::RaycastHit* other = nullptr;
    for (int i = 0; i < count; ++i) {
        const engine::RaycastHit& hit = hits_[static_cast<size_t>(i)];
        const engine::Collider* collider = hit.collider.get();
        if (collider == nullptr) continue;
        const engine::RaycastHit*& nearest = collider->sceneObject()->CompareTag(colliderActorTag_) ? tagged : other;
        if (nearest == nullptr || hit.distance < nearest->distance) nearest = &hit;
    }
    decider = tagged;
    // Both comparisons are strict, so the tagged hit wins a tie. With the character at 8, a wall
    // at 5 decides and a wall at 12 is ignored.
    if (tagged == nullptr || (other != nullptr && other->distance < tagged->distance)) decider = other;
    if (decider == nullptr) return Verdict::Unchanged;
    const auto* pointer = decider->collider->sceneObject()->GetComponent<IColliderOwner>();
    // A plain wall ends here, having no owner pointer; another main's collider fails the
    // comparison below instead.
    if (pointer == nullptr) return Verdict::NotSeen;
    return pointer->Owner() == main ? Verdict::Seen : Verdict::NotSeen;
}

void ViewBlockedMainDetectionState::UpdateViewBlockedDetection() {
    // Cleared before the early return, so a test without candidates or an eye leaves no old rays
    // to draw. The output list keeps its entries in that case.
    raycastInfos_.clear();
    const std::shared_ptr<MainList> candidates = usedDetectionList_.Value();
    const engine::Transform* eye = sightTransform_.Value().get();
    if (candidates == nullptr || eye == nullptr) return;
    const std::shared_ptr<MainList> output = viewBlockDetectedOutput_.Value();
    const engine::Vector3 origin = eye->position() + sightOffset_;
    // Changing the output can signal listeners, and those may alter the candidates; the copy keeps
    // this iteration valid.
    const std::vector<MainRef> snapshot(candidates->begin(), candidates->end());
    for (const MainRef& candidate : snapshot) {
        IMainBehaviour* main = candidate.get();
        const engine::Transform* moveTransform = main != nullptr ? main->MovementTransform() : nullptr;
        if (moveTransform == nullptr) continue;
        // With no offset, an eye at (0, 1.6, 0) and a mover at (0, 0, 10) give the aim (0, 0.6,
        // 10) and a direction of about (0, -0.1, 0.995).
        const engine::Vector3 aim = moveTransform->position() + engine::Vector3::Up() * 0.6f;
        const engine::Vector3 direction = engine::Vector3::Normalize(aim - origin);
        // The ray runs the full maxDistance_ rather than stopping at the candidate. At the default
        // of 30, a candidate 40 away with nothing in between gives a count of zero and takes the
        // hitCountZeroMeansSeen_ answer.
        const int count = engine::Physics::RaycastNonAlloc(engine::Ray(origin, direction), std::span(hits_),
                                                           maxDistance_, static_cast<int>(hitLayer_.value));
        const engine::RaycastHit* decider = nullptr;
        const Verdict verdict = count == 0 ? (hitCountZeroMeansSeen_ ? Verdict::Seen : Verdict::NotSeen)
                                           : Judge(main, count, decider);
        if (verdict == Verdict::Unchanged) continue;
        if (output != nullptr) {
            // The Contains checks make a steady verdict a no-op: no duplicate entry and no
            // repeated change to the list.
            if (verdict == Verdict::Seen && !output->Contains(candidate)) output->Add(candidate);
            if (verdict == Verdict::NotSeen && output->Contains(candidate)) output->Remove(candidate);
        }
        raycastInfos_.push_back({origin, direction, maxDistance_, decider != nullptr,
                                 decider != nullptr ? decider->point : engine::Vector3::Zero()});
    }
}

void ViewBlockedMainDetectionState::OnRemovedFromFieldOfViewDetection(MainList* list, MainRef removed) {
    (void)list;
    if (const std::shared_ptr<MainList> output = viewBlockDetectedOutput_.Value())
        if (output->Contains(removed)) output->Remove(removed);
}

void ViewBlockedMainDetectionState::Describe(engine::TypeBuilder<ViewBlockedMainDetectionState>& t) {
    using engine::FieldAccess;
    using S = ViewBlockedMainDetectionState;
    t.Base<MonoStateComponent>()
        .Field<&S::viewBlockDetectedOutput_>("_viewBlockDetectedOutput", FieldAccess::Private)
        .Field<&S::usedDetectionList_>("_usedDetectionList", FieldAccess::Private)
        .Field<&S::sightTransform_>("_sightTransform", FieldAccess::Private)
        .Field<&S::sightOffset_>("_sightOffset", FieldAccess::Private)
        .Field<&S::maxDistance_>("_maxDistance", FieldAccess::Private)
        .Field<&S::hitLayer_>("_hitLayer", FieldAccess::Private)
        .Field<&S::hitCountZeroMeansSeen_>("_hitCountZeroMeansSeen", FieldAccess::Private)
        .Field<&S::colliderActorTag_>("_colliderActorTag", FieldAccess::Private)
        .Field<&S::viewBlockTestInterval_>("_viewBlockTestInterval", FieldAccess::Private);
}

} // namespace kestrun
