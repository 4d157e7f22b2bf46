#include "framework/foundation/input/input_generator.h"

#include <string>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/diagnostics/errors.h"
#include "engine/core/containers/ordered_map.h"
#include "framework/foundation/base/reset_hook.h"

namespace kestrun {

namespace {

// Keyed by the key asset's instance id; shared by every generator.
engine::OrderedMap<int, engine::Ref<InputGenerator>>& Registry() {
    static engine::OrderedMap<int, engine::Ref<InputGenerator>> registry;
    return registry;
}

} // namespace

InputGenerator* InputGenerator::FindInputGenerator(const InputKey* key) {
    const engine::Ref<InputGenerator>* found = key != nullptr ? Registry().Find(key->GetInstanceID()) : nullptr;
    if (found == nullptr)
        throw engine::KeyNotFoundError("The given key '" + (key != nullptr ? key->name() : std::string("null")) +
                                       "' was not present in the dictionary.");
    return found->get();
}

void InputGenerator::ResetRegistry() { Registry().Clear(); }

void InputGenerator::Awake() {
    AddResetHookOnce<&InputGenerator::ResetRegistry>();
    if (!inputKey) return;
    const int id = inputKey->GetInstanceID();
    if (!Registry().Insert(id, this))
        throw engine::DuplicateKeyError("An item with the same key has already been added. Key: " + inputKey->name());
    registeredKeyId_ = id;
}

void InputGenerator::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    if (registeredKeyId_ == 0) return;
    // Only our own entry goes: a refused duplicate never held one.
    const engine::Ref<InputGenerator>* entry = Registry().Find(registeredKeyId_);
    if (entry != nullptr && (!*entry || entry->get() == this)) Registry().Erase(registeredKeyId_);
    registeredKeyId_ = 0;
}

void InputGenerator::SetIsActive(bool active) {
    const bool was = isActive;
    isActive = active;
    engine::Debug::Log(kSetActiveLog, this);
    if (was && !active) {
        OnInputDeactivate();
        engine::Debug::Log(kSetInactiveLog, this);
    } else if (!was && active) {
        OnInputActivate();
        engine::Debug::Log(kSetActiveTrueLog, this);
    }
}

void InputGenerator::SetInputKey(InputKey* key) {
    if (inputKey.get() == key) return;
    InputKey* previous = inputKey.get();
    inputKey = key;
    onInputKeyChanged.Invoke(previous, key);
}

} // namespace kestrun
