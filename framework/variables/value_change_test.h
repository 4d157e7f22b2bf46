#pragma once
// The default change test of a variable of T: does newValue count as a
// change from oldValue?
//
//   int, float, double, bool     exact; a NaN is never equal, so always a change
//   Vector2/3/4, Quaternion       the tolerances of TypeUtility
//   std::shared_ptr<X>            null against null is no change; otherwise X's
//                                 own equality when it has one, else identity
//   anything else                 its own equality, else field by field

#include <concepts>
#include <memory>
#include <type_traits>

#include "engine/core/boxed.h"
#include "framework/foundation/serialization/type_utility.h"

namespace kestrun {

namespace detail {
template <class T>
struct IsSharedPointer : std::false_type {};
template <class X>
struct IsSharedPointer<std::shared_ptr<X>> : std::true_type {
    using Target = X;
};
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
        if constexpr (std::equality_comparable<X>) return !(*oldValue == *newValue);
        else return oldValue != newValue;
    } else if constexpr (std::equality_comparable<T>) {
        return !(oldValue == newValue);
    } else {
        return !engine::Boxed::Of(oldValue).Equals(engine::Boxed::Of(newValue));
    }
}

} // namespace kestrun
