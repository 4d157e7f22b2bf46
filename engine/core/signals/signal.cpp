/*
 * Keeps the untyped bookkeeping of a signal in parallel vectors of entries, ids and, once one is
 * named, guards, whose indexes must stay aligned. Removing nulls an entry's function and counts it
 * in marked_. Compact then closes the gaps: at once when no raise is under way, otherwise as the
 * outermost Raising ends, so the indexes a raise is walking do not shift.
 */
#include "engine/core/signals/signal.h"

#include <algorithm>

namespace engine::detail {

SignalBase::Id SignalBase::Push(AnyFn fn, void* instance, const Object* guard) {
    const Id id = nextId_++;
    entries_.push_back({fn, instance});
    ids_.push_back(id);
    // With three unguarded entries already listed, entries_.size() is 4 here, so three empty
    // guards go in before this one.
    if (guard != nullptr && !guarded_) {
        guards_.resize(entries_.size() - 1); // the earlier entries name none
        guarded_ = true;
    }
    if (guarded_) guards_.emplace_back(const_cast<Object*>(guard));
    return id;
}

bool SignalBase::GuardAlive(size_t i) const {
    const Ref<Object>& guard = guards_[i];
    return guard.key() == 0 || guard.get() != nullptr;
}

void SignalBase::Mark(size_t i) {
    entries_[i].fn = nullptr;
    ++marked_;
}

bool SignalBase::Remove(Id id) {
    const auto it = std::find(ids_.begin(), ids_.end(), id);
    if (it == ids_.end()) return false;
    const size_t i = static_cast<size_t>(it - ids_.begin());
    // A marked entry keeps its id until the compaction; marking it again would count it twice and
    // make size() too small.
    if (entries_[i].fn == nullptr) return false;
    Mark(i);
    if (depth_ == 0) Compact();
    return true;
}

void SignalBase::RemoveInstance(const void* instance) {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].fn != nullptr && entries_[i].instance == instance) Mark(i);
    if (depth_ == 0 && marked_ > 0) Compact();
}

void SignalBase::Clear() {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].fn != nullptr) Mark(i);
    if (depth_ == 0) Compact();
}

void SignalBase::Compact() {
    size_t kept = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        const bool dead = entries_[i].fn == nullptr || (guarded_ && !GuardAlive(i));
        if (dead) continue;
        entries_[kept] = entries_[i];
        ids_[kept] = ids_[i];
        if (guarded_) guards_[kept] = guards_[i];
        ++kept;
    }
    entries_.resize(kept);
    ids_.resize(kept);
    if (guarded_) guards_.resize(kept);
    marked_ = 0;
}

} // namespace engine::detail
