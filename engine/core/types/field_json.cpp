/*
 * Converts values described by TypeInfo to and from JSON by walking both side by side. ReadJson
 * and WriteJson pick a handler from the type's description, and the handlers for lists, shared
 * pointers and objects call back into them for the parts. Reads write straight into the target's
 * memory, report problems through the context and return false while siblings still get read.
 * PathScope keeps ctx.path in step with that descent, which gives messages their location and
 * reads their depth limit; writes count depth in writeDepth instead. The reading and writing
 * halves must agree on each form, so a change to one usually needs its twin.
 */
#include "engine/core/types/field_json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/types/json_input.h"
#include "engine/core/types/nearest_names.h"
#include "engine/core/types/type_registry.h"

namespace engine {
namespace {

using json = nlohmann::json;

// Content can nest values without end (a list of lists of ...), and a shared
// object can point back at itself; both stop here.
constexpr size_t kMaxDepth = 64;

// Adds one segment to ctx.path for as long as it lives, so errors reported meanwhile, however
// deep, carry it. The destructor pops on early returns too. Scopes must end in reverse order of
// creation, and a copy would pop twice, hence the deleted copy operations.
class PathScope {
public:
    PathScope(JsonReadContext& ctx, std::string segment) : ctx_(ctx) { ctx_.path.push_back(std::move(segment)); }
    ~PathScope() { ctx_.path.pop_back(); }
    PathScope(const PathScope&) = delete;
    PathScope& operator=(const PathScope&) = delete;

private:
    JsonReadContext& ctx_;
};

// Returns false in every case, so a reader can report and give up in one statement.
bool Fail(JsonReadContext& ctx, const std::string& message) {
    ctx.Error(message);
    return false;
}

// Names the JSON kind that was found, not the value: text where a number belongs gives "expected
// an integer, got string".
bool Expected(JsonReadContext& ctx, std::string_view what, const json& value) {
    return Fail(ctx, "expected " + std::string(what) + ", got " + value.type_name());
}

template <class I>
bool ReadInteger(void* address, const json& value, JsonReadContext& ctx, std::string_view typeName) {
    std::optional<I> result;
    // Unsigned has to be tested first, because is_number_integer is also true for unsigned
    // numbers. Taken as int64_t, 18446744073709551615 would turn into -1 and pass the range check
    // of a signed type.
    if (value.is_number_unsigned()) {
        auto n = value.get<uint64_t>();
        if (std::in_range<I>(n)) result = static_cast<I>(n);
    } else if (value.is_number_integer()) {
        auto n = value.get<int64_t>();
        if (std::in_range<I>(n)) result = static_cast<I>(n);
    } else if (value.is_number_float()) {
        double d = value.get<double>();
        // 3.0 is an integer written by a tool that knows only doubles. The
        // bounds are exact powers of two: max() as a double rounds up to
        // 2^63 or 2^64 for the widest types, one past the range.
        const double below = static_cast<double>(std::numeric_limits<I>::lowest());
        // digits leaves out the sign bit, so this is the first value past the range: 2^7 = 128 for
        // int8_t, 2^8 = 256 for uint8_t. The test below is therefore d < beyond, not <=. Checking
        // before the cast matters, since casting an out-of-range double to an integer is
        // undefined.
        const double beyond = std::ldexp(1.0, std::numeric_limits<I>::digits);
        if (std::trunc(d) == d && d >= below && d < beyond) result = static_cast<I>(d);
    } else {
        return Expected(ctx, "an integer", value);
    }
    if (!result) return Fail(ctx, "value " + value.dump() + " is not a valid " + std::string(typeName));
    *static_cast<I*>(address) = *result;
    return true;
}

template <class F>
bool ReadFloat(void* address, const json& value, JsonReadContext& ctx) {
    if (value.is_number()) {
        double d = value.get<double>();
        if constexpr (std::is_same_v<F, float>) {
            // Beyond the float's range a number would read as infinity. Texts
            // within half a step above the largest float (its own shortest
            // text among them) round down to it.
            constexpr double kMax = std::numeric_limits<float>::max();
            // Neighbouring floats at the top of the range are 2^104 apart, so 2^103 is half a
            // step. A value exactly halfway would round to infinity, which is why the test is >=.
            // 3.4028235e38 lies slightly above the largest float and is clamped to it; 3.5e38 is
            // reported.
            if (std::fabs(d) >= kMax + 0x1p103)
                return Fail(ctx, "value " + JsonPreview(value) + " is out of range for a Single");
            d = std::clamp(d, -kMax, kMax);
        }
        *static_cast<F*>(address) = static_cast<F>(d);
        return true;
    }
    // JSON has no literals for these; the writer spells them as text.
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "NaN") *static_cast<F*>(address) = std::numeric_limits<F>::quiet_NaN();
        else if (text == "Infinity") *static_cast<F*>(address) = std::numeric_limits<F>::infinity();
        else if (text == "-Infinity") *static_cast<F*>(address) = -std::numeric_limits<F>::infinity();
        else return Expected(ctx, "a number", value);
        return true;
    }
    return Expected(ctx, "a number", value);
}

// Non-finite values become the same three texts ReadFloat accepts, because the JSON library would
// print them as null. Finite floats go through their shortest text: 0.1f widened directly would
// print as 0.10000000149011612.
template <class F>
json WriteFloat(F value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if constexpr (std::is_same_v<F, float>) {
        // The shortest text of the float, so 0.1f is written 0.1 and not as
        // the double nearest to it.
        char buffer[32];
        auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        double shortest = 0;
        std::from_chars(buffer, end, shortest);
        return shortest;
    } else {
        return value;
    }
}

// Reads a scalar into address, whose C++ type must be the one type.primitive stands for, as the
// casts are unchecked. A mismatch is reported and leaves the old value. Null is accepted for the
// two text kinds only: it empties a String and resets an OptionalString, which can thus tell "no
// text" from "".
bool ReadPrimitive(const TypeInfo& type, void* address, const json& value, JsonReadContext& ctx) {
    switch (type.primitive) {
    case PrimitiveKind::Bool:
        if (!value.is_boolean()) return Expected(ctx, "true or false", value);
        *static_cast<bool*>(address) = value.get<bool>();
        return true;
    case PrimitiveKind::Char:
        // One byte of text is the character itself, so "7" gives the digit and the number 7 gives
        // the character with code 7. size() counts bytes, so a character that takes several bytes
        // in UTF-8 does not match here and ends up reported as not being an integer.
        if (value.is_string() && value.get_ref<const std::string&>().size() == 1) {
            *static_cast<char*>(address) = value.get_ref<const std::string&>()[0];
            return true;
        }
        // Goes through signed char because std::in_range does not accept plain char. Codes from
        // -128 to 127 are valid.
        if (signed char code = 0; ReadInteger<signed char>(&code, value, ctx, type.name)) {
            *static_cast<char*>(address) = static_cast<char>(code);
            return true;
        }
        return false;
    case PrimitiveKind::SByte: return ReadInteger<int8_t>(address, value, ctx, type.name);
    case PrimitiveKind::Byte: return ReadInteger<uint8_t>(address, value, ctx, type.name);
    case PrimitiveKind::Int16: return ReadInteger<int16_t>(address, value, ctx, type.name);
    case PrimitiveKind::UInt16: return ReadInteger<uint16_t>(address, value, ctx, type.name);
    case PrimitiveKind::Int32: return ReadInteger<int32_t>(address, value, ctx, type.name);
    case PrimitiveKind::UInt32: return ReadInteger<uint32_t>(address, value, ctx, type.name);
    case PrimitiveKind::Int64: return ReadInteger<int64_t>(address, value, ctx, type.name);
    case PrimitiveKind::UInt64: return ReadInteger<uint64_t>(address, value, ctx, type.name);
    case PrimitiveKind::Single: return ReadFloat<float>(address, value, ctx);
    case PrimitiveKind::Double: return ReadFloat<double>(address, value, ctx);
    case PrimitiveKind::String:
        if (value.is_null()) static_cast<std::string*>(address)->clear();
        else if (value.is_string()) *static_cast<std::string*>(address) = value.get<std::string>();
        else return Expected(ctx, "a string", value);
        return true;
    case PrimitiveKind::OptionalString:
        if (value.is_null()) static_cast<std::optional<std::string>*>(address)->reset();
        else if (value.is_string()) *static_cast<std::optional<std::string>*>(address) = value.get<std::string>();
        else return Expected(ctx, "a string or null", value);
        return true;
    case PrimitiveKind::None: break;
    }
    return false;
}

// Each case must produce a form that the same case in ReadPrimitive accepts. An OptionalString
// without text is written as null, an empty String as "".
json WritePrimitive(const TypeInfo& type, const void* address) {
    switch (type.primitive) {
    case PrimitiveKind::Bool: return *static_cast<const bool*>(address);
    case PrimitiveKind::Char: return std::string(1, *static_cast<const char*>(address));
    case PrimitiveKind::SByte: return *static_cast<const int8_t*>(address);
    case PrimitiveKind::Byte: return *static_cast<const uint8_t*>(address);
    case PrimitiveKind::Int16: return *static_cast<const int16_t*>(address);
    case PrimitiveKind::UInt16: return *static_cast<const uint16_t*>(address);
    case PrimitiveKind::Int32: return *static_cast<const int32_t*>(address);
    case PrimitiveKind::UInt32: return *static_cast<const uint32_t*>(address);
    case PrimitiveKind::Int64: return *static_cast<const int64_t*>(address);
    case PrimitiveKind::UInt64: return *static_cast<const uint64_t*>(address);
    case PrimitiveKind::Single: return WriteFloat(*static_cast<const float*>(address));
    case PrimitiveKind::Double: return WriteFloat(*static_cast<const double*>(address));
    case PrimitiveKind::String: return *static_cast<const std::string*>(address);
    case PrimitiveKind::OptionalString: {
        const auto& text = *static_cast<const std::optional<std::string>*>(address);
        return text ? json(*text) : json(nullptr);
    }
    case PrimitiveKind::None: break;
    }
    return nullptr;
}

// "A" or, for flags, "A, B".
std::optional<int64_t> ParseEnum(const TypeInfo& type, std::string_view text) {
    // The whole text is tried as a single name first. Only then is it split at commas, spaces
    // trimmed and the values joined with OR: if A is 1 and C is 4, "A, C" gives 5. One unknown
    // part rejects the whole text, and so does text without any part, so no partial combination is
    // ever stored.
    if (const EnumValue* named = type.FindEnumName(text)) return named->value;
    int64_t combined = 0;
    bool any = false;
    while (!text.empty()) {
        size_t comma = text.find(',');
        std::string_view part = text.substr(0, comma);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        const EnumValue* named = type.FindEnumName(part);
        if (named == nullptr) return std::nullopt;
        combined |= named->value;
        any = true;
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    }
    if (!any) return std::nullopt;
    return combined;
}

bool ReadEnum(const TypeInfo& type, void* address, const json& value, JsonReadContext& ctx) {
    // A whole number is stored without looking for a name that matches it. WriteEnum depends on
    // this, since it writes values without a name as numbers.
    if (value.is_number_integer()) {
        type.WriteEnum(address, value.get<int64_t>());
        return true;
    }
    if (!value.is_string()) return Expected(ctx, "a name of " + type.name, value);
    std::optional<int64_t> parsed = ParseEnum(type, value.get_ref<const std::string&>());
    if (!parsed) return Fail(ctx, "'" + value.get<std::string>() + "' is not a value of " + type.name);
    type.WriteEnum(address, *parsed);
    return true;
}

// A value with a name of its own is written as that name. Any other, such as flags 1 and 4
// combined to 5 with no name for 5, is written as the number and not as "A, C".
json WriteEnum(const TypeInfo& type, const void* address) {
    int64_t value = type.ReadEnum(address);
    if (const EnumValue* named = type.FindEnumValue(value)) return named->name;
    return value;
}

// Null clears the reference. Otherwise the context finds the object, and setObject has the last
// word on whether it suits the field. When the context finds nothing, false is returned without a
// message here, because reporting that is the context's task.
bool ReadEngineRef(const TypeInfo& type, void* address, const json& value, JsonReadContext& ctx) {
    if (value.is_null()) return type.setObject(address, nullptr);
    Object* object = ctx.ReadObjectReference(value, type.Declared());
    if (object == nullptr) return false;
    if (!type.setObject(address, object))
        return Fail(ctx, "expected a reference to " + type.name + ", got " + std::string(object->TypeName()));
    return true;
}

// Described by its fields (not a scalar, enumeration or collection).
bool HasFieldForm(const TypeInfo& type) {
    return type.readJson == nullptr && type.primitive == PrimitiveKind::None && !type.isEnum && !type.IsCollection();
}

// The class a polymorphic value names, if it may be built where a value of
// declared is expected: registered, assignable, creatable, not an engine object.
const TypeInfo* PolymorphicType(const TypeInfo& declared, const json& value, JsonReadContext& ctx) {
    // Without "$type" the declared class itself is built, provided it can be. The caller must have
    // checked that value is an object. On each path that returns null an error has already been
    // reported, so ReadShared adds none.
    auto named = value.find("$type");
    if (named == value.end()) {
        if (declared.createShared == nullptr || declared.isAbstract)
            Fail(ctx, "a value of abstract type " + declared.name + " needs a \"$type\"");
        return declared.createShared != nullptr && !declared.isAbstract ? &declared : nullptr;
    }
    if (!named->is_string()) {
        Expected(ctx, "a type name in \"$type\"", *named);
        return nullptr;
    }
    const auto& name = named->get_ref<const std::string&>();
    const TypeInfo* type = TypeRegistry::FindByName(name);
    if (type == nullptr) type = TypeRegistry::FindByFullName(name);
    // The assignability test is what makes the later CastTo to the declared type meaningful; the
    // others ensure createShared exists and that engine objects are reached by reference instead
    // of being built here.
    if (type == nullptr || type->isEngineObject || type->isAbstract || type->createShared == nullptr ||
        !declared.IsAssignableFrom(*type)) {
        Fail(ctx, "type '" + name + "' is not a registered type assignable to " + declared.name);
        return nullptr;
    }
    return type;
}

// Builds a new object on each read instead of changing the one the pointer holds, so other owners
// of the old object see no change. Fields the JSON leaves out have the new object's initial
// values, not the old object's.
bool ReadShared(const TypeInfo& type, void* address, const json& value, JsonReadContext& ctx) {
    if (value.is_null()) {
        type.setShared(address, nullptr, nullptr);
        return true;
    }
    if (!value.is_object()) return Expected(ctx, "an object", value);
    const TypeInfo& declared = type.Declared();
    const TypeInfo* actual = PolymorphicType(declared, value, ctx);
    if (actual == nullptr) return false;
    std::shared_ptr<void> made = actual->createShared();
    // A scalar or collection behind a pointer keeps its value beside the name.
    auto inner = value.find("value");
    // HasFieldForm is asked first so that a class with a field of its own called "value" is still
    // read as a whole object. For other types, {"$type": "X", "value": 3} reads the 3; with no
    // "value" key the object itself is handed to the type's reader.
    bool ok = HasFieldForm(*actual) || inner == value.end() ? ReadJson(*actual, made.get(), value, ctx)
                                                            : ReadJson(*actual, made.get(), *inner, ctx);
    // The object is stored even if parts of it failed, so the parts that did read are kept. made
    // owns the whole object, while the third argument is the address of its declared base, which
    // can differ from made.get().
    type.setShared(address, made, actual->CastTo(made.get(), declared));
    return ok;
}

// A fresh value of a stored element or key type, for collections that
// cannot be written in place.
std::shared_ptr<void> MakeTemporary(const TypeInfo& type, JsonReadContext& ctx) {
    if (type.createShared == nullptr) Fail(ctx, "cannot make a value of " + type.name);
    return type.createShared != nullptr ? type.createShared() : nullptr;
}

// More elements than any authored list holds; a longer one (a generator gone
// wrong, a damaged file) is cut there with an error instead of filling memory.
constexpr size_t kMaxElements = 100'000;

// The number of elements to read: all, or the first kMaxElements (logged).
size_t ElementsToRead(const json& value, JsonReadContext& ctx) {
    // With 100,001 elements the first 100,000 are read and one error is reported at the path of
    // the collection, since no element scope is open yet.
    if (value.size() <= kMaxElements) return value.size();
    Fail(ctx, std::to_string(value.size()) + " elements is more than " + std::to_string(kMaxElements) +
                  "; the rest are left out");
    return kMaxElements;
}

bool ReadList(const TypeInfo& type, void* address, const json& value, JsonReadContext& ctx) {
    if (!value.is_array()) return Expected(ctx, "an array", value);
    // Cleared only once the value is known to be an array, so a value of the wrong kind leaves the
    // old list in place.
    type.ops.clear(address);
    bool ok = true;
    const size_t count = ElementsToRead(value, ctx);
    for (size_t i = 0; i < count; ++i) {
        PathScope scope(ctx, "[" + std::to_string(i) + "]");
        // The element is added before it is read, so a bad one stays as a default and later
        // elements keep their JSON index: [1, "x", 3] still gives three integers. The address is
        // used at once, because a later append may move the elements.
        ok &= ReadJson(*type.elementType, type.ops.appendDefault(address), value[i], ctx);
    }
    return ok;
}

bool ReadArray(const TypeInfo& type, void* address, const json& value, JsonReadContext& ctx) {
    if (!value.is_array()) return Expected(ctx, "an array", value);
    // The length is fixed, so nothing is cleared or added. With two values for an array of three,
    // the error is reported, the first two are read and the third element keeps its value; surplus
    // values are ignored.
    bool ok = value.size() == type.arrayLength;
    if (!ok)
        Fail(ctx, "expected " + std::to_string(type.arrayLength) + " elements, got " + std::to_string(value.size()));
    for (size_t i = 0; i < value.size() && i < type.arrayLength; ++i) {
        PathScope scope(ctx, "[" + std::to_string(i) + "]");
        ok &= ReadJson(*type.elementType, type.ops.at(address, i), value[i], ctx);
    }
    return ok;
}

bool ReadSet(const TypeInfo& type, void* address, const json& value, JsonReadContext& ctx) {
    if (!value.is_array()) return Expected(ctx, "an array", value);
    type.ops.clear(address);
    bool ok = true;
    const size_t count = ElementsToRead(value, ctx);
    for (size_t i = 0; i < count; ++i) {
        PathScope scope(ctx, "[" + std::to_string(i) + "]");
        // Elements are read outside the set and inserted when complete, since changing one inside
        // would break the set's ordering or hashing. One that fails to read is left out, unlike in
        // ReadList. If no temporary can be made, the remaining elements would fail the same way,
        // so the read stops.
        std::shared_ptr<void> element = MakeTemporary(*type.elementType, ctx);
        if (element == nullptr) return false;
        if (ReadJson(*type.elementType, element.get(), value[i], ctx)) type.ops.append(address, element.get());
        else ok = false;
    }
    return ok;
}

// Adds one entry, or none at all: the value is read only after its key succeeded, and the pair is
// added only when both did. A key already present is reported as a duplicate.
bool ReadEntry(const TypeInfo& type, void* address, const json& key, const json& value, JsonReadContext& ctx) {
    std::shared_ptr<void> k = MakeTemporary(*type.keyType, ctx);
    std::shared_ptr<void> v = MakeTemporary(*type.valueType, ctx);
    if (k == nullptr || v == nullptr) return false;
    bool ok = ReadJson(*type.keyType, k.get(), key, ctx);
    ok = ok && ReadJson(*type.valueType, v.get(), value, ctx);
    if (ok && !type.ops.add(address, k.get(), v.get())) return Fail(ctx, "duplicate key " + JsonPreview(key));
    return ok;
}

bool ReadDictionary(const TypeInfo& type, void* address, const json& value, JsonReadContext& ctx) {
    bool ok = true;
    // The key arrives as JSON text, so this form suits keys that read from text, such as strings
    // and enumerations; an integer key "5" is rejected by ReadInteger. The JSON library keeps
    // object members sorted by name, so entries are added in that order and not in the order of
    // the file. The array form keeps its order.
    if (value.is_object()) { // hand-written content may key by text
        type.ops.clear(address);
        for (const auto& [key, entry] : value.items()) {
            PathScope scope(ctx, "[" + key + "]");
            ok &= ReadEntry(type, address, json(key), entry, ctx);
        }
        return ok;
    }
    if (!value.is_array()) return Expected(ctx, "an array of [key, value] pairs", value);
    type.ops.clear(address);
    const size_t count = ElementsToRead(value, ctx);
    for (size_t i = 0; i < count; ++i) {
        PathScope scope(ctx, "[" + std::to_string(i) + "]");
        const json& pair = value[i];
        if (!pair.is_array() || pair.size() != 2) {
            ok = Expected(ctx, "a [key, value] pair", pair);
            continue;
        }
        ok &= ReadEntry(type, address, pair[0], pair[1], ctx);
    }
    return ok;
}

bool ReadCollection(const TypeInfo& type, void* address, const json& value, JsonReadContext& ctx) {
    switch (type.collection) {
    case CollectionKind::List: return ReadList(type, address, value, ctx);
    case CollectionKind::Array: return ReadArray(type, address, value, ctx);
    case CollectionKind::Set: return ReadSet(type, address, value, ctx);
    case CollectionKind::Dictionary: return ReadDictionary(type, address, value, ctx);
    case CollectionKind::None: break;
    }
    return false;
}

// Nesting depth of the WriteJson calls in progress. Being one plain counter for all of them, it
// requires that writes do not run on several threads at once. It also covers nested writes started
// from a type's own writeJson or from the context.
int writeDepth = 0;

// Decrements on each way out of WriteJson, including the early return at the limit; a missed
// decrement would shorten the depth left for all later writes.
class DepthScope {
public:
    DepthScope() { ++writeDepth; }
    ~DepthScope() { --writeDepth; }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;
};

void WriteCollection(const TypeInfo& type, const void* address, json& out, JsonWriteContext& ctx) {
    out = json::array();
    // ops.at takes a mutable address; the elements are only read through it.
    auto* collection = const_cast<void*>(address);
    size_t count = type.ops.count(address);
    for (size_t i = 0; i < count; ++i) {
        if (type.collection == CollectionKind::Dictionary) {
            // Starts with two nulls so that pair[0] and pair[1] exist to be written into. Pairs
            // let a key be any described type, which the member names of a JSON object would not.
            json pair = json::array({nullptr, nullptr});
            WriteJson(*type.keyType, type.ops.keyAt(address, i), pair[0], ctx);
            WriteJson(*type.valueType, type.ops.at(collection, i), pair[1], ctx);
            out.push_back(std::move(pair));
        } else {
            json element;
            WriteJson(*type.elementType, type.ops.at(collection, i), element, ctx);
            out.push_back(std::move(element));
        }
    }
}

void WriteShared(const TypeInfo& type, const void* address, json& out, JsonWriteContext& ctx) {
    const TypeInfo* actual = nullptr;
    std::shared_ptr<void> object = type.getShared(address, &actual);
    if (object == nullptr) {
        out = nullptr;
        return;
    }
    json value;
    WriteJson(*actual, object.get(), value, ctx);
    // The type name can join the fields only if the value is an object of fields; then the result
    // is {"$type": "X", "speed": 2}. Anything else, including a value that became null at the
    // depth limit, is wrapped as {"$type": "X", "value": ...}. ReadShared makes the same choice
    // through HasFieldForm, so the two must change together.
    if (value.is_object() && HasFieldForm(*actual)) {
        out = std::move(value);
        out["$type"] = actual->name;
    } else {
        out = json{{"$type", actual->name}, {"value", std::move(value)}};
    }
}

// The serialized field called name of object (a pointer to type), with the
// pointer adjusted to the field's declaring type.
std::pair<const FieldInfo*, void*> FindSerializedField(const TypeInfo& type, void* object, std::string_view name) {
    // Searches from the most derived type towards the base, so a subclass field wins over a base
    // field of the same name, as in WriteFields. object moves along with t because a base part may
    // start at another address; the returned pointer is the one to pass to field.address, not the
    // original.
    for (const TypeInfo* t = &type; t != nullptr; t = t->base) {
        for (const FieldInfo& field : t->fields)
            if (field.serialized && field.name == name) return {&field, object};
        if (t->base == nullptr) break;
        object = t->toBase(object);
    }
    return {nullptr, nullptr};
}

} // namespace

// The order of the tests is the precedence: a type's own readJson overrides the rest, and a type
// that matches none of them is read by its fields. WriteJson must test in the same order. Depth is
// the number of path segments, including those the caller pushed before the call: 64 are accepted,
// 65 are not.
bool ReadJson(const TypeInfo& type, void* address, const json& value, JsonReadContext& ctx) {
    if (ctx.path.size() > kMaxDepth) return Fail(ctx, "value nested deeper than 64 levels");
    if (type.readJson != nullptr) return type.readJson(type, address, value, ctx);
    if (type.holder == Holder::EngineRef) return ReadEngineRef(type, address, value, ctx);
    if (type.holder == Holder::Shared) return ReadShared(type, address, value, ctx);
    if (type.primitive != PrimitiveKind::None) return ReadPrimitive(type, address, value, ctx);
    if (type.isEnum) return ReadEnum(type, address, value, ctx);
    if (type.IsCollection()) return ReadCollection(type, address, value, ctx);
    if (type.isCallback) return true; // callbacks are wired by code, never stored
    return ReadFields(type, address, value, ctx);
}

void WriteJson(const TypeInfo& type, const void* address, json& out, JsonWriteContext& ctx) {
    // Has to precede the test, which counts this call too: the outermost value is level 1, level
    // 64 is still written and level 65 becomes null. A shared pointer takes two levels, one for
    // the pointer and one for its object, so an object that points to itself is repeated about 32
    // times before the cut.
    DepthScope depth;
    if (writeDepth > static_cast<int>(kMaxDepth)) {
        if (writeDepth == static_cast<int>(kMaxDepth) + 1)
            Debug::LogError("A value nested deeper than 64 levels (a cycle?) was cut at " + type.name);
        out = nullptr;
        return;
    }
    if (type.writeJson != nullptr) type.writeJson(type, address, out, ctx);
    else if (type.holder == Holder::EngineRef) out = ctx.WriteObjectReference(type.getObject(address));
    else if (type.holder == Holder::Shared) WriteShared(type, address, out, ctx);
    else if (type.primitive != PrimitiveKind::None) out = WritePrimitive(type, address);
    else if (type.isEnum) out = WriteEnum(type, address);
    else if (type.IsCollection()) WriteCollection(type, address, out, ctx);
    else if (type.isCallback) out = nullptr;
    else WriteFields(type, address, out, ctx);
}

namespace {

// Candidates for the suggestion added to an unknown-field error, base classes included, since
// FindSerializedField would accept those names as well.
std::vector<std::string> SerializedFieldNames(const TypeInfo& type) {
    std::vector<std::string> names;
    for (const TypeInfo* t = &type; t != nullptr; t = t->base)
        for (const FieldInfo& field : t->fields)
            if (field.serialized) names.push_back(field.name);
    return names;
}

// Formats for messages only: a stream's default six digits turn 1234567.0f into 1.23457e+06, so
// stored values must not go through here.
template <class N>
std::string NumberText(N value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// A number outside the field's range becomes the nearest value the field
// means something by (0, or the smallest step above it), with an error.
template <class N>
void ClampNumber(N& value, FieldRange range, JsonReadContext& ctx) {
    const bool positive = range == FieldRange::Positive;
    // For a Positive field, 0 becomes 1 in an integer and 0.001 in a float or double. Any other
    // range has the floor 0, so -3 becomes 0; CheckRange has already turned away FieldRange::Any.
    const N floor = positive ? (std::numeric_limits<N>::is_integer ? N(1) : N(0.001)) : N(0);
    // Written as a negated >= because each comparison with NaN is false; value < floor would let
    // NaN through. Positive infinity passes, as only KeepFinite looks for it.
    const bool bad = positive ? !(value >= floor) : !(value >= N(0)); // NaN is bad too
    if (!bad) return;
    ctx.Error(NumberText(value) + (positive ? " is not above 0" : " is negative") + "; using " + NumberText(floor));
    value = floor;
}

// The floats of a finite field, as they were before the read: the number
// itself, or the own float fields of a small value type (a vector).
struct FloatParts {
    // at points into the live value and kept holds copies, so the parts are valid only while that
    // value stays where it is. A count of 0 makes KeepFinite do nothing.
    static constexpr int kMax = 4;
    float* at[kMax] = {};
    float kept[kMax] = {};
    int count = 0;
};

FloatParts FloatPartsOf(const TypeInfo& type, void* address) {
    FloatParts parts;
    if (type.primitive == PrimitiveKind::Single) {
        parts.at[parts.count++] = static_cast<float*>(address);
    } else {
        for (const FieldInfo& part : type.fields) {
            // A field of another kind, or a fifth float, gives up on the whole type and returns no
            // parts, so a value is never restored only in part.
            if (part.fieldType->primitive != PrimitiveKind::Single || parts.count == FloatParts::kMax) return {};
            parts.at[parts.count++] = static_cast<float*>(part.address(address));
        }
    }
    for (int i = 0; i < parts.count; ++i) parts.kept[i] = *parts.at[i];
    return parts;
}

// One bad part brings back all of them, so old and new parts never mix: if (1, 2, 3) is read from
// {"x": 5, "y": "NaN"}, it ends as (1, 2, 3) and not (5, 2, 3). Such values get this far because
// ReadFloat accepts "NaN" and the infinities as text. One error covers the whole value.
void KeepFinite(const FloatParts& parts, JsonReadContext& ctx) {
    for (int i = 0; i < parts.count; ++i) {
        if (std::isfinite(*parts.at[i])) continue;
        std::string kept;
        for (int k = 0; k < parts.count; ++k) kept += (k == 0 ? "" : ", ") + NumberText(parts.kept[k]);
        ctx.Error(NumberText(*parts.at[i]) + " is not a finite number; keeping " + kept);
        for (int k = 0; k < parts.count; ++k) *parts.at[k] = parts.kept[k];
        return;
    }
}

// Applies to these four number kinds; a range on a field of another type has no effect.
void CheckRange(const FieldInfo& field, void* address, JsonReadContext& ctx) {
    if (field.range == FieldRange::Any) return;
    switch (field.fieldType->primitive) {
    case PrimitiveKind::Single: ClampNumber(*static_cast<float*>(address), field.range, ctx); break;
    case PrimitiveKind::Double: ClampNumber(*static_cast<double*>(address), field.range, ctx); break;
    case PrimitiveKind::Int32: ClampNumber(*static_cast<int32_t*>(address), field.range, ctx); break;
    case PrimitiveKind::Int64: ClampNumber(*static_cast<int64_t*>(address), field.range, ctx); break;
    default: break;
    }
}

} // namespace

// Driven by the JSON and not by the type: a field the JSON does not mention is left as it is. An
// unknown name or a bad value makes the result false, but the remaining names are still read.
bool ReadFields(const TypeInfo& type, void* object, const json& fields, JsonReadContext& ctx) {
    if (!fields.is_object()) return Expected(ctx, "an object", fields);
    bool ok = true;
    for (const auto& [name, value] : fields.items()) {
        if (!name.empty() && name[0] == '$') continue; // "$type" and the like belong to the holder
        auto [field, owner] = FindSerializedField(type, object, name);
        if (field == nullptr) {
            ok = Fail(ctx, "unknown field '" + name + "'" + NearestSuffix(NearestNames(name, SerializedFieldNames(type))));
            continue;
        }
        // Opened only for known fields, so an unknown-field error carries the path of the
        // enclosing object and names the field in its text.
        PathScope scope(ctx, name);
        void* address = field->address(owner);
        // Must be taken before ReadJson, which overwrites the floats in place; afterwards there
        // would be nothing to go back to.
        const FloatParts before = field->finite ? FloatPartsOf(*field->fieldType, address) : FloatParts{};
        const bool read = ReadJson(*field->fieldType, address, value, ctx);
        if (read) {
            // Runs before the range check, so a NaN in a finite float field goes back to its
            // earlier value instead of being clamped to the floor.
            KeepFinite(before, ctx);
            CheckRange(*field, address, ctx);
        }
        ok &= read;
    }
    return ok;
}

void WriteFields(const TypeInfo& type, const void* object, json& out, JsonWriteContext& ctx) {
    // An existing object is added to, so members the caller has already put there remain unless a
    // field has the same name.
    if (!out.is_object()) out = json::object();
    auto* owner = const_cast<void*>(object);
    // Points at names inside the type descriptions, which outlive the call. The walk goes from
    // subclass to base, so the first field with a name is the one FindSerializedField will find
    // when reading.
    std::vector<const std::string*> written;
    auto hidden = [&](const std::string& name) {
        for (const std::string* w : written)
            if (*w == name) return true;
        return false;
    };
    for (const TypeInfo* t = &type; t != nullptr; t = t->base) {
        for (const FieldInfo& field : t->fields) {
            // A field of a subclass hides a base field of the same name.
            if (!field.serialized || hidden(field.name)) continue;
            written.push_back(&field.name);
            WriteJson(*field.fieldType, field.constAddress(owner), out[field.name], ctx);
        }
        if (t->base == nullptr) break;
        // Keeps the pointer in step with t: the base's fields are addressed relative to the base
        // part of the object, not to its start.
        owner = t->toBase(owner);
    }
}

std::string FieldPathText(const std::vector<std::string>& path) {
    std::string text;
    for (const std::string& segment : path) {
        // Indexes attach directly and names get a dot: "components", "[2]", "speed" become
        // "components[2].speed". No dot precedes the first segment, and an empty segment adds
        // nothing.
        if (!text.empty() && !segment.empty() && segment[0] != '[') text += '.';
        text += segment;
    }
    return text;
}

} // namespace engine
