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
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/objects/object.h"

namespace kestrun {

template <class... Args>
class MulticastAction;

namespace detail {

// What every Action holds, whatever its signature: the typed call (erased),
// the bound object and function, and the engine object that owns the
// binding. Lists keep these, so one list type serves every signature.
struct ActionSlot {
    // Itanium member function pointers are two words; so is our slot.
    using FunctionBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    // The call, first so that a raise reads one line per entry. With a
    // target, thunk is a bound member's own code, called with target as its
    // object; with neither target nor object, a free function's own code;
    // otherwise a typed trampoline that reads the slot.
    void (*thunk)() = nullptr;
    void* target = nullptr;
    uint32_t ownerSlot = 0;
    uint32_t ownerGeneration = 0;
    // The identity: the bound object and function.
    const void* object = nullptr;
    FunctionBytes function{};
    std::shared_ptr<void> held;

    // An entry without an owner goes straight to its call: a raise then
    // takes no branch per entry besides the call.
    bool IsAlive() const {
        if (ownerSlot == 0) [[likely]]
            return true;
        return engine::detail::Resolve(ownerSlot, ownerGeneration) != nullptr;
    }
    // Same function and same bound object.
    friend bool operator==(const ActionSlot& a, const ActionSlot& b) {
        return a.object == b.object && a.function == b.function && (a.thunk == nullptr) == (b.thunk == nullptr);
    }
};

#if defined(__GNUC__) && !defined(WIN32_) && (defined(__x86_64__) || defined(__aarch64__))
#define KESTRUN_DIRECT_MEMBER_CALLS 1
#else
#define KESTRUN_DIRECT_MEMBER_CALLS 0
#endif

// The code of a non-virtual member function, with object moved to the
// subobject it expects; null for a virtual one, which is looked up at each
// call (an object bound while it is being built is not its final type yet).
// A member function is called as a plain function taking the object first
// on the platforms named above (Itanium layout: {address, adjustment}, the
// virtual flag in the address, or on ARM in the adjustment), so a bound
// member costs one indirect call instead of a trampoline and a member call.
inline void (*DirectMemberCode(const ActionSlot::FunctionBytes& function, const void*& object))() {
#if KESTRUN_DIRECT_MEMBER_CALLS
    uintptr_t address = 0;
    intptr_t adjustment = 0;
    std::memcpy(&address, function.data(), sizeof(address));
    std::memcpy(&adjustment, function.data() + sizeof(address), sizeof(adjustment));
#if defined(__aarch64__)
    if ((adjustment & 1) != 0) return nullptr;
    adjustment >>= 1;
#else
    if ((address & 1) != 0) return nullptr;
#endif
    object = static_cast<const char*>(object) + adjustment;
    return reinterpret_cast<void (*)()>(address);
#else
    (void)function;
    (void)object;
    return nullptr;
#endif
}

} // namespace detail

template <class... Args>
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}

    // A free function.
    Action(void (*function)(Args...)) { BindFree(function); }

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
            BindFree(callable);
        } else {
            auto held = std::make_shared<Held>(std::forward<F>(callable));
            slot_.object = held.get();
            slot_.held = std::move(held);
            SetThunk(&CallHeld<Held>);
        }
    }

    explicit operator bool() const { return slot_.thunk != nullptr; }

    // False for a member bound to an engine object that was destroyed.
    bool IsAlive() const { return slot_.IsAlive(); }

    void operator()(const Args&... args) const {
        if (slot_.thunk != nullptr && slot_.IsAlive()) Call(slot_, args...);
    }

    // Same function and same bound object.
    friend bool operator==(const Action& a, const Action& b) { return a.slot_ == b.slot_; }

private:
    template <class...>
    friend class MulticastAction;

    using FunctionBytes = detail::ActionSlot::FunctionBytes;
    using Thunk = void (*)(const detail::ActionSlot&, const Args&...);
    using DirectMember = void (*)(void*, Args...);
    using Free = void (*)(Args...);

    // Calls a slot made by an Action of this signature.
    static void Call(const detail::ActionSlot& slot, const Args&... args) {
        if (slot.target != nullptr)
            reinterpret_cast<DirectMember>(slot.thunk)(slot.target, args...);
        else if (slot.object == nullptr)
            reinterpret_cast<Free>(slot.thunk)(args...);
        else
            reinterpret_cast<Thunk>(slot.thunk)(slot, args...);
    }
    void SetThunk(Thunk thunk) { slot_.thunk = reinterpret_cast<void (*)()>(thunk); }

    template <class F>
    void StoreFunction(F function) {
        static_assert(sizeof(F) <= sizeof(FunctionBytes) && std::is_trivially_copyable_v<F>);
        std::memcpy(slot_.function.data(), &function, sizeof(F));
    }
    template <class F>
    static F LoadFunction(const detail::ActionSlot& slot) {
        F function;
        std::memcpy(&function, slot.function.data(), sizeof(F));
        return function;
    }

    // The function is its own call and, with no object, its own identity.
    void BindFree(Free function) {
        if (function == nullptr) return;
        slot_.thunk = reinterpret_cast<void (*)()>(function);
        StoreFunction(function);
    }

    template <class C, class M>
    void Bind(C* object, M method) {
        if (object == nullptr || method == nullptr) return;
        slot_.object = object;
        StoreFunction(method);
        const void* target = object;
        if (auto code = detail::DirectMemberCode(slot_.function, target)) {
            slot_.thunk = code;
            slot_.target = const_cast<void*>(target);
        } else {
            SetThunk(&CallMember<C, M>);
        }
        if constexpr (std::is_base_of_v<engine::Object, std::remove_const_t<C>>) {
            const engine::Object* owner = object;
            slot_.ownerSlot = owner->handleSlot();
            slot_.ownerGeneration = owner->handleGeneration();
        }
    }

    template <class C, class M>
    static void CallMember(const detail::ActionSlot& self, const Args&... args) {
        C* object = static_cast<C*>(const_cast<void*>(self.object));
        (object->*LoadFunction<M>(self))(args...);
    }
    template <class Held>
    static void CallHeld(const detail::ActionSlot& self, const Args&... args) {
        (*static_cast<Held*>(const_cast<void*>(self.object)))(args...);
    }

    detail::ActionSlot slot_;
};

} // namespace kestrun
