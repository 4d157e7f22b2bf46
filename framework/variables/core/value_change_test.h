#pragma once
// The default change test of a variable of T: does newValue count as a
// change from oldValue?
//
//   int, float, double, bool     exact; a NaN is never equal, so always a change
//   Vector2/3/4, Quaternion       the tolerances of TypeUtility
//   Color, Bounds, Ray            exact, member by member (their operator== has
//                                 a tolerance; a change test must see any change)
//   std::shared_ptr<X>            null against null is no change; otherwise X's
//                                 own equality when it has one, else identity;
//                                 collections define none, so they compare by
//                                 identity
//   anything else                 its own equality, else field by field

#include <concepts>
#include <memory>
#include <type_traits>

#include "engine/core/types/boxed.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/ray.h"
#include "framework/foundation/serialization/type_utility.h"

namespace kestrun {

namespace detail {
template <class T>
struct IsSharedPointer : std::false_type {};
template <class X>
struct IsSharedPointer<std::shared_ptr<X>> : std::true_type {
    using Target = X;
};
template <class X>
concept Collection = requires(const X& x) {
    typename X::value_type;
    x.begin();
    x.end();
};

inline bool ExactlyEqual(engine::Vector3 a, engine::Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
inline bool ExactlyEqual(engine::Color a, engine::Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
inline bool ExactlyEqual(const engine::Bounds& a, const engine::Bounds& b) {
    return ExactlyEqual(a.center, b.center) && ExactlyEqual(a.extents, b.extents);
}
inline bool ExactlyEqual(const engine::Ray& a, const engine::Ray& b) {
    return ExactlyEqual(a.origin(), b.origin()) && ExactlyEqual(a.direction(), b.direction());
}
template <class T>
concept ExactRecord = requires(const T& a) { ExactlyEqual(a, a); };
} // namespace detail

template <class T>
bool IsValueChanged(const T& oldValue, const T& newValue) {
    if constexpr (TypeUtility::kIsSingleCalculation<T>) {
        return !(oldValue == newValue);
    } else if constexpr (TypeUtility::kIsVector<T>) {
        return !TypeUtility::VectorsEqual(oldValue, newValue);
    } else if constexpr (detail::IsSharedPointer<T>::value) {
        using X = typename detail::IsSharedPointer<T>::Target;
        if (oldValue == nullptr || newValue == nullptr) return oldValue != newValue;
        if constexpr (std::equality_comparable<X> && !detail::Collection<X>) return !(*oldValue == *newValue);
        else return oldValue != newValue;
    } else if constexpr (detail::ExactRecord<T>) {
        return !detail::ExactlyEqual(oldValue, newValue);
    } else if constexpr (std::equality_comparable<T>) {
        return !(oldValue == newValue);
    } else {
        return !engine::Boxed::Of(oldValue).Equals(engine::Boxed::Of(newValue));
    }
}

} // namespace kestrun
