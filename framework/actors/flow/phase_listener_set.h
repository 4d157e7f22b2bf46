#pragma once
// The process-wide set behind a phase controller: each listener once, in
// registration order. A delivery walks a snapshot and skips a listener that
// left the set meanwhile, so listeners may join or leave while called and a
// departed one is never reached.
//
//   PhaseListenerSet<IZidazizApplicationBehaviour> set;
//   set.Add(listener);
//   set.ForEach([](IZidazizApplicationBehaviour& l) { l.OnApplicationPrepare(false); });

#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/containers/ordered_set.h"
#include "engine/core/scene/scene_object.h"

namespace kestrun {

class IScriptableObjectPool;
class ISceneObjectPoolKeeper;

template <class TListener>
class PhaseListenerSet {
public:
    // False when the listener was already there.
    bool Add(TListener* listener) { return listener != nullptr && set_.Insert(listener); }
    bool Remove(TListener* listener) { return set_.Erase(listener); }
    bool Contains(TListener* listener) const { return set_.Contains(listener); }
    size_t size() const { return set_.size(); }
    void Clear() { set_.Clear(); }

    template <class F>
    void ForEach(F&& call) const {
        std::vector<TListener*> snapshot(set_.begin(), set_.end());
        for (TListener* listener : snapshot)
            if (set_.Contains(listener)) call(*listener);
    }

private:
    engine::OrderedSet<TListener*> set_;
};

// The one set of listener type TListener, emptied by the process reset.
template <class TListener>
PhaseListenerSet<TListener>& ProcessListenerSet() {
    static PhaseListenerSet<TListener> set;
    static const bool hooked = [] {
        engine::AddResetHook([] { set.Clear(); });
        return true;
    }();
    (void)hooked;
    return set;
}

// Gives every listener of the set the pools (before each phase).
template <class TListener>
void ConfigureListeners(const PhaseListenerSet<TListener>& set, IScriptableObjectPool* soPool,
                        ISceneObjectPoolKeeper* goPool) {
    set.ForEach([soPool, goPool](TListener& l) { l.Configure(soPool, goPool); });
}

// The first controller of type TController in the loaded scenes, after its
// Initialize; null when the scenes hold none.
template <class TController>
TController* FindAndInitializeController() {
    auto* found = engine::FindFirstObjectOfType<TController>();
    if (found == nullptr) return nullptr;
    found->Initialize();
    return TController::Instance().get();
}

// Adds listener to the process set and returns the controller that owes it
// a replay of the passed phases; null when it joined already, when the
// controller was found and initialized here (that replayed to the whole set,
// this listener included) or when there is none (logged).
template <class TController, class TListener>
TController* JoinPhaseSet(TListener* listener, const char* noControllerError) {
    if (!ProcessListenerSet<TListener>().Add(listener)) return nullptr;
    if (TController* controller = TController::Instance().get()) return controller;
    if (FindAndInitializeController<TController>() == nullptr) engine::Debug::LogError(noControllerError);
    return nullptr;
}

} // namespace kestrun
