/*
 * Keeps the fixed type lists behind the IsXType queries and picks the typed comparison for two
 * boxed values. A query looks for the type's declared descriptor in one of three lists, each built
 * on first use and shared by later callers. The two Evaluate methods test the same kind of
 * descriptor in a chain of ifs, then unbox both values as the matching type. Nothing here changes
 * after the lists are built.
 */
#include "framework/foundation/serialization/type_utility.h"

#include <algorithm>

namespace kestrun {
namespace {

bool Contains(const TypeUtility::TypeList& list, const engine::TypeInfo& type) {
    // Types are matched by the address of their descriptor, so both sides must come from the
    // declared form; the lists hold what TypeOf returns.
    return std::find(list.begin(), list.end(), &type.Declared()) != list.end();
}

template <class T>
bool Same(const engine::Boxed& a, const engine::Boxed& b) {
    return a.Unbox<T>() == b.Unbox<T>();
}

template <class T>
bool Near(const engine::Boxed& a, const engine::Boxed& b) {
    // T picks the VectorsEqual overload. For Vector3, a gap of 0.000005 on one axis gives 2.5e-11,
    // below 1e-10, so equal; a gap of 0.00002 gives 4e-10, so different.
    return TypeUtility::VectorsEqual(a.Unbox<T>(), b.Unbox<T>());
}

} // namespace

const TypeUtility::TypeList& TypeUtility::NumericTypes() {
    using engine::TypeOf;
    static const TypeList types = {&TypeOf<unsigned char>(), &TypeOf<signed char>(), &TypeOf<short>(),
                                   &TypeOf<unsigned short>(), &TypeOf<int>(),         &TypeOf<float>(),
                                   &TypeOf<double>(),         &TypeOf<bool>()};
    return types;
}

const TypeUtility::TypeList& TypeUtility::SingleCalculationTypes() {
    using engine::TypeOf;
    static const TypeList types = {&TypeOf<int>(), &TypeOf<float>(), &TypeOf<double>(), &TypeOf<bool>()};
    return types;
}

const TypeUtility::TypeList& TypeUtility::VectorTypes() {
    using engine::TypeOf;
    static const TypeList types = {&TypeOf<engine::Vector2>(), &TypeOf<engine::Vector3>(), &TypeOf<engine::Vector4>(),
                                   &TypeOf<engine::Quaternion>()};
    return types;
}

bool TypeUtility::IsNumericType(const engine::TypeInfo& type) { return Contains(NumericTypes(), type); }
bool TypeUtility::IsSingleCalculationType(const engine::TypeInfo& type) {
    return Contains(SingleCalculationTypes(), type);
}
bool TypeUtility::IsVectorType(const engine::TypeInfo& type) { return Contains(VectorTypes(), type); }

bool TypeUtility::EvaluateNumberEqualityKnownType(const engine::Boxed& value1, const engine::Boxed& value2,
                                                  const engine::TypeInfo& type) {
    using engine::TypeOf;
    const engine::TypeInfo* t = &type.Declared();
    if (t == &TypeOf<int>()) return Same<int>(value1, value2);
    if (t == &TypeOf<float>()) return Same<float>(value1, value2);
    if (t == &TypeOf<bool>()) return Same<bool>(value1, value2);
    if (t == &TypeOf<double>()) return Same<double>(value1, value2);
    // Being in NumericTypes is not enough to get here with a match: two boxed shorts of 3 compare
    // as false.
    return false;
}

bool TypeUtility::EvaluateVectorEqualityKnownType(const engine::Boxed& value1, const engine::Boxed& value2,
                                                  const engine::TypeInfo& type) {
    using engine::TypeOf;
    const engine::TypeInfo* t = &type.Declared();
    if (t == &TypeOf<engine::Vector3>()) return Near<engine::Vector3>(value1, value2);
    if (t == &TypeOf<engine::Vector2>()) return Near<engine::Vector2>(value1, value2);
    if (t == &TypeOf<engine::Quaternion>()) return Near<engine::Quaternion>(value1, value2);
    if (t == &TypeOf<engine::Vector4>()) return Near<engine::Vector4>(value1, value2);
    return false;
}

} // namespace kestrun
