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

#include "engine/core/ordered_set.h"

namespace kestrun {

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

} // namespace kestrun
