#pragma once
// Operations that authored event calls may run, registered per type:
//
//   RegisterInvokable<SceneObject>("SetActive", &SceneObject::SetActive);
//   RegisterInvokable<Door>("Open", &Door::Open);
//
// Content names an operation by text; only what is registered here can be
// called that way. Lookups walk the target's registered base types.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// A constant argument written in content next to a call.
using InvokeArgument = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

struct Invokable {
    std::string name;
    // typeid(void) for operations without an argument.
    std::type_index argumentType = typeid(void);
    // The argument is an engine object (content writes it as a reference).
    bool argumentIsObject = false;
    // Calls with a value of exactly argumentType (or none).
    std::function<void(Object& target, const void* argument)> call;
    // Calls with a constant; false when it cannot become the argument type.
    std::function<bool(Object& target, const InvokeArgument& argument)> callWithConstant;

    bool takesArgument() const { return argumentType != typeid(void); }
};

class Invokables {
public:
    static void Add(std::type_index type, Invokable invokable);
    // The operation on target's type or the nearest registered base; null when none.
    static const Invokable* Find(const Object& target, std::string_view name);
    // The operations registered on exactly this type, in registration order.
    static std::vector<const Invokable*> Of(std::type_index type);
};

namespace detail {

template <class>
struct MethodTraits;
template <class C, class R>
struct MethodTraits<R (C::*)()> {
    using Argument = void;
};
template <class C, class R>
struct MethodTraits<R (C::*)() const> {
    using Argument = void;
};
template <class C, class R, class A>
struct MethodTraits<R (C::*)(A)> {
    using Argument = std::decay_t<A>;
};
template <class C, class R, class A>
struct MethodTraits<R (C::*)(A) const> {
    using Argument = std::decay_t<A>;
};

// A constant as the operation's argument type, when it can be one.
template <class A>
std::optional<A> ArgumentAs(const InvokeArgument& value) {
    if constexpr (std::is_same_v<A, bool>) {
        if (const bool* b = std::get_if<bool>(&value)) return *b;
    } else if constexpr (std::is_arithmetic_v<A>) {
        if (const int* i = std::get_if<int>(&value)) return static_cast<A>(*i);
        if (const float* f = std::get_if<float>(&value)) return static_cast<A>(*f);
    } else if constexpr (std::is_same_v<A, std::string>) {
        if (const std::string* s = std::get_if<std::string>(&value)) return *s;
    } else if constexpr (std::is_pointer_v<A> && std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<A>>>) {
        using T = std::remove_cv_t<std::remove_pointer_t<A>>;
        if (const Ref<Object>* ref = std::get_if<Ref<Object>>(&value)) {
            Object* object = ref->get();
            if (object == nullptr) return A{nullptr};
            if (T* cast = dynamic_cast<T*>(object)) return cast;
        }
    }
    return std::nullopt;
}

} // namespace detail

template <class T, class Method>
void RegisterInvokable(std::string_view name, Method method) {
    static_assert(std::is_base_of_v<Object, T>, "invokable operations belong to engine objects");
    using A = typename detail::MethodTraits<Method>::Argument;
    Invokable invokable;
    invokable.name = std::string(name);
    if constexpr (std::is_void_v<A>) {
        invokable.call = [method](Object& target, const void*) { (static_cast<T&>(target).*method)(); };
        invokable.callWithConstant = [method](Object& target, const InvokeArgument&) {
            (static_cast<T&>(target).*method)();
            return true;
        };
    } else {
        invokable.argumentType = typeid(A);
        invokable.argumentIsObject = std::is_pointer_v<A>;
        invokable.call = [method](Object& target, const void* argument) {
            (static_cast<T&>(target).*method)(*static_cast<const A*>(argument));
        };
        invokable.callWithConstant = [method](Object& target, const InvokeArgument& argument) {
            std::optional<A> value = detail::ArgumentAs<A>(argument);
            if (!value) return false;
            (static_cast<T&>(target).*method)(*value);
            return true;
        };
    }
    Invokables::Add(typeid(T), std::move(invokable));
}

} // namespace engine
