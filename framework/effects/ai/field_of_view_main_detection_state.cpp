/*
 * Filters a list of candidate mains down to those inside a horizontal view cone, publishing each
 * accepted one to a dictionary of measurements and to an output list. The cone test runs from the
 * update hook whenever the gate passes, and it only adds or refreshes entries. Removal comes from
 * events instead: a candidate leaving the source list or a main stopping. The dictionary decides
 * whether a main is already known, so additions and removals both go through it.
 */
#include "framework/effects/ai/field_of_view_main_detection_state.h"

#include <algorithm>

#include "framework/detection/detection_math.h"

namespace kestrun {

void FieldOfViewMainDetectionState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    fieldOfViewDetectedOutput_.Get(board);
    fieldOfViewDataDictionary_.Get(board);
    lookDirectionTransform_.Get(board);
    usedDetectedList_.Get(board);
    // Drops the subscription of an earlier entry first, so the handler is not left on a list that
    // the variable no longer holds.
    ReleaseCandidates();
    if (std::shared_ptr<MainList> candidates = usedDetectedList_.Value()) {
        candidates->onRemove.Subscribe({this, &FieldOfViewMainDetectionState::OnDetectionLost});
        candidates_ = candidates;
    }
    gate_.Prepare(fieldOfViewTestWaitInterval_);
    hook_.Subscribe(UpdateBehaviour(), {this, &FieldOfViewMainDetectionState::OnUpdate});
}

// The stop subscriptions outlive the exit, so a main that stops afterwards is still taken out of
// the dictionary and the output. They are released in OnDestroy.
void FieldOfViewMainDetectionState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    ReleaseCandidates();
    hook_.Release();
}

void FieldOfViewMainDetectionState::OnDestroy(bool applicationQuitting) {
    ReleaseCandidates();
    hook_.Release();
    ReleaseStopWatches();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

// Unsubscribes from the list remembered at entry, not from the variable's current value, which may
// have been replaced since. The reference is weak, so a list that has already gone needs no
// unsubscribing.
void FieldOfViewMainDetectionState::ReleaseCandidates() {
    if (std::shared_ptr<MainList> candidates = candidates_.lock())
        candidates->onRemove.Unsubscribe({this, &FieldOfViewMainDetectionState::OnDetectionLost});
    candidates_.reset();
}

// Only ends the subscriptions; the dictionary and the output keep their entries. References whose
// main no longer exists are skipped.
void FieldOfViewMainDetectionState::ReleaseStopWatches() {
    for (const MainRef& main : stopWatched_)
        if (IMainBehaviour* live = main.get())
            live->UnsubscribeOnMainStop({this, &FieldOfViewMainDetectionState::OnMainStop});
    stopWatched_.clear();
}

void FieldOfViewMainDetectionState::OnUpdate() {
    if (gate_.Pass(fieldOfViewTestWaitInterval_)) UpdateFieldOfView();
}

void FieldOfViewMainDetectionState::UpdateFieldOfView() {
    const std::shared_ptr<MainList> candidates = usedDetectedList_.Value();
    const std::shared_ptr<FieldOfViewDataDictionary> dictionary = fieldOfViewDataDictionary_.Value();
    const engine::Transform* eye = lookDirectionTransform_.Value().get();
    // Without its dictionary the state could not tell a new main from a known one.
    if (candidates == nullptr || dictionary == nullptr || eye == nullptr) return;
    const engine::Vector3 eyePosition = eye->position();
    engine::Vector3 forward = eye->forward();
    // The look direction is flattened, so looking up or down does not by itself change the angle
    // to a main.
    forward.y = 0.0f;
    // A snapshot: an addition may make a handler change the candidates.
    const std::vector<MainRef> snapshot(candidates->begin(), candidates->end());
    for (const MainRef& candidate : snapshot) {
        IMainBehaviour* main = candidate.get();
        engine::Transform* moveTransform = main != nullptr ? main->MovementTransform() : nullptr;
        if (moveTransform == nullptr) continue;
        const engine::Vector3 offset = moveTransform->position() - eyePosition;
        const engine::Vector3 direction = engine::Vector3::Normalize(offset);
        engine::Vector3 flat = direction;
        flat.y = 0.0f;
        const double angle = KDetectionMath::AngleDegrees(flat, forward);
        // The angle from the look direction is compared with the whole of fovAngle_, not half:
        // with 60, an angle of 59 can pass and 60 cannot. The negated test also rejects a NaN
        // angle.
        if (!(angle < fovAngle_) || KDetectionMath::OnAngle(angle, fovAngle_)) continue;
        FieldOfViewData data;
        data.Detected = candidate;
        data.DirectionToDetected = direction;
        data.AngleBetweenLookDirToDetectedDir = static_cast<float>(angle);
        // Neither vector is normalized again after flattening, so the dot also shrinks with height
        // difference. For offset (3, 4, 0) and forward (1, 0, 0) it is 0.6, while the distance
        // below is the full 5.
        data.DotLookDirToDetectedDir = engine::Vector3::Dot(flat, forward);
        data.DistanceToTarget = offset.Magnitude();
        data.DetectedMoveTransform = moveTransform;
        // A known main only has its data refreshed; going through HandleAddition again would add
        // it to the output and subscribe to its stop a second time.
        if (dictionary->Contains(candidate))
            (*dictionary)[candidate] = data;
        else
            HandleAddition(main, data);
    }
}

// The data is stored before the output list grows, so code reacting to the new output entry can
// already look it up.
void FieldOfViewMainDetectionState::HandleAddition(IMainBehaviour* main, const FieldOfViewData& data) {
    if (const std::shared_ptr<FieldOfViewDataDictionary> dictionary = fieldOfViewDataDictionary_.Value())
        dictionary->Insert(MainRef(main), data);
    if (const std::shared_ptr<MainList> output = fieldOfViewDetectedOutput_.Value()) output->Add(MainRef(main));
    main->SubscribeOnMainStop({this, &FieldOfViewMainDetectionState::OnMainStop});
    stopWatched_.emplace_back(main);
}

void FieldOfViewMainDetectionState::HandleRemoval(IMainBehaviour* main) {
    const MainRef key(main);
    const std::shared_ptr<FieldOfViewDataDictionary> dictionary = fieldOfViewDataDictionary_.Value();
    // Erasing doubles as the guard: a main that stops and is then also removed from the candidates
    // gets here twice, and the second call ends at this line.
    if (dictionary == nullptr || !dictionary->Erase(key)) return;
    if (const std::shared_ptr<MainList> output = fieldOfViewDetectedOutput_.Value()) output->Remove(key);
    main->UnsubscribeOnMainStop({this, &FieldOfViewMainDetectionState::OnMainStop});
    const auto watched = std::find(stopWatched_.begin(), stopWatched_.end(), key);
    if (watched != stopWatched_.end()) stopWatched_.erase(watched);
}

void FieldOfViewMainDetectionState::OnDetectionLost(MainList* list, MainRef removed) {
    (void)list;
    // The reference may no longer lead to a live main, in which case there is nothing to look up.
    if (IMainBehaviour* main = removed.get()) HandleRemoval(main);
}

void FieldOfViewMainDetectionState::OnMainStop(IMainBehaviour* stopped) {
    if (stopped != nullptr) HandleRemoval(stopped);
}

void FieldOfViewMainDetectionState::Describe(engine::TypeBuilder<FieldOfViewMainDetectionState>& t) {
    using engine::FieldAccess;
    using S = FieldOfViewMainDetectionState;
    // Only the blackboard fields and the two settings are described; the candidate reference, stop
    // watches, gate and hook are runtime state rebuilt while the state runs.
    t.Base<MonoStateComponent>()
        .Field<&S::fieldOfViewDetectedOutput_>("_fieldOfViewDetectedOutput", FieldAccess::Private)
        .Field<&S::fieldOfViewDataDictionary_>("_fieldOfViewDataDictionary", FieldAccess::Private)
        .Field<&S::lookDirectionTransform_>("_lookDirectionTransform", FieldAccess::Private)
        .Field<&S::usedDetectedList_>("_usedDetectedList", FieldAccess::Private)
        .Field<&S::fovAngle_>("_fovAngle", FieldAccess::Private)
        .Field<&S::fieldOfViewTestWaitInterval_>("_fieldOfViewTestWaitInterval", FieldAccess::Private);
}

} // namespace kestrun
