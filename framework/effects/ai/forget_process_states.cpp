/*
 * Fades and restores the memory of mains on the known list, one float per main in a dictionary.
 * Entering subscribes to the list's removals; OnUpdate then walks the list, starts an entry at 1
 * for a main that is unperceived or out of range, lowers it while that lasts and raises it once
 * the main is perceived in range. Full recovery, leaving the known list, destruction and exit all
 * go through HandleForgetProcessRemoval, which keeps the dictionary, the destroy watch and the
 * subclass hooks in step.
 */
#include "framework/effects/ai/forget_process_states.h"

#include <algorithm>

#include "engine/core/loop/time.h"

namespace kestrun {

void ForgetTargetsByListAndDistanceState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    forgetProcessDictionary_.Get(VariableBlackboard());
    EnterShared();
    // Drops an earlier subscription first, so entering again does not attach the handler twice.
    // knownWatched_ then remembers the exact list, since knownList_ may yield another one by the
    // time of exit.
    ReleaseKnownList();
    if (std::shared_ptr<MainList> known = knownList_.Value()) {
        known->onRemove.Subscribe({this, &ForgetTargetsByListAndDistanceState::OnRemovedFromKnownList});
        knownWatched_ = known;
    }
}

void ForgetTargetsByListAndDistanceState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (const auto memory = forgetProcessDictionary_.Value()) {
        looped_.clear();
        // The keys are copied because each removal below erases from the dictionary, which must
        // not happen while it is being walked.
        for (const auto& [main, value] : *memory) looped_.push_back(main);
        for (const MainRef& main : looped_)
            if (IMainBehaviour* live = main.get()) HandleForgetProcessRemoval(live);
        looped_.clear();
    }
    ReleaseKnownList();
    ExitShared();
}

void ForgetTargetsByListAndDistanceState::ReleaseKnownList() {
    // The reference is weak: if the list is already gone, lock gives null and there is nothing to
    // unsubscribe from.
    if (std::shared_ptr<MainList> known = knownWatched_.lock())
        known->onRemove.Unsubscribe({this, &ForgetTargetsByListAndDistanceState::OnRemovedFromKnownList});
    knownWatched_.reset();
}

void ForgetTargetsByListAndDistanceState::OnUpdate() {
    const std::shared_ptr<MainToFloatDictionary> memory = forgetProcessDictionary_.Value();
    const std::shared_ptr<MainList> known = knownList_.Value();
    if (memory == nullptr || known == nullptr) return;
    const float delta = engine::Time::deltaTime();
    looped_.assign(known->begin(), known->end());
    for (const MainRef& knownMain : looped_) {
        IMainBehaviour* main = knownMain.get();
        if (main == nullptr) continue;
        const float distance = DistanceTo(*main);
        // A negative distance skips the main for this update, so its memory neither fades nor
        // recovers.
        if (distance < 0.0f) continue;
        const float weight = DistanceWeight(distance);
        float* value = memory->Find(knownMain);
        if (!IsPerceived(knownMain) || distance > maxDistance_) {
            // The first miss only creates the entry at 1; fading starts with the next update. With
            // weight 0.5, 0.2 points per second, a delta of 0.02 and the other factors at 1, each
            // update takes off 0.002.
            if (value == nullptr) {
                HandleForgetProcessAddition(main, 1.0f);
                continue;
            }
            const float loss =
                weight * pointPerSeconds_ * delta * forgetFactor_.Value() * CalculateAdditionalFactor(main);
            *value = std::max(0.0f, *value - loss);
        } else if (value != nullptr) {
            *value += reknowAmountPerSecond_ * delta * knowFactor_.Value();
            // The value must pass 1, not just reach it: 0.999 + 0.002 = 1.001 is capped and
            // queued, while exactly 1 stays in the process.
            if (*value > 1.0f) {
                *value = 1.0f;
                removedList_.push_back(knownMain);
            }
        }
    }
    looped_.clear();
    std::vector<MainRef> queued;
    queued.swap(removedList_);
    for (const MainRef& main : queued)
        if (IMainBehaviour* live = main.get()) HandleForgetProcessRemoval(live);
}

void ForgetTargetsByListAndDistanceState::HandleForgetProcessAddition(IMainBehaviour* main, float initial) {
    destroyWatch_.Watch(main);
    if (const auto memory = forgetProcessDictionary_.Value()) (*memory)[MainRef(main)] = initial;
    OnAddedToKnowProcess(main);
}

void ForgetTargetsByListAndDistanceState::HandleForgetProcessRemoval(IMainBehaviour* main) {
    const auto memory = forgetProcessDictionary_.Value();
    // Erase doubles as the guard: a main without an entry stops here, so the unwatch and the hook
    // run once per entry however many routes report the removal.
    if (memory == nullptr || !memory->Erase(MainRef(main))) return;
    destroyWatch_.Unwatch(main);
    OnRemovedFromKnowProcess(main);
}

void ForgetTargetsByListAndDistanceState::OnRemovedFromKnownList(MainList* list, MainRef main) {
    (void)list;
    if (IMainBehaviour* live = main.get()) HandleForgetProcessRemoval(live);
}

void ForgetTargetsByListAndDistanceState::OnDestroyMain(IMainBehaviour* main) { HandleForgetProcessRemoval(main); }

void ForgetTargetsByListAndDistanceState::Describe(engine::TypeBuilder<ForgetTargetsByListAndDistanceState>& t) {
    using engine::FieldAccess;
    using S = ForgetTargetsByListAndDistanceState;
    t.Base<KnowledgeProcessState>()
        .Field<&S::forgetProcessDictionary_>("_forgetProcessDictionary", FieldAccess::Private)
        .Field<&S::reknowAmountPerSecond_>("_reknowAmountPerSecond", FieldAccess::Private);
}

void ForgetTargetsByListAndDistanceAndVectorMagnitude::Describe(
    engine::TypeBuilder<ForgetTargetsByListAndDistanceAndVectorMagnitude>& t) {
    using engine::FieldAccess;
    using S = ForgetTargetsByListAndDistanceAndVectorMagnitude;
    t.Base<ForgetTargetsByListAndDistanceState>()
        .Field<&S::calculatedPhysicalVelocity_>("_calculatedPhysicalVelocity", FieldAccess::Private)
        .Field<&S::maxVelocityMagnitude_>("_maxVelocityMagnitude", FieldAccess::Private)
        .Field<&S::velocityFactorCurve_>("_velocityFactorCurve", FieldAccess::Private);
}

} // namespace kestrun
