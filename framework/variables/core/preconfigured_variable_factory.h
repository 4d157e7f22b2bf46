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

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_registry.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "framework/variables/core/numeric_variables.h"
#include "framework/variables/core/object_variables.h"
#include "framework/variables/core/typed_variable.h"
#include "framework/variables/core/value_variables.h"

namespace kestrun {

namespace detail {
template <class T>
struct EngineRefTarget {
    using type = void;
};
template <class X>
struct EngineRefTarget<engine::Ref<X>> {
    using type = X;
};

// The class of its own a preset value type has (FloatVariable for float),
// void for every other type.
template <class T> struct PresetVariable { using type = void; };
template <> struct PresetVariable<float> { using type = FloatVariable; };
template <> struct PresetVariable<bool> { using type = BoolVariable; };
template <> struct PresetVariable<int> { using type = IntVariable; };
template <> struct PresetVariable<double> { using type = DoubleVariable; };
template <> struct PresetVariable<engine::Vector3> { using type = Vector3Variable; };
template <> struct PresetVariable<engine::Vector2> { using type = Vector2Variable; };
template <> struct PresetVariable<engine::Quaternion> { using type = QuaternionVariable; };
} // namespace detail

struct PreconfiguredVariableFactory final {
    PreconfiguredVariableFactory() = delete;

    template <class T>
    static std::shared_ptr<CustomVariable<T>> Create(const engine::TypeInfo& valueType);

    // Which class a variable of valueType gets, decided without T: the
    // typed part only makes it.
    enum class Row {
        None,         // no variable of T can hold valueType
        Preset,       // valueType is T, a preset type: its own class
        EngineObject, // T is valueType's engine reference
        Plain,        // CustomVariable<T>
        Class,        // ClassVariable<T>
    };
    // typeOfT is the description of T; an engine reference is an engine
    // object variable or nothing.
    static Row RowOf(const engine::TypeInfo& valueType, const engine::TypeInfo& typeOfT, bool engineReference);

private:
    // Every variable is owned through one control-block type, deleting
    // through the virtual destructor, and handed out typed by aliasing: a
    // control block per variable class costs far more code, in every key
    // family, than it saves. Null stays empty.
    static std::shared_ptr<IVariable<>> Own(IVariable<>* variable);
};

template <class T>
std::shared_ptr<CustomVariable<T>> PreconfiguredVariableFactory::Create(const engine::TypeInfo& valueType) {
    using Target = typename detail::EngineRefTarget<T>::type;
    using Preset = typename detail::PresetVariable<T>::type;
    constexpr bool kEngineReference = !std::is_void_v<Target>;
    // Only the rows a T can reach are compiled: an engine reference makes no
    // plain or class variable, a preset type no class variable (its
    // description is a value type).
    CustomVariable<T>* variable = nullptr;
    switch (RowOf(valueType, engine::TypeOf<T>(), kEngineReference)) {
    case Row::Preset:
        if constexpr (!std::is_void_v<Preset>) variable = new Preset();
        break;
    case Row::EngineObject:
        if constexpr (kEngineReference && std::is_base_of_v<engine::Component, Target>)
            variable = new ComponentVariable<T>();
        else if constexpr (kEngineReference) variable = new EngineObjectVariable<T>();
        break;
    case Row::Plain:
        if constexpr (!kEngineReference) variable = new CustomVariable<T>();
        break;
    case Row::Class:
        if constexpr (!kEngineReference && std::is_void_v<Preset>) variable = new ClassVariable<T>();
        break;
    case Row::None:
        break;
    }
    return std::shared_ptr<CustomVariable<T>>(Own(variable), variable);
}

} // namespace kestrun
