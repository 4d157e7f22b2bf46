#pragma once
// The variable class a code-built blackboard makes for a value type known
// only at run time, first match wins:
//
//   float, bool, int, double          FloatVariable, BoolVariable, IntVariable, DoubleVariable
//   Vector3, Vector2, Quaternion      Vector3Variable, Vector2Variable, QuaternionVariable
//   an engine object (Ref<O>)         EngineObjectVariable<Ref<O>>
//   any other class                   ClassVariable<T>
//   any other value type              CustomVariable<T>
//
// C++ cannot instantiate a template for a type named at run time, so each
// value type is registered once (Register<T>(), the common ones by
// RegisterBlackboardTypes()). A type that was not registered is still made
// when its CustomVariable<T> is a registered type (every key's value type
// is), as that plain class.

#include <memory>
#include <type_traits>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_registry.h"
#include "framework/variables/core/numeric_variables.h"
#include "framework/variables/core/object_variables.h"
#include "framework/variables/core/typed_variable.h"
#include "framework/variables/core/value_variables.h"

namespace kestrun {

class VariableClassTable {
public:
    VariableClassTable() = delete;

    using Maker = std::shared_ptr<IVariable<>> (*)();

    template <class T>
    static void Register() {
        Add(engine::TypeOf<T>(), &Make<T>);
    }

    // A new variable holding the default of its class, or null when no
    // class is known for valueType.
    static std::shared_ptr<IVariable<>> Create(const engine::TypeInfo& valueType);
    // A new variable of a registered variable class (CustomVariable<T> or a
    // subclass), or null.
    static std::shared_ptr<IVariable<>> CreateOfClass(const engine::TypeInfo& variableClass);

private:
    static void Add(const engine::TypeInfo& valueType, Maker maker);

    template <class T>
    static std::shared_ptr<IVariable<>> Make();
};

namespace detail {
template <class T>
constexpr bool kIsEngineRef = false;
template <class X>
constexpr bool kIsEngineRef<engine::Ref<X>> = true;
} // namespace detail

template <class T>
std::shared_ptr<IVariable<>> VariableClassTable::Make() {
    if constexpr (std::is_same_v<T, float>)
        return std::make_shared<FloatVariable>();
    else if constexpr (std::is_same_v<T, bool>)
        return std::make_shared<BoolVariable>();
    else if constexpr (std::is_same_v<T, int>)
        return std::make_shared<IntVariable>();
    else if constexpr (std::is_same_v<T, double>)
        return std::make_shared<DoubleVariable>();
    else if constexpr (std::is_same_v<T, engine::Vector3>)
        return std::make_shared<Vector3Variable>();
    else if constexpr (std::is_same_v<T, engine::Vector2>)
        return std::make_shared<Vector2Variable>();
    else if constexpr (std::is_same_v<T, engine::Quaternion>)
        return std::make_shared<QuaternionVariable>();
    else if constexpr (detail::kIsEngineRef<T>)
        return std::make_shared<EngineObjectVariable<T>>();
    else if (!engine::TypeOf<T>().isValueType)
        return std::make_shared<ClassVariable<T>>();
    else
        return std::make_shared<CustomVariable<T>>();
}

} // namespace kestrun
