#pragma once
// A list of callbacks raised in the order they were added. Each entry is two
// words, a plain function and the instance it is called with; an entry may
// also name an object, and is skipped once that object is destroyed.
//
//   engine::Signal<const Boxed&> changed;
//   auto id = changed.Add<&Watcher::OnChanged>(&watcher);      // a member
//   changed.Add(&LogChange, &log);                              // void(void*, const Boxed&)
//   changed.Add<&Node::OnChanged>(&node, component);            // skipped once component is destroyed
//   changed.Raise(value);
//   changed.Remove(id);
//
// A raise walks the entries in place: it copies nothing and allocates
// nothing. An entry removed during a raise is only marked, and the list is
// compacted once the outermost raise returns; an entry added during a raise
// waits for the next one. The bookkeeping is untyped and compiled once.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/objects/object.h"

namespace engine {

namespace detail {

class SignalBase {
public:
    using Id = uint32_t;

    // False when no live entry has the id (already removed, or never added).
    bool Remove(Id id);
    // Removes every entry whose instance is instance.
    void RemoveInstance(const void* instance);
    void Clear();
    // Entries not removed (one whose object was destroyed counts until a
    // raise passes it).
    size_t size() const { return entries_.size() - marked_; }
    bool empty() const { return size() == 0; }
    bool raising() const { return depth_ > 0; }

protected:
    using AnyFn = void (*)();
    struct Entry {
        AnyFn fn = nullptr; // null: removed, waiting for the compaction
        void* instance = nullptr;
    };
    static_assert(sizeof(Entry) == 2 * sizeof(void*));

    SignalBase() = default;
    ~SignalBase() = default;
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;

    Id Push(AnyFn fn, void* instance, const Object* guard);
    // Whether entry i is to be called: not removed and its object alive. An
    // entry whose object is gone is marked for the compaction.
    bool Callable(size_t i) {
        if (entries_[i].fn == nullptr) return false;
        if (!guarded_ || GuardAlive(i)) return true;
        Mark(i);
        return false;
    }

    class Raising {
    public:
        explicit Raising(SignalBase& signal) : signal_(signal) { ++signal_.depth_; }
        ~Raising() {
            if (--signal_.depth_ == 0 && signal_.marked_ > 0) signal_.Compact();
        }
        Raising(const Raising&) = delete;
        Raising& operator=(const Raising&) = delete;

    private:
        SignalBase& signal_;
    };

    std::vector<Entry> entries_;

private:
    bool GuardAlive(size_t i) const;
    void Mark(size_t i);
    void Compact();

    std::vector<Id> ids_;            // parallel to entries_
    std::vector<Ref<Object>> guards_; // parallel to entries_ once an entry names an object
    bool guarded_ = false;
    Id nextId_ = 1;
    uint32_t marked_ = 0;
    uint32_t depth_ = 0;
};

} // namespace detail

template <class... Args>
class Signal : public detail::SignalBase {
public:
    using Fn = void (*)(void* instance, Args... args);

    Signal() = default;

    Id Add(Fn fn, void* instance, const Object* guard = nullptr) {
        return Push(reinterpret_cast<AnyFn>(fn), instance, guard);
    }
    template <auto Method, class T>
    Id Add(T* instance, const Object* guard = nullptr) {
        return Add(&Call<Method, T>, instance, guard);
    }
    // The plain function that calls Method on its instance, for lists that
    // take an Fn and route it to one of several signals.
    template <auto Method, class T>
    static Fn Member() {
        return &Call<Method, T>;
    }

    void Raise(Args... args) {
        Raising raising(*this);
        const size_t count = entries_.size(); // later entries wait for the next raise
        for (size_t i = 0; i < count; ++i) {
            if (!Callable(i)) continue;
            const Entry entry = entries_[i]; // the list may grow under the call
            reinterpret_cast<Fn>(entry.fn)(entry.instance, args...);
        }
    }

    // As Raise, but a callback that throws is reported to onError (inside the
    // catch) and the others are still called.
    template <class OnError>
    void RaiseEach(OnError&& onError, Args... args) {
        Raising raising(*this);
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i) {
            if (!Callable(i)) continue;
            const Entry entry = entries_[i];
            try {
                reinterpret_cast<Fn>(entry.fn)(entry.instance, args...);
            } catch (...) {
                onError();
            }
        }
    }

private:
    template <auto Method, class T>
    static void Call(void* instance, Args... args) {
        (static_cast<T*>(instance)->*Method)(args...);
    }
};

} // namespace engine
