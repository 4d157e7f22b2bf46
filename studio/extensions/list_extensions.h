#pragma once
// List chores. "In index order" reads the count again before every step,
// so elements appended during a walk are visited. Shuffle draws from its own
// generator, seedable for tests (SeedShuffle); nothing else here keeps state.

#include <cstdint>
#include <functional>
#include <random>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace velmor {

class ListExtensions {
public:
    ListExtensions() = delete;

    template <class T>
    static bool AddIfNotExists(std::vector<T>& list, const T& item) {
        for (const T& element : list)
            if (element == item) return false;
        list.push_back(item);
        return true;
    }

    template <class T>
    static std::vector<T>& ChainableAdd(std::vector<T>& list, T item) {
        list.push_back(std::move(item));
        return list;
    }

    // The default value when nothing matches or there is no list.
    template <class T, class P>
    static T First(const std::vector<T>* list, P&& predicate) {
        if (list == nullptr) return T{};
        for (size_t i = 0; i < list->size(); ++i)
            if (predicate((*list)[i])) return (*list)[i];
        return T{};
    }
    template <class T, class P>
    static T First(const std::vector<T>& list, P&& predicate) {
        return First(&list, std::forward<P>(predicate));
    }

    // True when some element matches and is not the default value.
    template <class T, class P>
    static bool Some(const std::vector<T>& list, P&& predicate) {
        return !(First(&list, std::forward<P>(predicate)) == T{});
    }

    // action(element, extras...) or, when it takes the index, action(element, index, extras...).
    template <class T, class F, class... P>
    static void ForEach(const std::vector<T>* list, F&& action, const P&... extras) {
        if (list == nullptr) return;
        for (size_t i = 0; i < list->size(); ++i) {
            const T element = (*list)[i];
            if constexpr (std::is_invocable_v<F&, const T&, const P&...>) {
                action(element, extras...);
            } else {
                action(element, static_cast<int>(i), extras...);
            }
        }
    }
    template <class T, class F, class... P>
    static void ForEach(const std::vector<T>& list, F&& action, const P&... extras) {
        ForEach(&list, std::forward<F>(action), extras...);
    }
    // action(selector(element), extras...).
    template <class T, class S, class F, class... P>
    static void ForEachSelected(const std::vector<T>* list, S&& selector, F&& action, const P&... extras) {
        if (list == nullptr) return;
        for (size_t i = 0; i < list->size(); ++i) {
            const T element = (*list)[i];
            action(selector(element), extras...);
        }
    }

    // accumulator = reducer(accumulator, getter(element)[, argument]) over the
    // elements that skip (when given) does not reject.
    template <class T, class A, class R, class G>
    static A Reduce(const std::vector<T>* list, R&& reducer, G&& getter, A initial,
                    std::function<bool(const T&)> skip = nullptr) {
        if (list == nullptr) return initial;
        for (size_t i = 0; i < list->size(); ++i) {
            const T element = (*list)[i];
            if (skip && skip(element)) continue;
            initial = reducer(initial, getter(element));
        }
        return initial;
    }
    template <class T, class A, class R, class G, class X>
    static A Reduce(const std::vector<T>* list, R&& reducer, G&& getter, A initial, const X& argument,
                    std::function<bool(const T&)> skip) {
        if (list == nullptr) return initial;
        for (size_t i = 0; i < list->size(); ++i) {
            const T element = (*list)[i];
            if (skip && skip(element)) continue;
            initial = reducer(initial, getter(element), argument);
        }
        return initial;
    }
    static float ReturnMaxFloat(float accumulator, float current) { return accumulator > current ? accumulator : current; }
    static float ReturnMinFloat(float accumulator, float current) { return accumulator < current ? accumulator : current; }

    // The first live element meeting condition, moved into place; else a new copy of the template.
    template <class T, class P>
    static T* GetOrInstantiate(std::vector<T*>& list, const engine::SceneObject& original, engine::Vector3 position,
                               engine::Quaternion rotation, P&& condition) {
        for (size_t i = 0; i < list.size(); ++i) {
            T* element = list[i];
            if (element == nullptr || !engine::Ref<T>(element) || !condition(element)) continue;
            element->transform()->SetPositionAndRotation(position, rotation);
            return element;
        }
        return InstantiateAndAdd(list, original, position, rotation);
    }
    template <class T>
    static T* InstantiateAndAdd(std::vector<T*>& list, const engine::SceneObject& original, engine::Vector3 position,
                                engine::Quaternion rotation) {
        engine::SceneObject* copy = engine::SceneObject::Instantiate(original, position, rotation);
        T* typed = nullptr;
        if constexpr (std::is_same_v<T, engine::SceneObject>) {
            typed = copy;
        } else {
            typed = copy->GetComponent<T>();
        }
        list.push_back(typed);
        return typed;
    }

    // Fisher-Yates from the end.
    template <class L>
    static void Shuffle(L& list) {
        size_t n = list.size();
        while (n > 1) {
            const size_t k = NextBelow(n);
            --n;
            std::swap(list[k], list[n]);
        }
    }
    static void SeedShuffle(uint32_t seed);
    // A fresh clock seed, as at start.
    static void ResetShuffle();

private:
    static size_t NextBelow(size_t n);
};

class ArrayExtensions {
public:
    ArrayExtensions() = delete;

    // Null for no array, the default for an empty one, else a uniform draw.
    template <class T>
    static T GetRandom(const std::vector<T>* array) {
        if (array == nullptr || array->empty()) return T{};
        return (*array)[static_cast<size_t>(DrawIndex(static_cast<int>(array->size())))];
    }
    // The number of elements before the first match: the length when none matches.
    template <class R, class P>
    static int FindIndex(const R& sequence, P&& predicate) {
        int count = 0;
        for (const auto& element : sequence) {
            if (predicate(element)) break;
            ++count;
        }
        return count;
    }
    // -1 when none matches.
    template <class R, class P>
    static int IndexOf(const R& sequence, P&& predicate) {
        int index = 0;
        for (const auto& element : sequence) {
            if (predicate(element)) return index;
            ++index;
        }
        return -1;
    }

private:
    static int DrawIndex(int count);
};

} // namespace velmor
