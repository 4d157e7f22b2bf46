#pragma once
// Normalising with the length kept, and mid points of points, components and
// scene objects.

#include <concepts>
#include <ranges>
#include <span>

#include "engine/core/objects/component.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace kestrun {

// A pointer to T, or a handle whose get() gives one.
template <class E, class T>
concept PointerOrHandleTo = std::convertible_to<E, const T*> || requires(const E& e) {
    { e.get() } -> std::convertible_to<const T*>;
};

// A range of component pointers or handles (Ref<T> reads a destroyed one as null).
template <class R>
concept ComponentRange =
    std::ranges::input_range<R> && PointerOrHandleTo<std::ranges::range_reference_t<R>, engine::Component>;
template <class R>
concept SceneObjectRange =
    std::ranges::input_range<R> && PointerOrHandleTo<std::ranges::range_reference_t<R>, engine::SceneObject>;

struct DDVectorMath final {
    DDVectorMath() = delete;

    // Always reports the length; zero vector at or below 1e-5.
    static engine::Vector3 Normalize(engine::Vector3 v, float& magnitude);
    static engine::Vector2 Normalize(engine::Vector2 v, float& magnitude);

    static engine::Vector3 GetMidPoint(engine::Vector3 pointStart, engine::Vector3 pointEnd) {
        return pointStart + (pointEnd - pointStart) * 0.5f;
    }
    // Zero for no points.
    static engine::Vector3 GetMidPoint(std::span<const engine::Vector3> vectors);

    // Null and destroyed entries add nothing but still count in the divisor.
    // Zero for an empty range.
    template <ComponentRange R>
    static engine::Vector3 GetMidPoint(const R& components) {
        return Average(components, [](const engine::Component* c) { return c->transform()->position(); });
    }
    // Null entries are treated as the components' are.
    template <SceneObjectRange R>
        requires(!ComponentRange<R>)
    static engine::Vector3 GetMidPoint(const R& sceneObjects) {
        return Average(sceneObjects, [](const engine::SceneObject* o) { return o->transform()->position(); });
    }

private:
    template <class R, class PositionOf>
    static engine::Vector3 Average(const R& range, PositionOf positionOf) {
        engine::Vector3 sum = engine::Vector3::Zero();
        int count = 0;
        for (auto&& element : range) {
            ++count;
            auto* object = ToPointer(element);
            if (object != nullptr) sum += positionOf(object);
        }
        return count == 0 ? engine::Vector3::Zero() : sum / static_cast<float>(count);
    }
    template <class T>
    static T* ToPointer(T* pointer) {
        return pointer;
    }
    template <class T>
    static T* ToPointer(const engine::Ref<T>& ref) {
        return ref.get();
    }
};

} // namespace kestrun
