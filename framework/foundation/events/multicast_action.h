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

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "framework/foundation/events/action.h"

namespace kestrun {

template <class... Args>
class MulticastAction {
public:
    MulticastAction() = default;
    MulticastAction(const MulticastAction& other) : list_(other.list_) { Retain(list_); }
    MulticastAction(MulticastAction&& other) noexcept : list_(std::exchange(other.list_, nullptr)) {}
    MulticastAction& operator=(MulticastAction other) noexcept {
        std::swap(list_, other.list_);
        return *this;
    }
    ~MulticastAction() { Release(list_); }

    // Appends action; a null action changes nothing.
    void Subscribe(Action<Args...> action) {
        if (!action) return;
        Writable().entries.push_back(std::move(action));
    }

    // Removes the last entry equal to action; an absent one changes nothing.
    void Unsubscribe(const Action<Args...>& action) {
        if (!action || list_ == nullptr) return;
        const std::vector<Action<Args...>>& entries = list_->entries;
        for (size_t i = entries.size(); i-- > 0;) {
            if (entries[i] == action) {
                std::vector<Action<Args...>>& writable = Writable().entries;
                writable.erase(writable.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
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
        Release(list_);
        list_ = nullptr;
    }

    bool HasSubscribers() const { return list_ != nullptr && !list_->entries.empty(); }
    size_t Count() const { return list_ == nullptr ? 0 : list_->entries.size(); }
    bool Contains(const Action<Args...>& action) const {
        if (list_ == nullptr) return false;
        for (const Action<Args...>& entry : list_->entries)
            if (entry == action) return true;
        return false;
    }

    // Calls a snapshot of the list, in order, with the same arguments.
    void Invoke(const Args&... args) const {
        if (list_ == nullptr) return;
        Snapshot snapshot(list_);
        for (const Action<Args...>& entry : snapshot.list->entries) entry(args...);
    }
    void operator()(const Args&... args) const { Invoke(args...); }

private:
    struct List {
        std::vector<Action<Args...>> entries;
        uint32_t holders = 1;
    };

    // Keeps the list an invocation walks alive while callbacks change ours.
    struct Snapshot {
        explicit Snapshot(List* l) : list(l) { ++list->holders; }
        ~Snapshot() { Release(list); }
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;
        List* list;
    };

    static void Retain(List* list) {
        if (list != nullptr) ++list->holders;
    }
    static void Release(List* list) {
        if (list != nullptr && --list->holders == 0) delete list;
    }

    // A list only we hold, copied first when a snapshot or a copy shares it.
    List& Writable() {
        if (list_ == nullptr) {
            list_ = new List();
        } else if (list_->holders > 1) {
            List* copy = new List{list_->entries, 1};
            Release(list_);
            list_ = copy;
        }
        return *list_;
    }

    List* list_ = nullptr;
};

} // namespace kestrun
