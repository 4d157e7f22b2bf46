#include "framework/blackboards/core/variable_key_handle.h"

#include <typeinfo>

namespace kestrun {

// VariablePseudo is final, so its exact type is enough.
VariableKeyHandle::VariableKeyHandle(const IVariableKeyProvider<>& key) {
    if (typeid(key) == typeid(VariablePseudo))
        pseudo_ = static_cast<const VariablePseudo&>(key);
    else
        key_ = &key;
}

} // namespace kestrun
