#pragma once
// Which per-frame, contact and enable hooks a component class overrides, read
// from its C++ form when it is made. A base form that runs then means an override
// called it, so the component keeps its phase; for a component made without
// its class at hand, the base form running still means "no handler".

#include <cstdint>
#include <type_traits>

namespace engine {

class Component;
class Collider;
struct Collision;

namespace detail {

// Bits 0-2: Update, FixedUpdate, LateUpdate; bits 3-8: the contact hooks in
// ContactHook order; bits 9-10: OnEnable, OnDisable.
using HookMask = uint16_t;

// A hook out of reach here (declared private or protected) is declared below
// Component, whose hooks are public: it counts as overridden.
#define KESTRUN_HOOK_OVERRIDDEN(Name, Signature)                                             \
    template <class T>                                                                       \
    constexpr bool Overrides##Name() {                                                       \
        if constexpr (requires { &T::Name; })                                                \
            return !std::is_same_v<decltype(&T::Name), Signature>;                           \
        else                                                                                 \
            return true;                                                                     \
    }
KESTRUN_HOOK_OVERRIDDEN(Update, void (Component::*)())
KESTRUN_HOOK_OVERRIDDEN(FixedUpdate, void (Component::*)())
KESTRUN_HOOK_OVERRIDDEN(LateUpdate, void (Component::*)())
KESTRUN_HOOK_OVERRIDDEN(OnTriggerEnter, void (Component::*)(Collider&))
KESTRUN_HOOK_OVERRIDDEN(OnTriggerStay, void (Component::*)(Collider&))
KESTRUN_HOOK_OVERRIDDEN(OnTriggerExit, void (Component::*)(Collider&))
KESTRUN_HOOK_OVERRIDDEN(OnCollisionEnter, void (Component::*)(const Collision&))
KESTRUN_HOOK_OVERRIDDEN(OnCollisionStay, void (Component::*)(const Collision&))
KESTRUN_HOOK_OVERRIDDEN(OnCollisionExit, void (Component::*)(const Collision&))
KESTRUN_HOOK_OVERRIDDEN(OnEnable, void (Component::*)())
KESTRUN_HOOK_OVERRIDDEN(OnDisable, void (Component::*)())
#undef KESTRUN_HOOK_OVERRIDDEN

template <class T>
constexpr HookMask HooksOf() {
    const bool bits[] = {OverridesUpdate<T>(),         OverridesFixedUpdate<T>(),     OverridesLateUpdate<T>(),
                         OverridesOnTriggerEnter<T>(), OverridesOnTriggerStay<T>(),   OverridesOnTriggerExit<T>(),
                         OverridesOnCollisionEnter<T>(), OverridesOnCollisionStay<T>(), OverridesOnCollisionExit<T>(),
                         OverridesOnEnable<T>(),       OverridesOnDisable<T>()};
    HookMask mask = 0;
    for (int i = 0; i < 11; ++i)
        if (bits[i]) mask = static_cast<HookMask>(mask | (1u << i));
    return mask;
}

// Records the hooks of a component just made (defined with Component).
void DeclareHooks(Component& component, HookMask hooks);

template <class T>
void DeclareHooksOf(T& component) {
    if constexpr (std::is_base_of_v<Component, T>) {
        // A constant, so an unoptimised build emits no mask code per class.
        constexpr HookMask kHooks = HooksOf<T>();
        DeclareHooks(component, kHooks);
    }
}

} // namespace detail
} // namespace engine
