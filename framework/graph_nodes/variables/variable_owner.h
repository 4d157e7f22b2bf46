#pragma once
// A component that owns variables of its own, found by the owner lookup
// nodes. Nothing in the framework implements it yet, so those nodes answer
// none; a component that does is found by them without further change.
//
//   if (auto* owner = dynamic_cast<IVariableOwner*>(component)) owner->ContainsVariable(key);

#include "framework/variables/keys/variable_key_provider.h"

namespace kestrun {

class IVariableOwner {
public:
    virtual ~IVariableOwner() = default;
    virtual bool ContainsVariable(const IVariableKeyProvider<>& key) const = 0;
};

} // namespace kestrun
