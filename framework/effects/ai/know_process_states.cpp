#include "framework/effects/ai/know_process_states.h"

#include <algorithm>

#include "engine/core/time.h"

namespace kestrun {

void KnowTargetsByListAndDistanceState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    _knowProcessDictionary.Get(VariableBlackboard());
    _processMains.Get(VariableBlackboard());
    EnterShared();
    ReleaseKnownList();
    if (std::shared_ptr<MainList> known = _knownList.Value()) {
        known->onAdd.Subscribe({this, &KnowTargetsByListAndDistanceState::OnAddedToKnownList});
        knownWatched_ = known;
    }
}

void KnowTargetsByListAndDistanceState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (const auto progress = _knowProcessDictionary.Value()) {
        for (const auto& [main, value] : *progress) _removedList.push_back(main);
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
    const std::shared_ptr<MainToFloatDictionary> progress = _knowProcessDictionary.Value();
    const std::shared_ptr<MainList> perceived = _usedDetectionList.Value();
    if (progress == nullptr) return;
    const float delta = engine::Time::deltaTime();
    if (perceived != nullptr) {
        _loopedList.assign(perceived->begin(), perceived->end());
        for (const MainRef& candidate : _loopedList) {
            IMainBehaviour* main = candidate.get();
            if (main == nullptr || IsKnown(candidate)) continue;
            const float distance = DistanceTo(*main);
            if (distance < 0.0f) continue;
            const float gain = DistanceWeight(distance) * _pointPerSeconds * delta * _knowFactor.Value() *
                               CalculateAdditionalFactor(main);
            if (float* value = progress->Find(candidate))
                *value = std::min(1.0f, *value + gain);
            else
                HandleKnowProcessAddition(main, gain);
        }
    }
    _loopedList.clear();
    for (const auto& [main, value] : *progress) _loopedList.push_back(main);
    for (const MainRef& main : _loopedList) {
        if (IsPerceived(main)) continue;
        float* value = progress->Find(main);
        if (value == nullptr) continue;
        *value -= _forgetFactor.Value() * _decreaseAmountPerSecond * delta;
        if (*value <= 0.0f) {
            *value = 0.0f;
            _removedList.push_back(main);
        }
    }
    _loopedList.clear();
    RemoveQueued();
}

void KnowTargetsByListAndDistanceState::RemoveQueued() {
    // A handler may queue more while these are removed.
    std::vector<MainRef> queued;
    queued.swap(_removedList);
    for (const MainRef& main : queued)
        if (IMainBehaviour* live = main.get()) HandleKnowProcessRemoval(live);
}

void KnowTargetsByListAndDistanceState::HandleKnowProcessAddition(IMainBehaviour* main, float initial) {
    destroyWatch_.Watch(main);
    const MainRef key(main);
    if (const auto progress = _knowProcessDictionary.Value()) (*progress)[key] = initial;
    if (const auto counts = _processMains.Value()) {
        const int* count = counts->Find(key);
        (*counts)[key] = count != nullptr ? *count + 1 : 1;
    }
    OnAddedToKnowProcess(main);
}

void KnowTargetsByListAndDistanceState::HandleKnowProcessRemoval(IMainBehaviour* main) {
    const MainRef key(main);
    const auto progress = _knowProcessDictionary.Value();
    if (progress == nullptr || !progress->Erase(key)) return;
    destroyWatch_.Unwatch(main);
    if (const auto counts = _processMains.Value()) {
        if (int* count = counts->Find(key)) {
            *count -= 1;
            if (*count < 1) counts->Erase(key);
        }
    }
    OnRemovedFromKnowProcess(main);
}

void KnowTargetsByListAndDistanceState::OnAddedToKnownList(MainList* list, MainRef main) {
    (void)list;
    const auto progress = _knowProcessDictionary.Value();
    if (progress != nullptr && progress->Contains(main)) _removedList.push_back(main);
}

// A destroyed main also leaves the shared process count: its entry would
// otherwise stay behind for ever under a handle that reads null.
void KnowTargetsByListAndDistanceState::OnDestroyMain(IMainBehaviour* main) { HandleKnowProcessRemoval(main); }

void KnowTargetsByListAndDistanceState::Describe(engine::TypeBuilder<KnowTargetsByListAndDistanceState>& t) {
    using engine::FieldAccess;
    using S = KnowTargetsByListAndDistanceState;
    t.Base<KnowledgeProcessState>()
        .Field<&S::_knowProcessDictionary>("_knowProcessDictionary", FieldAccess::Private)
        .Field<&S::_processMains>("_processMains", FieldAccess::Private)
        .Field<&S::_decreaseAmountPerSecond>("_decreaseAmountPerSecond", FieldAccess::Private);
}

void KnowTargetsByListAndDistanceAndVectorMagnitudeState::Describe(
    engine::TypeBuilder<KnowTargetsByListAndDistanceAndVectorMagnitudeState>& t) {
    using engine::FieldAccess;
    using S = KnowTargetsByListAndDistanceAndVectorMagnitudeState;
    t.Base<KnowTargetsByListAndDistanceState>()
        .Field<&S::_calculatedPhysicalVelocity>("_calculatedPhysicalVelocity", FieldAccess::Private)
        .Field<&S::_maxVelocityMagnitude>("_maxVelocityMagnitude", FieldAccess::Private)
        .Field<&S::_velocityFactorCurve>("_velocityFactorCurve", FieldAccess::Private);
}

} // namespace kestrun
