#pragma once
// The sub-main a list or selection runner has started for its owner, and
// the moves every such runner makes around it: take the element's running
// object and main (linked to the owner), stop it without hearing its stop,
// forget it once it stopped, and stop it when the runner exits.
//
//   IMainBehaviour* sub = running_.Take(element, pool, *this, Links());
//   if (sub == nullptr) return;          // logged, naming the runner
//   sub->SubscribeOnMainStop(onStop);
//   sub->BeginIfNot();
//   ...
//   running_.Release(main, *this, Links(), onStop);   // it stopped by itself

#include <string>

#include "engine/core/objects/interface_ref.h"
#include "engine/core/scene/scene_object.h"
#include "framework/effects/abilities/sub_behaviour_links.h"
#include "framework/foundation/base/main_behaviour_interface.h"
#include "framework/variables/collections/collection_key_classes.h"

namespace kestrun {

class RunningSubMain {
public:
    IMainBehaviour* main() const { return main_.get(); }

    // The element's running object (a pooled instance of a template) and its
    // main, linked to the runner's owner and kept as the current one; null,
    // logged, when there is no main to run.
    IMainBehaviour* Take(engine::SceneObject* element, ISceneObjectPoolKeeper* pool, MonoStateComponent& runner,
                         SubBehaviourLinks links);
    // Stops the current main, if it runs, without its stop reaching onStop.
    void StopUnheard(const IMainBehaviour::MainAction& onStop) const;
    // After main stopped by itself: unlinked, no longer heard, forgotten.
    void Release(IMainBehaviour* main, const MonoStateComponent& runner, SubBehaviourLinks links,
                 const IMainBehaviour::MainAction& onStop);
    // On the runner's exit: a main still running is released and stopped.
    void StopOnExit(const MonoStateComponent& runner, SubBehaviourLinks links,
                    const IMainBehaviour::MainAction& onStop);
    void UpdateDataRecursively() const;

    // The list's element at index; null, logged, when index is outside it.
    static engine::SceneObject* ElementAt(const ListOf<SceneObjectRef>& list, int index,
                                          const MonoStateComponent* runner);

private:
    engine::Ref<engine::SceneObject> object_;
    engine::InterfaceRef<IMainBehaviour> main_;
};

} // namespace kestrun
