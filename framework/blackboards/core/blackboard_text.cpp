/*
 * Chooses a key's log text by a dynamic cast: engine objects give their own text form, other keys
 * their id.
 */
#include "framework/blackboards/core/blackboard_text.h"

#include "engine/core/objects/object.h"

namespace kestrun {

std::string KeyText(const IVariableKeyProvider<>& key) {
    if (const engine::Object* object = KeyObject(key)) return object->ToString();
    return key.VariableID();
}

const engine::Object* KeyObject(const IVariableKeyProvider<>& key) { return dynamic_cast<const engine::Object*>(&key); }

} // namespace kestrun
