#pragma once
// The value form: any registered value as JSON text plus a side list of the
// engine objects met inside it. The text records the run-time type, so an
// untyped read gives back the same type. Layout: engine/serialization/README.md.
//
//   SerializedValue form = SerializeValue(Boxed::Of(levels));
//   std::vector<int> back;
//   DeserializeValue(form.json, form.objects, back);
//
// Reading is defensive: only registered types assignable to the expected
// type are built, side-list positions are bounds-checked, and text that
// cannot be read is refused with a logged error, leaving the target as it was.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/types/boxed.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/diagnostics/errors.h"
#include "engine/core/objects/object.h"

namespace engine {

struct SerializedValue {
    std::string json;
    std::vector<Ref<Object>> objects;
};

SerializedValue SerializeValue(const Boxed& value);
template <class T>
SerializedValue SerializeValue(const T& value) {
    return SerializeValue(Boxed::Of(value));
}

// Reads the value written in json, resolving engine objects against
// objects. expected, when given, limits what may be built. False (out
// untouched) when the text is refused; a value whose parts could not all be
// read is still given, with a warning for each part.
bool DeserializeValue(std::string_view json, const std::vector<Ref<Object>>& objects, Boxed& out,
                      const TypeInfo* expected = nullptr);

template <class T>
bool DeserializeValue(std::string_view json, const std::vector<Ref<Object>>& objects, T& value) {
    const TypeInfo& type = TypeOf<T>();
    Boxed read;
    if (!DeserializeValue(json, objects, read, &type.Declared())) return false;
    try {
        read.StoreTo(type, &value);
    } catch (const EngineError& error) {
        Debug::LogError(std::string("Value form: ") + error.what());
        return false;
    }
    return true;
}

} // namespace engine
