// The built-in types with the names the framework prints, and the number
// formats of their text forms.

#include <charconv>
#include <cstdint>
#include <string>

#include "engine/core/types/type_registry.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector2_int.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {
namespace {

// Writes a floating-point number as text. F must stay the caller's own type: 0.1f gives "0.1", but
// widened to double first it would give "0.10000000149011612".
template <class F>
std::string Shortest(F value) {
    // Shortest text that reads back to the same value, whatever the locale.
    char buffer[64];
    // The shortest form of a double takes at most 24 characters, as in -2.2250738585072014e-308,
    // so 64 leaves ample room. to_chars adds no terminator, which is why the string is built from
    // the two pointers.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// In this and the functions below, the order of the Field calls is the order in which the type
// lists its fields, so a reordering shows up wherever fields are walked.
void DescribeVector2(TypeBuilder<Vector2>& t) { t.ValueType().Field<&Vector2::x>("x").Field<&Vector2::y>("y"); }
void DescribeVector2Int(TypeBuilder<Vector2Int>& t) {
    t.ValueType().Field<&Vector2Int::x>("x").Field<&Vector2Int::y>("y");
}
void DescribeVector3(TypeBuilder<Vector3>& t) {
    t.ValueType().Field<&Vector3::x>("x").Field<&Vector3::y>("y").Field<&Vector3::z>("z");
}
void DescribeVector4(TypeBuilder<Vector4>& t) {
    t.ValueType().Field<&Vector4::x>("x").Field<&Vector4::y>("y").Field<&Vector4::z>("z").Field<&Vector4::w>("w");
}
void DescribeQuaternion(TypeBuilder<Quaternion>& t) {
    t.ValueType()
        .Field<&Quaternion::x>("x")
        .Field<&Quaternion::y>("y")
        .Field<&Quaternion::z>("z")
        .Field<&Quaternion::w>("w");
}
void DescribeColor(TypeBuilder<Color>& t) {
    t.ValueType().Field<&Color::r>("r").Field<&Color::g>("g").Field<&Color::b>("b").Field<&Color::a>("a");
}
void DescribeColor32(TypeBuilder<Color32>& t) {
    t.ValueType().Field<&Color32::r>("r").Field<&Color32::g>("g").Field<&Color32::b>("b").Field<&Color32::a>("a");
}
void DescribeRect(TypeBuilder<Rect>& t) {
    t.ValueType().Field<&Rect::x>("x").Field<&Rect::y>("y").Field<&Rect::width>("width").Field<&Rect::height>("height");
}

// True while RegisterBuiltinTypes runs, so a nested call to EnsureBuiltinTypes returns at once
// instead of starting the registration again.
bool registering = false;

} // namespace

std::string detail::FormatNumber(float value) { return Shortest(value); }
std::string detail::FormatNumber(double value) { return Shortest(value); }
std::string detail::FormatNumber(int64_t value) { return std::to_string(value); }
// Unsigned values need their own overload: anything above 9223372036854775807 would come out
// negative through the signed one.
std::string detail::FormatNumber(uint64_t value) { return std::to_string(value); }

void detail::EnsureBuiltinTypes() {
    // Vector3 stands for the whole set, so it should be registered only together with the others.
    // While the set is half done, for instance after float but before Vector3, the lookup still
    // finds nothing and the flag stops the call. Once the registry has been emptied, the next call
    // registers everything again.
    if (registering || TypeRegistry::Find(typeid(Vector3)) != nullptr) return;
    RegisterBuiltinTypes();
}

void RegisterBuiltinTypes() {
    registering = true;
    // Scalars and strings go in first, so they are already registered when the describe functions
    // below add fields of those types.
    RegisterType<bool>();
    RegisterType<char>();
    RegisterType<int8_t>();
    RegisterType<uint8_t>();
    RegisterType<int16_t>();
    RegisterType<uint16_t>();
    RegisterType<int32_t>();
    RegisterType<uint32_t>();
    RegisterType<int64_t>();
    RegisterType<uint64_t>();
    RegisterType<float>();
    RegisterType<double>();
    RegisterType<std::string>();
    RegisterType<Vector2>("Vector2", DescribeVector2);
    RegisterType<Vector2Int>("Vector2Int", DescribeVector2Int);
    RegisterType<Vector3>("Vector3", DescribeVector3);
    RegisterType<Vector4>("Vector4", DescribeVector4);
    RegisterType<Quaternion>("Quaternion", DescribeQuaternion);
    RegisterType<Color>("Color", DescribeColor);
    RegisterType<Color32>("Color32", DescribeColor32);
    RegisterType<Rect>("Rect", DescribeRect);
    registering = false;
}

} // namespace engine
