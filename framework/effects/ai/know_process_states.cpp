/*
 * Builds up progress towards knowing a main while it is perceived and lets it fade while it is
 * not, as one float per main. OnUpdate first raises the perceived mains that are not yet known,
 * then lowers the unperceived ones, and last removes what was queued. Reaching 1 only caps the
 * value; an entry leaves when its main joins the known list, fades to 0 or is destroyed, or when
 * the state exits. Additions and removals also keep a count per main in processMains_, shared with
 * other processes.
 */
#include "framework/effects/ai/know_process_states.h"

#include <algorithm>

#include "engine/core/loop/time.h"

namespace kestrun {

void KnowTargetsByListAndDistanceState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    knowProcessDictionary_.Get(VariableBlackboard());
    processMains_.Get(VariableBlackboard());
    EnterShared();
    // Releases the previously watched list before subscribing, so a repeated enter does not leave
    // two subscriptions.
    ReleaseKnownList();
    if (std::shared_ptr<MainList> known = knownList_.Value()) {
        known->onAdd.Subscribe({this, &KnowTargetsByListAndDistanceState::OnAddedToKnownList});
        knownWatched_ = known;
    }
}

void KnowTargetsByListAndDistanceState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (const auto progress = knowProcessDictionary_.Value()) {
        // Queues every main on top of what may already wait there. A main queued twice does no
        // harm, because HandleKnowProcessRemoval ignores one whose entry is gone.
        for (const auto& [main, value] : *progress) removedList_.push_back(main);
    }
    RemoveQueued();
    ReleaseKnownList();
    ExitShared();
}

void KnowTargetsByListAndDistanceState::ReleaseKnownList() {
    if (std::shared_ptr<MainList> known = knownWatched_.lock())
        known->onAdd.Unsubscribe({this, &KnowTargetsByListAndDistanceState::OnAddedToKnownList});
    knownWatched_.reset();
}

void KnowTargetsByListAndDistanceState::OnUpdate() {
    const std::shared_ptr<MainToFloatDictionary> progress = knowProcessDictionary_.Value();
    const std::shared_ptr<MainList> perceived = usedDetectionList_.Value();
    if (progress == nullptr) return;
    const float delta = engine::Time::deltaTime();
    // Without a detection list only this gain pass is skipped; the fading pass below still runs.
    if (perceived != nullptr) {
        // Walks a copy, so a handler that changes the detection list during the loop does not
        // disturb it.
        loopedList_.assign(perceived->begin(), perceived->end());
        for (const MainRef& candidate : loopedList_) {
            IMainBehaviour* main = candidate.get();
            if (main == nullptr || IsKnown(candidate)) continue;
            const float distance = DistanceTo(*main);
            if (distance < 0.0f) continue;
            const float gain = DistanceWeight(distance) * pointPerSeconds_ * delta * knowFactor_.Value() *
                               CalculateAdditionalFactor(main);
            // With weight 0.5, 1 point per second, a delta of 0.02 and the other factors at 1, the
            // gain is 0.01, so a main needs about 100 updates to reach 1. A main without an entry
            // starts at its first gain, not at 0.
            if (float* value = progress->Find(candidate))
                *value = std::min(1.0f, *value + gain);
            else
                HandleKnowProcessAddition(main, gain);
        }
    }
    loopedList_.clear();
    // The keys are taken after the gain pass, so mains added in this update are included.
    for (const auto& [main, value] : *progress) loopedList_.push_back(main);
    for (const MainRef& main : loopedList_) {
        if (IsPerceived(main)) continue;
        float* value = progress->Find(main);
        // Looks the entry up again by key, as it may have gone since the keys were copied.
        if (value == nullptr) continue;
        *value -= forgetFactor_.Value() * decreaseAmountPerSecond_ * delta;
        // With an entry at 0.01, a rate of 0.6, a delta of 0.02 and a factor of 1, the loss of
        // 0.012 passes zero: the value is set to 0 and the main is queued for removal.
        if (*value <= 0.0f) {
            *value = 0.0f;
            removedList_.push_back(main);
        }
    }
    loopedList_.clear();
    RemoveQueued();
}

void KnowTargetsByListAndDistanceState::RemoveQueued() {
    // A handler may queue more while these are removed.
    std::vector<MainRef> queued;
    // The swap empties removedList_ before the handlers run; whatever they queue waits for the
    // next call.
    queued.swap(removedList_);
    for (const MainRef& main : queued)
        if (IMainBehaviour* live = main.get()) HandleKnowProcessRemoval(live);
}

void KnowTargetsByListAndDistanceState::HandleKnowProcessAddition(IMainBehaviour* main, float initial) {
    destroyWatch_.Watch(main);
    const MainRef key(main);
    if (const auto progress = knowProcessDictionary_.Value()) (*progress)[key] = initial;
    if (const auto counts = processMains_.Value()) {
        // A main not yet counted starts at 1. If two processes work on the same main the count is
        // 2, and it drops out of the dictionary only when both have removed it.
        const int* count = counts->Find(key);
        (*counts)[key] = count != nullptr ? *count + 1 : 1;
    }
    OnAddedToKnowProcess(main);
}

void KnowTargetsByListAndDistanceState::HandleKnowProcessRemoval(IMainBehaviour* main) {
    const MainRef key(main);
    const auto progress = knowProcessDictionary_.Value();
    // Stops when there was no entry, so each addition is matched by at most one decrement. Without
    // this, a main queued twice would take away another process's share of the count.
    if (progress == nullptr || !progress->Erase(key)) return;
    destroyWatch_.Unwatch(main);
    if (const auto counts = processMains_.Value()) {
        if (int* count = counts->Find(key)) {
            *count -= 1;
            if (*count < 1) counts->Erase(key);
        }
    }
    OnRemovedFromKnowProcess(main);
}

void KnowTargetsByListAndDistanceState::OnAddedToKnownList(MainList* list, MainRef main) {
    (void)list;
    const auto progress = knowProcessDictionary_.Value();
    // Queues instead of erasing at once, so the entry stays readable until the next RemoveQueued,
    // in OnUpdate or at exit. A main without progress needs no removal and is ignored.
    if (progress != nullptr && progress->Contains(main)) removedList_.push_back(main);
}

// A destroyed main also leaves the shared process count: its entry would
// otherwise stay behind for ever under a handle that reads null.
void KnowTargetsByListAndDistanceState::OnDestroyMain(IMainBehaviour* main) { HandleKnowProcessRemoval(main); }

void KnowTargetsByListAndDistanceState::Describe(engine::TypeBuilder<KnowTargetsByListAndDistanceState>& t) {
    using engine::FieldAccess;
    using S = KnowTargetsByListAndDistanceState;
    t.Base<KnowledgeProcessState>()
        .Field<&S::knowProcessDictionary_>("_knowProcessDictionary", FieldAccess::Private)
        .Field<&S::processMains_>("_processMains", FieldAccess::Private)
        .Field<&S::decreaseAmountPerSecond_>("_decreaseAmountPerSecond", FieldAccess::Private);
}

void KnowTargetsByListAndDistanceAndVectorMagnitudeState::Describe(
    engine::TypeBuilder<KnowTargetsByListAndDistanceAndVectorMagnitudeState>& t) {
    using engine::FieldAccess;
    using S = KnowTargetsByListAndDistanceAndVectorMagnitudeState;
    // Registers the velocity fields alone; the dictionaries and rates come with the base type.
    t.Base<KnowTargetsByListAndDistanceState>()
        .Field<&S::calculatedPhysicalVelocity_>("_calculatedPhysicalVelocity", FieldAccess::Private)
        .Field<&S::maxVelocityMagnitude_>("_maxVelocityMagnitude", FieldAccess::Private)
        .Field<&S::velocityFactorCurve_>("_velocityFactorCurve", FieldAccess::Private);
}

} // namespace kestrun
