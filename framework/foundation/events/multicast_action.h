#pragma once
// The subscription list behind every event of the framework:
//
//   MulticastAction<int> onScore;
//   onScore.Subscribe({&hud, &Hud::ShowScore});   // appends; duplicates run twice
//   onScore.Invoke(12);                           // in subscription order
//   onScore.Unsubscribe({&hud, &Hud::ShowScore}); // the last equal entry goes
//
// Invoke walks the list as it stood when the call began: subscriptions
// made by a callback count from the next invocation on. The list is
// copy-on-write, so invoking an unchanged list allocates nothing and a
// change made during an invocation copies it once. An exception thrown by
// a callback ends the invocation and reaches the caller of Invoke.
//
// Main thread only: the snapshot count is not atomic.
//
// The list itself is one type for every signature (detail::ActionList, in
// multicast_action.cpp); only the call of an entry is typed.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "framework/foundation/events/action.h"

namespace kestrun {

namespace detail {

// The copy-on-write list of erased actions behind every MulticastAction.
// Most lists hold one action: it sits inside the list, so subscribing,
// raising and unsubscribing it read one block and allocate nothing more.
struct alignas(64) ActionList {
    ActionSlot first; // set (a thunk) whenever the list holds an action
    std::vector<ActionSlot> rest;
    uint32_t holders = 1;

    size_t size() const { return first.thunk == nullptr ? 0 : 1 + rest.size(); }
    bool lone() const { return rest.empty(); }
};

void DeleteActionList(ActionList* list);
inline void RetainActionList(ActionList* list) {
    if (list != nullptr) ++list->holders;
}
inline void ReleaseActionList(ActionList* list) {
    if (list != nullptr && --list->holders == 0) DeleteActionList(list);
}
// Appends slot (not null), copying a shared list first.
void SubscribeActionSlot(ActionList*& list, ActionSlot&& slot);
// Removes the last entry equal to slot, copying a shared list first.
void UnsubscribeActionSlot(ActionList*& list, const ActionSlot& slot);
bool ContainsActionSlot(const ActionList* list, const ActionSlot& slot);

// Keeps the list an invocation walks alive and unchanged.
struct ActionListSnapshot {
    explicit ActionListSnapshot(ActionList* l) : list(l) { ++list->holders; }
    ~ActionListSnapshot() { ReleaseActionList(list); }
    ActionListSnapshot(const ActionListSnapshot&) = delete;
    ActionListSnapshot& operator=(const ActionListSnapshot&) = delete;
    ActionList* list;
};

} // namespace detail

template <class... Args>
class MulticastAction {
public:
    MulticastAction() = default;
    MulticastAction(const MulticastAction& other) : list_(other.list_) { detail::RetainActionList(list_); }
    MulticastAction(MulticastAction&& other) noexcept : list_(std::exchange(other.list_, nullptr)) {}
    MulticastAction& operator=(MulticastAction other) noexcept {
        std::swap(list_, other.list_);
        return *this;
    }
    ~MulticastAction() { detail::ReleaseActionList(list_); }

    // Appends action; a null action changes nothing.
    void Subscribe(Action<Args...> action) {
        if (!action) return;
        detail::SubscribeActionSlot(list_, std::move(action.slot_));
    }

    // Removes the last entry equal to action; an absent one changes nothing.
    void Unsubscribe(const Action<Args...>& action) {
        if (!action || list_ == nullptr) return;
        detail::UnsubscribeActionSlot(list_, action.slot_);
    }

    MulticastAction& operator+=(Action<Args...> action) {
        Subscribe(std::move(action));
        return *this;
    }
    MulticastAction& operator-=(const Action<Args...>& action) {
        Unsubscribe(action);
        return *this;
    }

    void Clear() {
        detail::ReleaseActionList(list_);
        list_ = nullptr;
    }

    bool HasSubscribers() const { return list_ != nullptr && list_->first.thunk != nullptr; }
    size_t Count() const { return list_ == nullptr ? 0 : list_->size(); }
    // Whether an Unsubscribe now would copy the list: a raise is walking it,
    // or another copy of this action shares it.
    bool Shared() const { return list_ != nullptr && list_->holders > 1; }
    bool Contains(const Action<Args...>& action) const { return detail::ContainsActionSlot(list_, action.slot_); }

    // Calls a snapshot of the list, in order, with the same arguments.
    void Invoke(const Args&... args) const {
        if (list_ == nullptr) return;
        // A lone entry holding nothing needs no snapshot: the list is not
        // read once the call has begun, so the callee may change it freely.
        const detail::ActionSlot& first = list_->first;
        if (first.held == nullptr && list_->lone()) {
            if (first.thunk != nullptr && first.IsAlive()) Action<Args...>::Call(first, args...);
            return;
        }
        InvokeEach(args...);
    }
    void operator()(const Args&... args) const { Invoke(args...); }

private:
    // The walk over a snapshot, out of line: a caller that raises several
    // lists keeps few registers to save for the common lone entry.
    [[gnu::noinline]] void InvokeEach(const Args&... args) const {
        detail::ActionListSnapshot snapshot(list_);
        // Entries are never null (Subscribe refuses null actions); a list
        // whose entries were all taken off keeps an empty first.
        const detail::ActionList& list = *snapshot.list;
        if (list.first.thunk == nullptr) return;
        if (list.first.IsAlive()) Action<Args...>::Call(list.first, args...);
        for (const detail::ActionSlot& entry : list.rest)
            if (entry.IsAlive()) Action<Args...>::Call(entry, args...);
    }

    detail::ActionList* list_ = nullptr;
};

} // namespace kestrun
