#pragma once
// Picks the variable class for a value type; keys create every variable
// through it.
//
//   float, bool, int, double        FloatVariable, BoolVariable, IntVariable, DoubleVariable
//   Vector3, Vector2, Quaternion    Vector3Variable, Vector2Variable, QuaternionVariable
//   a component (Ref<C>)            ComponentVariable<Ref<C>>
//   another engine object (Ref<O>)  EngineObjectVariable<Ref<O>>
//   other value types, interfaces   CustomVariable<T>
//   other classes (text, lists,     ClassVariable<T>
//   shared objects)
//
// The class is chosen by valueType; when it is not a CustomVariable<T>
// (valueType is not T) the answer is null, so Create<Boxed>(float) is null.

#include <memory>
#include <type_traits>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "framework/variables/numeric_variables.h"
#include "framework/variables/object_variables.h"
#include "framework/variables/typed_variable.h"
#include "framework/variables/value_variables.h"

namespace kestrun {

struct PreconfiguredVariableFactory final {
    PreconfiguredVariableFactory() = delete;

    template <class T>
    static std::shared_ptr<CustomVariable<T>> Create(const engine::TypeInfo& valueType);

private:
    template <class V, class T>
    static std::shared_ptr<CustomVariable<T>> Make() {
        if constexpr (std::is_base_of_v<CustomVariable<T>, V>) return New<V, T>();
        else return nullptr;
    }
    // Made with new rather than make_shared: an in-place control block per
    // variable class costs far more code, in every key family, than the one
    // extra allocation at creation.
    template <class V, class T>
    static std::shared_ptr<CustomVariable<T>> New() {
        return std::shared_ptr<CustomVariable<T>>(new V());
    }
    template <class T>
    static bool IsExactly(const engine::TypeInfo& valueType) {
        return &valueType == &engine::TypeOf<T>();
    }
    // Holders name what they hold, so Ref<Camera> and Camera are one type here.
    template <class T>
    static bool IsValueTypeOf(const engine::TypeInfo& valueType) {
        return &valueType.Declared() == &engine::TypeOf<T>().Declared();
    }
    template <class T>
    static std::shared_ptr<CustomVariable<T>> MakeEngineObjectVariable();
    template <class T>
    static std::shared_ptr<CustomVariable<T>> CreateByValueType(const engine::TypeInfo& valueType);
};

namespace detail {
template <class T>
struct EngineRefTarget {
    using type = void;
};
template <class X>
struct EngineRefTarget<engine::Ref<X>> {
    using type = X;
};
} // namespace detail

template <class T>
std::shared_ptr<CustomVariable<T>> PreconfiguredVariableFactory::MakeEngineObjectVariable() {
    using X = typename detail::EngineRefTarget<T>::type;
    if constexpr (std::is_void_v<X>) return nullptr;
    else if constexpr (std::is_base_of_v<engine::Component, X>) return New<ComponentVariable<T>, T>();
    else return New<EngineObjectVariable<T>, T>();
}

template <class T>
std::shared_ptr<CustomVariable<T>> PreconfiguredVariableFactory::Create(const engine::TypeInfo& valueType) {
    // An engine reference can only become an engine-object variable (or
    // nothing, for a value type that is not T): the other rows are not
    // compiled for it.
    if constexpr (!std::is_void_v<typename detail::EngineRefTarget<T>::type>) {
        const engine::TypeInfo& declared = valueType.Declared();
        return declared.isEngineObject && IsValueTypeOf<T>(valueType) ? MakeEngineObjectVariable<T>() : nullptr;
    } else {
        return CreateByValueType<T>(valueType);
    }
}

template <class T>
std::shared_ptr<CustomVariable<T>> PreconfiguredVariableFactory::CreateByValueType(const engine::TypeInfo& valueType) {
    if (IsExactly<float>(valueType)) return Make<FloatVariable, T>();
    if (IsExactly<bool>(valueType)) return Make<BoolVariable, T>();
    if (IsExactly<int>(valueType)) return Make<IntVariable, T>();
    if (IsExactly<double>(valueType)) return Make<DoubleVariable, T>();
    if (IsExactly<engine::Vector3>(valueType)) return Make<Vector3Variable, T>();
    if (IsExactly<engine::Vector2>(valueType)) return Make<Vector2Variable, T>();
    if (IsExactly<engine::Quaternion>(valueType)) return Make<QuaternionVariable, T>();
    const engine::TypeInfo& declared = valueType.Declared();
    if (declared.isEngineObject) return IsValueTypeOf<T>(valueType) ? MakeEngineObjectVariable<T>() : nullptr;
    if (declared.isValueType || declared.isInterface) return New<CustomVariable<T>, T>();
    return IsValueTypeOf<T>(valueType) ? New<ClassVariable<T>, T>() : nullptr;
}

} // namespace kestrun
