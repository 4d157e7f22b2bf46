#pragma once
// The one global, persistent updater: three multicasts called each frame,
// each physics step and after the frame's updates, and a host for routines
// that must survive scene loads. Code without a scene component of its own
// (timers held by plain objects, states) subscribes here:
//
//   StaticUpdater::SubscribeUpdate({this, &Spawner::Tick});
//
// Every static operation goes through Instance(), so the first one creates
// the updater. While the application quits there is no updater to create:
// subscriptions are then dropped and routines are not started.

#include <utility>

#include "engine/core/loop/routine.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/events/action.h"
#include "framework/foundation/events/multicast_action.h"
#include "framework/foundation/services/persistent_singleton.h"
#include "framework/foundation/services/update_behaviour.h"

namespace kestrun {

class StaticUpdater final : public PersistentSingleton<StaticUpdater>,
                            public IUpdateBehaviour,
                            public IFixedUpdateBehaviour,
                            public ILateUpdateBehaviour {
public:
    static StaticUpdater* Instance() { return instance(); }

    static void SubscribeUpdate(Action<> action) { Add(&StaticUpdater::onUpdatePrivate, std::move(action)); }
    static void UnsubscribeUpdate(const Action<>& action) { Remove(&StaticUpdater::onUpdatePrivate, action); }
    static void SubscribeFixedUpdate(Action<> action) { Add(&StaticUpdater::onFixedUpdatePrivate, std::move(action)); }
    static void UnsubscribeFixedUpdate(const Action<>& action) { Remove(&StaticUpdater::onFixedUpdatePrivate, action); }
    static void SubscribeLateUpdate(Action<> action) { Add(&StaticUpdater::onLateUpdatePrivate, std::move(action)); }
    static void UnsubscribeLateUpdate(const Action<>& action) { Remove(&StaticUpdater::onLateUpdatePrivate, action); }

    // The interface forms reach the singleton, whichever object they are called on.
    void SubscribeOnUpdate(Action<> action) override { SubscribeUpdate(std::move(action)); }
    void UnsubscribeOnUpdate(const Action<>& action) override { UnsubscribeUpdate(action); }
    void SubscribeOnFixedUpdate(Action<> action) override { SubscribeFixedUpdate(std::move(action)); }
    void UnsubscribeOnFixedUpdate(const Action<>& action) override { UnsubscribeFixedUpdate(action); }
    void SubscribeOnLateUpdate(Action<> action) override { SubscribeLateUpdate(std::move(action)); }
    void UnsubscribeOnLateUpdate(const Action<>& action) override { UnsubscribeLateUpdate(action); }

    // Runs on the updater; the first step runs inside the call. An empty
    // handle while the application quits.
    static engine::RoutineHandle StartStaticRoutine(engine::Routine routine);
    static void StopStaticRoutine(engine::RoutineHandle handle);

    static void Describe(engine::TypeBuilder<StaticUpdater>& t) { t.Base<PersistentSingleton<StaticUpdater>>(); }

protected:
    void Update() override { Run(onUpdatePrivate); }
    void FixedUpdate() override { Run(onFixedUpdatePrivate); }
    void LateUpdate() override { Run(onLateUpdatePrivate); }

private:
    using Phase = MulticastAction<> StaticUpdater::*;
    static void Add(Phase phase, Action<> action);
    static void Remove(Phase phase, const Action<>& action);
    static void Run(const MulticastAction<>& phase) {
        if (phase.HasSubscribers()) phase.Invoke();
    }

    MulticastAction<> onUpdatePrivate;
    MulticastAction<> onFixedUpdatePrivate;
    MulticastAction<> onLateUpdatePrivate;
};

} // namespace kestrun
