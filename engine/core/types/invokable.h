#pragma once
// Operations that authored calls (button clicks, event responses, callback
// lists) may run, registered per type:
//
//   RegisterInvokable<SceneObject>("SetActive", &SceneObject::SetActive);
//   RegisterInvokable<GraphOwner>("SendEvent", &GraphOwner::SendEvent, Boxed{});  // payload defaults to none
//
// Content names an operation by text; only what is registered here can be
// called that way. Lookups walk the target's registered base types. Any
// member function whose parameters are value types content can write (bool,
// numbers, enums, strings, engine objects, Boxed) registers; trailing
// defaults are passed after the method, since a member pointer forgets the
// C++ defaults. The typed code is one small call thunk per registration; the
// table and the argument conversions are untyped.

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/types/boxed.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_registry.h"

namespace engine {

// A constant argument written in content next to a call.
using InvokeArgument = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

struct InvokeParameter {
    std::type_index type = typeid(void);
    // The parameter's run-time type, for listings; null for Boxed (any value).
    const TypeInfo& (*typeOf)() = nullptr;
    // Content writes it as an engine-object reference.
    bool isObject = false;
    bool hasDefault = false;

    // "Single", "SceneObject", "any" (Boxed), with " = default" when defaulted.
    std::string Describe() const;
};

struct Invokable {
    std::string name;
    std::vector<InvokeParameter> parameters;
    // typeid(void) for operations without an argument; else the first parameter's.
    std::type_index argumentType = typeid(void);
    // The first argument is an engine object (content writes it as a reference).
    bool argumentIsObject = false;
    // Calls with a value of exactly argumentType (or none); later parameters take their defaults.
    std::function<void(Object& target, const void* argument)> call;
    // Calls with constants, one per leading parameter (the rest defaulted);
    // false when one cannot become its parameter's type or too few are given.
    std::function<bool(Object& target, std::span<const InvokeArgument> arguments)> callWithConstants;

    bool takesArgument() const { return argumentType != typeid(void); }
    size_t RequiredCount() const;
    // One constant, as the one-argument form of content writes it.
    bool callWithConstant(Object& target, const InvokeArgument& argument) const;
    // "SendEvent(String, any = default)".
    std::string Signature() const;
};

class Invokables {
public:
    static void Add(std::type_index type, Invokable invokable);
    // The operation on target's type or the nearest registered base; null when none.
    static const Invokable* Find(const Object& target, std::string_view name);
    // The operations registered on exactly this type, in registration order.
    static std::vector<const Invokable*> Of(std::type_index type);
    // The operations a target of this type answers, its own first, then each base's.
    static std::vector<const Invokable*> Callable(const TypeInfo& type);
    // Up to three registered operation names of the type nearest to name.
    static std::vector<std::string> NearestNames(const TypeInfo& type, std::string_view name);
};

namespace detail {

template <class>
struct MethodTraits;
template <class C, class R, class... A>
struct MethodTraits<R (C::*)(A...)> {
    using Arguments = std::tuple<std::decay_t<A>...>;
};
template <class C, class R, class... A>
struct MethodTraits<R (C::*)(A...) const> {
    using Arguments = std::tuple<std::decay_t<A>...>;
};
template <class C, class R, class... A>
struct MethodTraits<R (C::*)(A...) noexcept> {
    using Arguments = std::tuple<std::decay_t<A>...>;
};
template <class C, class R, class... A>
struct MethodTraits<R (C::*)(A...) const noexcept> {
    using Arguments = std::tuple<std::decay_t<A>...>;
};

template <class A>
struct IsObjectRef : std::false_type {
    using Target = std::remove_cv_t<std::remove_pointer_t<A>>;
};
template <class U>
struct IsObjectRef<Ref<U>> : std::true_type {
    using Target = U;
};

template <class A>
constexpr bool kObjectArgument =
    (std::is_pointer_v<A> && std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<A>>>) || IsObjectRef<A>::value;

// The untyped conversions, compiled once.
std::optional<bool> ConstantAsBool(const InvokeArgument& value);
std::optional<double> ConstantAsNumber(const InvokeArgument& value);
std::optional<int64_t> ConstantAsEnum(const InvokeArgument& value, const TypeInfo& type);
Boxed ConstantAsBoxed(const InvokeArgument& value);

// A constant as the operation's argument type, when it can be one.
template <class A>
std::optional<A> ArgumentAs(const InvokeArgument& value) {
    if constexpr (std::is_same_v<A, bool>) {
        return ConstantAsBool(value);
    } else if constexpr (std::is_enum_v<A>) {
        if (auto e = ConstantAsEnum(value, TypeOf<A>())) return static_cast<A>(*e);
    } else if constexpr (std::is_arithmetic_v<A>) {
        if (auto n = ConstantAsNumber(value)) return static_cast<A>(*n);
    } else if constexpr (std::is_same_v<A, std::string>) {
        if (const std::string* s = std::get_if<std::string>(&value)) return *s;
    } else if constexpr (std::is_same_v<A, Boxed>) {
        return ConstantAsBoxed(value);
    } else if constexpr (kObjectArgument<A>) {
        using T = typename IsObjectRef<A>::Target;
        if (const Ref<Object>* ref = std::get_if<Ref<Object>>(&value)) {
            Object* object = ref->get();
            if (object == nullptr) return A{nullptr};
            if (T* cast = dynamic_cast<T*>(object)) return A(cast);
        }
    }
    return std::nullopt;
}

template <class A>
const TypeInfo& ParameterTypeOf() {
    if constexpr (kObjectArgument<A>) return TypeOf<typename IsObjectRef<A>::Target>();
    else return TypeOf<A>();
}

template <class A>
InvokeParameter ParameterOf(bool hasDefault) {
    static_assert(std::is_arithmetic_v<A> || std::is_enum_v<A> || std::is_same_v<A, std::string> ||
                      std::is_same_v<A, Boxed> || kObjectArgument<A>,
                  "an invokable's parameters are values content can write");
    InvokeParameter parameter;
    parameter.type = typeid(A);
    if constexpr (!std::is_same_v<A, Boxed>) parameter.typeOf = &ParameterTypeOf<A>;
    parameter.isObject = kObjectArgument<A>;
    parameter.hasDefault = hasDefault;
    return parameter;
}

template <class T, class Method, class... A, class... D, size_t... I>
Invokable MakeInvokable(std::string_view name, Method method, std::tuple<A...>*, std::tuple<D...> defaults,
                        std::index_sequence<I...>) {
    constexpr size_t count = sizeof...(A);
    constexpr size_t defaulted = sizeof...(D);
    static_assert(defaulted <= count, "more defaults than parameters");
    constexpr size_t required = count - defaulted;
    Invokable invokable;
    invokable.name = std::string(name);
    (invokable.parameters.push_back(ParameterOf<A>(I >= required)), ...);
    invokable.callWithConstants = [method, defaults](Object& target, std::span<const InvokeArgument> given) {
        if (given.size() < required || given.size() > count) return false;
        std::tuple<std::optional<A>...> values;
        bool ok = true;
        auto fill = [&]<size_t J>(std::integral_constant<size_t, J>) {
            using P = std::tuple_element_t<J, std::tuple<A...>>;
            if (!ok) return;
            if (J < given.size()) std::get<J>(values) = ArgumentAs<P>(given[J]);
            else if constexpr (J >= required) std::get<J>(values) = P(std::get<J - required>(defaults));
            ok = std::get<J>(values).has_value();
        };
        (fill(std::integral_constant<size_t, I>{}), ...);
        (void)fill; // a call without parameters folds over nothing
        if (!ok) return false;
        (static_cast<T&>(target).*method)(std::move(*std::get<I>(values))...);
        return true;
    };
    if constexpr (count == 0) {
        invokable.call = [method](Object& target, const void*) { (static_cast<T&>(target).*method)(); };
    } else if constexpr (count - 1 <= defaulted) {
        using First = std::tuple_element_t<0, std::tuple<A...>>;
        invokable.argumentType = typeid(First);
        invokable.argumentIsObject = kObjectArgument<First>;
        invokable.call = [method, defaults](Object& target, const void* argument) {
            auto pick = [&]<size_t J>(std::integral_constant<size_t, J>) -> decltype(auto) {
                using P = std::tuple_element_t<J, std::tuple<A...>>;
                if constexpr (J == 0) return *static_cast<const P*>(argument);
                else return P(std::get<J - required>(defaults));
            };
            (static_cast<T&>(target).*method)(pick(std::integral_constant<size_t, I>{})...);
        };
    } else {
        // Two or more required parameters: only constants can call it.
        using First = std::tuple_element_t<0, std::tuple<A...>>;
        invokable.argumentType = typeid(First);
        invokable.argumentIsObject = kObjectArgument<First>;
    }
    return invokable;
}

} // namespace detail

// defaults: values of the trailing parameters, used when content leaves them out.
template <class T, class Method, class... Defaults>
void RegisterInvokable(std::string_view name, Method method, Defaults... defaults) {
    static_assert(std::is_base_of_v<Object, T>, "invokable operations belong to engine objects");
    using Arguments = typename detail::MethodTraits<Method>::Arguments;
    Invokables::Add(typeid(T), detail::MakeInvokable<T>(name, method, static_cast<Arguments*>(nullptr),
                                                        std::tuple<Defaults...>(std::move(defaults)...),
                                                        std::make_index_sequence<std::tuple_size_v<Arguments>>{}));
}

} // namespace engine
