#include "framework/variables/custom_variable.h"

namespace kestrun {

const ICustomVariableKeyProvider* CustomVariable<void>::CustomKey() const {
    if (_customKeyIsObject && _customKeyObject.get() == nullptr) return nullptr;
    return _customKey;
}

void CustomVariable<void>::SetCustomKey(const ICustomVariableKeyProvider* key) {
    const auto* object = dynamic_cast<const engine::Object*>(key);
    _customKey = key;
    _customKeyObject = const_cast<engine::Object*>(object);
    _customKeyIsObject = object != nullptr;
}

const IVariableKeyProvider<>& CustomVariable<void>::AssignedKey() const {
    if (const ICustomVariableKeyProvider* key = CustomKey()) return *key;
    return _pseudoKey;
}

void CustomVariable<void>::SetAssignedKey(const IVariableKeyProvider<>* key) {
    if (const auto* asset = dynamic_cast<const ICustomVariableKeyProvider*>(key)) {
        SetCustomKey(asset);
    } else if (const auto* pseudo = dynamic_cast<const VariablePseudo*>(key)) {
        _pseudoKey = *pseudo;
    }
}

} // namespace kestrun
