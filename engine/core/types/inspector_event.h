#pragma once
// The engine's serializable events with zero or one argument. An event holds
// authored calls (a target object and the name of an operation registered as
// invokable on its type, with an optional constant argument), read from
// content, and run-time listeners added and removed by code. Invoke runs the
// authored calls, then the listeners, over a snapshot.
//
//   IntegerEvent onScore;                          // a field of a component
//   onScore.AddListener(this, &Hud::ShowScore);    // removable by identity
//   onScore.Invoke(12);
//
// Copying an event copies its authored calls only: listeners belong to the
// code that added them, as they are never stored.

#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/types/invokable.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"

namespace engine {

class Component;

// One authored call. argument is monostate when none was written; more
// holds the constants after the first, for operations of several parameters.
struct PersistentCall {
    Ref<Object> target;
    std::string method;
    InvokeArgument argument;
    std::vector<InvokeArgument> more;
};

// Identifies a run-time listener so that RemoveListener finds it.
struct ListenerHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

namespace detail {

// The event's own argument, as seen by authored calls.
struct EventArgument {
    std::type_index type = typeid(void);
    const void* value = nullptr;
    InvokeArgument asConstant;
};

template <class E>
InvokeArgument ToInvokeArgument(const E& value) {
    if constexpr (std::is_same_v<E, bool>) {
        return value;
    } else if constexpr (std::is_integral_v<E>) {
        return static_cast<int>(value);
    } else if constexpr (std::is_floating_point_v<E>) {
        return static_cast<float>(value);
    } else if constexpr (std::is_convertible_v<const E&, std::string>) {
        return std::string(value);
    } else if constexpr (std::is_pointer_v<E> && std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<E>>>) {
        return Ref<Object>(const_cast<Object*>(static_cast<const Object*>(value)));
    } else {
        return std::monostate{};
    }
}

// Function or (object, method) identity, compared bytewise.
struct CallbackKey {
    const void* object = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> function{};

    template <class F>
    static CallbackKey Of(const void* object, F function) {
        static_assert(sizeof(F) <= sizeof(CallbackKey::function));
        CallbackKey key;
        key.object = object;
        std::memcpy(key.function.data(), &function, sizeof(F));
        return key;
    }
    friend bool operator==(const CallbackKey&, const CallbackKey&) = default;
};

} // namespace detail

class InspectorEventBase {
public:
    const std::vector<PersistentCall>& persistentCalls() const { return calls_; }
    int GetPersistentEventCount() const { return static_cast<int>(calls_.size()); }
    void AddPersistentCall(PersistentCall call) { calls_.push_back(std::move(call)); }
    void SetPersistentCalls(std::vector<PersistentCall> calls) { calls_ = std::move(calls); }

    // The content form: {"calls": [{"target": <ref>, "method": "Name", "argument": <value>}]},
    // "argument" optional; "arguments": [<value>, ...] for several parameters. Installed as the JSON form of every event type.
    static bool ReadJson(InspectorEventBase& event, const nlohmann::json& value, JsonReadContext& ctx);
    static void WriteJson(const InspectorEventBase& event, nlohmann::json& out, JsonWriteContext& ctx);

protected:
    // Runs every authored call; a dead target, an unregistered operation or
    // an argument that does not fit skips that call with a logged error.
    void InvokePersistentCalls(const detail::EventArgument* argument) const;

    std::vector<PersistentCall> calls_;
};

template <class... Args>
class InspectorEvent : public InspectorEventBase {
    static_assert(sizeof...(Args) <= 1, "inspector events take zero or one argument");
    static_assert((!std::is_reference_v<Args> && ...), "arguments are passed by value");

public:
    InspectorEvent() = default;
    InspectorEvent(const InspectorEvent& other) : InspectorEventBase(other) {}
    InspectorEvent& operator=(const InspectorEvent& other) {
        calls_ = other.calls_;
        return *this;
    }
    InspectorEvent(InspectorEvent&&) = default;
    InspectorEvent& operator=(InspectorEvent&&) = default;

    // A callable: removed through the returned handle.
    template <class F>
        requires std::invocable<F&, const Args&...>
    ListenerHandle AddListener(F callback) {
        return Add(std::function<void(Args...)>(std::move(callback)), {}, Ref<Object>{});
    }
    // A free function: removed by passing the same function.
    ListenerHandle AddListener(void (*function)(Args...)) {
        return Add(function, detail::CallbackKey::Of(nullptr, function), Ref<Object>{});
    }
    // A method bound to an object: removed by passing the same pair. A
    // listener whose engine object was destroyed is skipped.
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    ListenerHandle AddListener(T* object, Method method) {
        Ref<Object> owner;
        if constexpr (std::is_base_of_v<Object, T>) owner = Ref<Object>(object);
        return Add([object, method](const Args&... args) { (object->*method)(args...); },
                   detail::CallbackKey::Of(object, method), owner);
    }

    void RemoveListener(ListenerHandle handle) {
        for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
            if (it->id == handle.id) {
                listeners_.erase(std::next(it).base());
                return;
            }
        }
    }
    void RemoveListener(void (*function)(Args...)) { RemoveByKey(detail::CallbackKey::Of(nullptr, function)); }
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void RemoveListener(T* object, Method method) {
        RemoveByKey(detail::CallbackKey::Of(object, method));
    }
    void RemoveAllListeners() { listeners_.clear(); }

    static void Describe(TypeBuilder<InspectorEvent>& t) {
        t.Json(
            [](const TypeInfo&, void* address, const nlohmann::json& value, JsonReadContext& ctx) {
                return InspectorEventBase::ReadJson(*static_cast<InspectorEvent*>(address), value, ctx);
            },
            [](const TypeInfo&, const void* address, nlohmann::json& out, JsonWriteContext& ctx) {
                InspectorEventBase::WriteJson(*static_cast<const InspectorEvent*>(address), out, ctx);
            });
    }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(const Args&... args) const {
        if constexpr (sizeof...(Args) == 0) {
            InvokePersistentCalls(nullptr);
        } else {
            detail::EventArgument argument = MakeArgument(args...);
            InvokePersistentCalls(&argument);
        }
        std::vector<Listener> snapshot = listeners_;
        for (const Listener& listener : snapshot) {
            if (listener.hasOwner && !listener.owner) continue;
            try {
                listener.call(args...);
            } catch (...) {
                Debug::LogCurrentException(listener.owner.get());
            }
        }
    }

private:
    struct Listener {
        std::function<void(Args...)> call;
        detail::CallbackKey key;
        Ref<Object> owner;
        uint64_t id = 0;
        bool hasOwner = false;
        bool hasKey = false;
    };

    template <class A>
    static detail::EventArgument MakeArgument(const A& value) {
        return {typeid(A), &value, detail::ToInvokeArgument(value)};
    }

    ListenerHandle Add(std::function<void(Args...)> call, const detail::CallbackKey& key, Ref<Object> owner) {
        Listener listener;
        listener.call = std::move(call);
        listener.key = key;
        listener.hasKey = key.function != decltype(key.function){};
        listener.hasOwner = static_cast<bool>(owner);
        listener.owner = owner;
        listener.id = NextId();
        listeners_.push_back(std::move(listener));
        return {listeners_.back().id};
    }

    // The last equal entry goes, as a handler added twice runs twice.
    void RemoveByKey(const detail::CallbackKey& key) {
        for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
            if (it->hasKey && it->key == key) {
                listeners_.erase(std::next(it).base());
                return;
            }
        }
    }

    static uint64_t NextId() {
        static uint64_t next = 0;
        return ++next;
    }

    std::vector<Listener> listeners_;
};

// The forms the framework names.
using BehaviourEvent = InspectorEvent<Component*>;
using IntegerEvent = InspectorEvent<int>;
using StringEvent = InspectorEvent<std::string>;
using BoolEvent = InspectorEvent<bool>;
using FloatEvent = InspectorEvent<float>;

// Instantiate points authored targets inside a copied hierarchy at the copies.
template <class... Args>
struct RefVisitor<InspectorEvent<Args...>> {
    static constexpr bool kHasRefs = true;
    static void Remap(InspectorEvent<Args...>& event, const ObjectRemap& remap) {
        std::vector<PersistentCall> calls = event.persistentCalls();
        for (PersistentCall& call : calls) {
            RefVisitor<Ref<Object>>::Remap(call.target, remap);
            if (auto* ref = std::get_if<Ref<Object>>(&call.argument)) RefVisitor<Ref<Object>>::Remap(*ref, remap);
            for (InvokeArgument& argument : call.more)
                if (auto* ref = std::get_if<Ref<Object>>(&argument)) RefVisitor<Ref<Object>>::Remap(*ref, remap);
        }
        event.SetPersistentCalls(std::move(calls));
    }
};

} // namespace engine
