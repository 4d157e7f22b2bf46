#pragma once
// A key that also names the variable class it creates: the key assets.

#include "framework/variables/keys/variable_key_provider.h"

namespace kestrun {

class ICustomVariableKeyProvider : public virtual IVariableKeyProvider<> {
public:
    // The class CustomVariable<T> of the key's value type.
    virtual const engine::TypeInfo& VariableType() const = 0;
};

} // namespace kestrun
