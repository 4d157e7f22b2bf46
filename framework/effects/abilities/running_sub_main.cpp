/*
 * Holds the sub-main a runner state has going, as references to its object and its main. Take
 * finds, links and records it, but subscribing and beginning are left to the caller. Release lets
 * go of a sub-main passed in, StopOnExit also stops a running one, and both end with the
 * references cleared.
 */
#include "framework/effects/abilities/running_sub_main.h"

namespace kestrun {

IMainBehaviour* RunningSubMain::Take(engine::SceneObject* element, ISceneObjectPoolKeeper* pool,
                                     MonoStateComponent& runner, SubBehaviourLinks links) {
    engine::SceneObject* running = SubBehaviourLinks::RunningObjectFor(element, pool, &runner);
    if (running == nullptr) return nullptr;
    IRelationObject* relation = SubBehaviourLinks::RelationObjectOf(running);
    IMainBehaviour* sub = relation == nullptr ? nullptr : relation->OwnerMain();
    // Failing here or above leaves object_ and main_ as they were, so the caller must go by the
    // returned null.
    if (sub == nullptr) {
        SubBehaviourLinks::LogContentError(&runner, running->name() + " has no relation object with a main to run");
        return nullptr;
    }
    object_ = running;
    links.TryLink(SubBehaviourLinks::OwnerRelation(runner), relation);
    main_ = sub;
    return sub;
}

// Unsubscribes before stopping, so the runner does not hear this stop as the sub-main's own. The
// link and both references stay in place.
void RunningSubMain::StopUnheard(const IMainBehaviour::MainAction& onStop) const {
    IMainBehaviour* current = main_.get();
    if (current == nullptr || !current->IsRunning()) return;
    current->UnsubscribeOnMainStop(onStop);
    current->StopIfNot();
}

// Works on the main passed in, which must not be null, and does not stop it.
void RunningSubMain::Release(IMainBehaviour* main, const MonoStateComponent& runner, SubBehaviourLinks links,
                             const IMainBehaviour::MainAction& onStop) {
    links.TryUnlink(SubBehaviourLinks::OwnerRelation(runner), SubBehaviourLinks::RelationObjectOf(main));
    main->UnsubscribeOnMainStop(onStop);
    object_ = nullptr;
    main_ = nullptr;
}

void RunningSubMain::StopOnExit(const MonoStateComponent& runner, SubBehaviourLinks links,
                                const IMainBehaviour::MainAction& onStop) {
    IMainBehaviour* current = main_.get();
    // A sub-main that is no longer running skips the unlinking and the stop, and just the
    // references are cleared.
    if (current != nullptr && current->IsRunning()) {
        links.TryUnlink(SubBehaviourLinks::OwnerRelation(runner), SubBehaviourLinks::RelationObjectOf(current));
        current->UnsubscribeOnMainStop(onStop);
        current->StopIfNot();
    }
    object_ = nullptr;
    main_ = nullptr;
}

void RunningSubMain::UpdateDataRecursively() const {
    if (IMainBehaviour* current = main_.get()) current->UpdateDataRecursively();
}

engine::SceneObject* RunningSubMain::ElementAt(const ListOf<SceneObjectRef>& list, int index,
                                               const MonoStateComponent* runner) {
    // A list of 3 accepts 0 to 2; index 3 logs "index 3 is outside the list of 3 objects", and a
    // missing list is reported as having 0.
    if (!list || index < 0 || index >= static_cast<int>(list->size())) {
        SubBehaviourLinks::LogContentError(runner, "index " + std::to_string(index) + " is outside the list of " +
                                                       std::to_string(list ? list->size() : 0) + " objects");
        return nullptr;
    }
    // The element itself may be null, which is returned without a log entry.
    return (*list)[static_cast<size_t>(index)].get();
}

} // namespace kestrun
