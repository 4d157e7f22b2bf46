#pragma once
// Any value as JSON text plus a side list of the engine objects inside it,
// for the fields the engine's own serializer cannot store (interface-typed
// values, dictionaries, sets, polymorphic lists). An owner keeps such a
// field out of its description and stores it in two twins instead:
//
//   std::string _serializedJson_items;                    // the text
//   std::vector<engine::Ref<engine::Object>> _serializedObject_items;
//   void OnBeforeSerialize() override {
//       KSerialization::SerializeWithReferences(items, _serializedObject_items, _serializedJson_items);
//   }
//   void OnAfterDeserialize() override {
//       KSerialization::DeserializeWithReferences(items, _serializedObject_items, _serializedJson_items);
//   }
//
// The text records the run-time type, so an untyped read gives the same
// type back. Reading is defensive (see engine/serialization/README.md):
// unreadable text leaves the value as it was, with a logged error.

#include <string>
#include <vector>

#include "engine/core/types/boxed.h"
#include "engine/core/objects/object.h"
#include "engine/serialization/value_form.h"

namespace kestrun {

class KSerialization {
public:
    KSerialization() = delete;

    using ObjectList = std::vector<engine::Ref<engine::Object>>;

    // Replaces serializationObjects and serializationJson with the form of value.
    static void SerializeWithReferences(const engine::Boxed& value, ObjectList& serializationObjects,
                                        std::string& serializationJson);
    template <class T>
    static void SerializeWithReferences(const T& value, ObjectList& serializationObjects,
                                        std::string& serializationJson) {
        SerializeWithReferences(engine::Boxed::Of(value), serializationObjects, serializationJson);
    }

    // Reads a T back into value; false (value untouched) when the text is refused.
    static bool DeserializeWithReferences(engine::Boxed& value, const ObjectList& serializationObjects,
                                          const std::string& serializationJson);
    template <class T>
    static bool DeserializeWithReferences(T& value, const ObjectList& serializationObjects,
                                          const std::string& serializationJson) {
        return engine::DeserializeValue(serializationJson, serializationObjects, value);
    }
};

} // namespace kestrun
