#pragma once
// The key of a variable in a blackboard, untyped and typed:
//
//   IVariableKeyProvider<>   id texts, value type, import list, value copy
//   IVariableKeyProvider<T>  adds the typed cast, lookup and creation
//
// Keys compare by the default equality of whatever implements them: key
// assets by identity, pseudo keys by value.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/types/boxed.h"
#include "framework/variables/keys/string_key_provider.h"
#include "framework/variables/core/variable_fwd.h"

namespace engine {
struct TypeInfo;
}

namespace kestrun {

template <>
class IVariableKeyProvider<void> : public virtual IStringKeyProvider {
public:
    virtual bool ShowInSceneGUI() const = 0;
    virtual std::string GlobalBlackboardID() const = 0;
    // The text under which blackboards index the variable.
    virtual std::string VariableID() const = 0;
    // Null only for a pseudo key that was never given a type.
    virtual const engine::TypeInfo* ValueType() const = 0;
    // Global blackboards to import the variable from, in order.
    virtual const std::vector<std::string>& ImportableBlackboardIDs() const = 0;
    // An independent copy of the variable's current value.
    virtual engine::Boxed CopyValue(const IVariable<>* variable) const = 0;
};

template <class T>
class IVariableKeyProvider : public virtual IVariableKeyProvider<> {
public:
    // The variable as a typed one, or null.
    virtual IVariable<T>* CastVariable(IVariable<>* variable) const = 0;
    virtual std::shared_ptr<IVariable<T>> Get(IVariableBlackboard* blackboard) const = 0;
    virtual std::shared_ptr<CustomVariable<T>> CreateVariable(T value) const = 0;
};

} // namespace kestrun
