/*
 * Copies registered fields between two components of one concrete type and converts boxed values
 * between numbers, booleans and texts. Convert turns an accepted source into text, reads it back
 * as a double through ParseNumber and narrows that to the target kind, with Integer handling
 * rounding and range for the whole-number kinds.
 */
#include "studio/extensions/scene_object_extensions.h"

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <string>
#include <typeinfo>

#include "engine/core/types/type_registry.h"
#include "studio/localisation/format_argument.h"

namespace velmor {

engine::Component* SceneObjectExtensions::CopyDeclaredFields(engine::Component& component,
                                                            const engine::Component& other) {
    if (typeid(component) != typeid(other)) return nullptr;
    const engine::TypeInfo* type = engine::TypeRegistry::Find(typeid(component));
    // A type missing from the registry still returns the component, so a non-null result does not
    // prove that a field was copied.
    if (type == nullptr) return &component;
    // Fields inherited from a base are skipped. The dynamic_cast to void pointers gives the start
    // of the whole concrete object, even where its Component part lies at an offset.
    for (const engine::FieldInfo& field : type->fields)
        if (field.declaringType == type && field.serialized) field.copy(dynamic_cast<const void*>(&other), dynamic_cast<void*>(&component));
    return &component;
}

namespace {

using engine::PrimitiveKind;

double ParseNumber(const std::string& text) {
    if (text == "True" || text == "true") return 1.0;
    if (text == "False" || text == "false") return 0.0;
    errno = 0;
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    // Rejects empty text, text with no leading number, trailing characters as in "12abc", and
    // values out of range for a double.
    if (text.empty() || end == text.c_str() || *end != '\0' || errno == ERANGE)
        throw engine::FormatError("Input string was not in a correct format.");
    return number;
}

template <class I>
engine::Boxed Integer(double number, bool fromText) {
    // Only real numbers are rounded: 2.5 becomes 2, while the text "2.5" fails the next test.
    const double whole = fromText ? number : RoundHalfToEven(number);
    if (fromText && whole != static_cast<double>(static_cast<long long>(whole)))
        throw engine::FormatError("Input string was not in a correct format.");
    // The negated form also rejects NaN, which fails both comparisons.
    if (!(whole >= static_cast<double>(std::numeric_limits<I>::min()) &&
          whole <= static_cast<double>(std::numeric_limits<I>::max())))
        throw engine::ArgumentOutOfRangeError("Value was either too large or too small for the target type.");
    return engine::Boxed::Of(static_cast<I>(whole));
}

} // namespace

engine::Boxed SceneObjectExtensions::Convert(const engine::Boxed& value, const engine::TypeInfo& target) {
    // A null passes through so that CastObject can turn it into T{}.
    if (value.IsNull() || value.type() == &target) return value;
    const engine::TypeInfo* source = value.type();
    const bool fromText = source->isString;
    if (!fromText && !source->isPrimitive) throw engine::InvalidCastError("Specified cast is not valid.");
    const std::string text = value.ToString();
    if (target.isString) return engine::Boxed::Of(text);
    const double number = ParseNumber(text);
    switch (target.primitive) {
    case PrimitiveKind::Bool: return engine::Boxed::Of(number != 0.0);
    case PrimitiveKind::Int16: return Integer<int16_t>(number, fromText);
    case PrimitiveKind::Int32: return Integer<int32_t>(number, fromText);
    case PrimitiveKind::Int64: return Integer<int64_t>(number, fromText);
    case PrimitiveKind::Single: return engine::Boxed::Of(static_cast<float>(number));
    case PrimitiveKind::Double: return engine::Boxed::Of(number);
    default: throw engine::InvalidCastError("Specified cast is not valid.");
    }
}

} // namespace velmor
