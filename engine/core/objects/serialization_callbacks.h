#pragma once
// Hooks around storing and loading. A component or data asset that keeps a
// value the field serializer cannot store (a dictionary, an interface-typed
// value) implements this to move it into stored companion fields before it
// is written ("_serializedJson_x", "_serializedObject_x") and back after it
// was read:
//
//   class Inventory : public DataAsset, public ISerializationCallbackReceiver {
//       void OnBeforeSerialize() override { /* items_ -> _serializedJson_items */ }
//       void OnAfterDeserialize() override { /* _serializedJson_items -> items_ */ }
//   };
//
// The content loader calls OnAfterDeserialize once every field is set and
// before the creation hook; writers call OnBeforeSerialize first.

#include <exception>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/objects/object.h"

namespace engine {

class ISerializationCallbackReceiver {
public:
    virtual ~ISerializationCallbackReceiver() = default;
    virtual void OnBeforeSerialize() = 0;
    virtual void OnAfterDeserialize() = 0;
};

// Runs the hook when object implements it; a throwing hook is logged
// against the object and the caller goes on.
inline void NotifyBeforeSerialize(Object* object) {
    auto* receiver = dynamic_cast<ISerializationCallbackReceiver*>(object);
    if (receiver == nullptr) return;
    try {
        receiver->OnBeforeSerialize();
    } catch (...) {
        Debug::LogCurrentException(object);
    }
}

inline void NotifyAfterDeserialize(Object* object) {
    auto* receiver = dynamic_cast<ISerializationCallbackReceiver*>(object);
    if (receiver == nullptr) return;
    try {
        receiver->OnAfterDeserialize();
    } catch (...) {
        Debug::LogCurrentException(object);
    }
}

} // namespace engine
