#pragma once
// A callback with an identity, so that a list of them can find "the same
// callback" again when it is unsubscribed:
//
//   Action<int> a(&hud, &Hud::ShowScore);   // equal to any other binding of
//   Action<int> b(&hud, &Hud::ShowScore);   // the same member on the same object
//   Action<int> c(&PrintScore);             // a free function: equal by function
//   Action<int> d([](int) { ... });         // a lambda: equal to its own copies only
//
// Arguments reach the target by value (or const reference): a target that
// changes its copy of a payload changes nobody else's.
//
// A member bound to an engine object is skipped once that object is
// destroyed, so a subscriber that forgot to unsubscribe is never called
// through a dangling pointer. Other targets must outlive their
// subscriptions.

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/object.h"

namespace kestrun {

template <class... Args>
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}

    // A free function.
    Action(void (*function)(Args...)) {
        if (function == nullptr) return;
        thunk_ = &CallFree;
        StoreFunction(function);
    }

    // A member of T (or of a base of T) bound to object.
    template <class T, class C>
        requires std::is_base_of_v<C, T>
    Action(T* object, void (C::*method)(Args...)) {
        Bind<C, decltype(method)>(static_cast<C*>(object), method);
    }
    template <class T, class C>
        requires std::is_base_of_v<C, T>
    Action(const T* object, void (C::*method)(Args...) const) {
        Bind<const C, decltype(method)>(static_cast<const C*>(object), method);
    }
    template <class T, class C>
        requires std::is_base_of_v<C, T>
    Action(T* object, void (C::*method)(Args...) const) {
        Bind<const C, decltype(method)>(static_cast<const C*>(object), method);
    }

    // Any other callable. One without captures becomes its function; one
    // with captures is kept on the heap once and shared by its copies.
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Action> && !std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
                 std::is_invocable_v<std::decay_t<F>&, const Args&...>)
    Action(F&& callable) {
        using Held = std::decay_t<F>;
        if constexpr (std::is_convertible_v<Held, void (*)(Args...)>) {
            void (*function)(Args...) = callable;
            if (function == nullptr) return;
            thunk_ = &CallFree;
            StoreFunction(function);
        } else {
            auto held = std::make_shared<Held>(std::forward<F>(callable));
            object_ = held.get();
            held_ = std::move(held);
            thunk_ = &CallHeld<Held>;
        }
    }

    explicit operator bool() const { return thunk_ != nullptr; }

    // False for a member bound to an engine object that was destroyed.
    bool IsAlive() const {
        return ownerSlot_ == 0 || engine::detail::Resolve(ownerSlot_, ownerGeneration_) != nullptr;
    }

    void operator()(const Args&... args) const {
        if (thunk_ != nullptr && IsAlive()) thunk_(*this, args...);
    }

    // Same function and same bound object.
    friend bool operator==(const Action& a, const Action& b) {
        return a.object_ == b.object_ && a.function_ == b.function_ && (a.thunk_ == nullptr) == (b.thunk_ == nullptr);
    }

private:
    // Itanium member function pointers are two words; so is our slot.
    using FunctionBytes = std::array<unsigned char, 2 * sizeof(void*)>;
    using Thunk = void (*)(const Action&, const Args&...);

    template <class F>
    void StoreFunction(F function) {
        static_assert(sizeof(F) <= sizeof(FunctionBytes) && std::is_trivially_copyable_v<F>);
        std::memcpy(function_.data(), &function, sizeof(F));
    }
    template <class F>
    F LoadFunction() const {
        F function;
        std::memcpy(&function, function_.data(), sizeof(F));
        return function;
    }

    template <class C, class M>
    void Bind(C* object, M method) {
        if (object == nullptr || method == nullptr) return;
        object_ = object;
        thunk_ = &CallMember<C, M>;
        StoreFunction(method);
        if constexpr (std::is_base_of_v<engine::Object, std::remove_const_t<C>>) {
            const engine::Object* owner = object;
            ownerSlot_ = owner->handleSlot();
            ownerGeneration_ = owner->handleGeneration();
        }
    }

    static void CallFree(const Action& self, const Args&... args) {
        self.LoadFunction<void (*)(Args...)>()(args...);
    }
    template <class C, class M>
    static void CallMember(const Action& self, const Args&... args) {
        C* object = static_cast<C*>(const_cast<void*>(self.object_));
        (object->*self.LoadFunction<M>())(args...);
    }
    template <class Held>
    static void CallHeld(const Action& self, const Args&... args) {
        (*static_cast<Held*>(const_cast<void*>(self.object_)))(args...);
    }

    Thunk thunk_ = nullptr;
    const void* object_ = nullptr;
    FunctionBytes function_{};
    uint32_t ownerSlot_ = 0;
    uint32_t ownerGeneration_ = 0;
    std::shared_ptr<void> held_;
};

} // namespace kestrun
