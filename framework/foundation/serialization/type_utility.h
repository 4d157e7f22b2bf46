#pragma once
// Classifies value types known only at run time and compares two untyped
// values of a known number or vector type: the change test of variables.
//
//   TypeUtility::IsVectorType(TypeOf<Vector3>());                       // true
//   TypeUtility::EvaluateNumberEqualityKnownType(a, b, TypeOf<float>());  // exact
//
// Numbers compare exactly (a NaN equals nothing). Vectors are equal when
// their squared distance is below 0.00001 squared; rotations when their dot
// product is above 1 - 0.000001, so a rotation and its negation differ.
// All of it in single precision, as the engine computes it.

#include <type_traits>
#include <vector>

#include "engine/core/types/boxed.h"
#include "engine/core/types/type_registry.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace kestrun {

struct TypeUtility {
    static constexpr float kVectorSqrTolerance = 0.00001f * 0.00001f;
    static constexpr float kQuaternionDotTolerance = 1.0f - 0.000001f;

    using TypeList = std::vector<const engine::TypeInfo*>;

    // byte, sbyte, short, ushort, int, float, double, bool (there is no
    // 128-bit decimal; 32-bit unsigned, 64-bit and char are not members).
    static const TypeList& NumericTypes();
    // int, float, double, bool: the types compared exactly.
    static const TypeList& SingleCalculationTypes();
    // Vector2, Vector3, Vector4, Quaternion.
    static const TypeList& VectorTypes();

    static bool IsNumericType(const engine::TypeInfo& type);
    static bool IsSingleCalculationType(const engine::TypeInfo& type);
    static bool IsVectorType(const engine::TypeInfo& type);

    // value1 and value2 hold values of type; any type but int, float, bool
    // and double gives false. A box of another type raises InvalidCastError.
    static bool EvaluateNumberEqualityKnownType(const engine::Boxed& value1, const engine::Boxed& value2,
                                                const engine::TypeInfo& type);
    // The same for Vector3, Vector2, Quaternion and Vector4.
    static bool EvaluateVectorEqualityKnownType(const engine::Boxed& value1, const engine::Boxed& value2,
                                                const engine::TypeInfo& type);

    // Typed forms of the same comparisons.
    static bool VectorsEqual(engine::Vector2 a, engine::Vector2 b) {
        const float dx = a.x - b.x, dy = a.y - b.y;
        return dx * dx + dy * dy < kVectorSqrTolerance;
    }
    static bool VectorsEqual(engine::Vector3 a, engine::Vector3 b) { return (a - b).SqrMagnitude() < kVectorSqrTolerance; }
    static bool VectorsEqual(engine::Vector4 a, engine::Vector4 b) {
        const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z, dw = a.w - b.w;
        return dx * dx + dy * dy + dz * dz + dw * dw < kVectorSqrTolerance;
    }
    static bool VectorsEqual(engine::Quaternion a, engine::Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w > kQuaternionDotTolerance;
    }

    template <class T>
    static constexpr bool kIsSingleCalculation = std::is_same_v<T, int> || std::is_same_v<T, float> ||
                                                 std::is_same_v<T, double> || std::is_same_v<T, bool>;
    template <class T>
    static constexpr bool kIsVector = std::is_same_v<T, engine::Vector2> || std::is_same_v<T, engine::Vector3> ||
                                      std::is_same_v<T, engine::Vector4> || std::is_same_v<T, engine::Quaternion>;

    // Every registered type usable where a T is expected (T itself, its
    // subclasses, implementations of an interface, abstract ones included),
    // in registration order.
    template <class T>
    static TypeList GetAllTypesFromBaseType() {
        return engine::TypeRegistry::GetAllAssignableTo(engine::TypeOf<T>());
    }
};

} // namespace kestrun
