#pragma once
// Small chores over arrays, lists, sets and other collections. Arrays and
// lists are both std::vector: the "Array" rows return a new vector and leave
// the argument alone, the list rows change the list in place. Elements are
// visited in the collection's own order and compared with their own ==.
// Callbacks receive copies, so an action that changes the list never holds
// a dangling element. Reading an element of an empty array or list, an
// index out of range and a negative Move count raise the engine's errors.

#include <concepts>
#include <functional>
#include <optional>
#include <ranges>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/types/boxed.h"
#include "engine/core/types/collection_ops.h"
#include "engine/core/objects/component.h"
#include "engine/core/diagnostics/errors.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/containers/ordered_set.h"
#include "engine/core/loop/random.h"
#include "engine/core/scene/scene_object.h"

namespace kestrun {

namespace detail {

template <class S, class T>
bool SetContains(const S& set, const T& item) {
    if constexpr (requires { set.Contains(item); }) {
        return set.Contains(item);
    } else {
        return set.contains(item);
    }
}
template <class S, class T>
bool SetInsert(S& set, const T& item) {
    if constexpr (requires { set.Insert(item); }) {
        return set.Insert(item);
    } else {
        return set.insert(item).second;
    }
}
template <class S, class T>
bool SetErase(S& set, const T& item) {
    if constexpr (requires { set.Erase(item); }) {
        return set.Erase(item);
    } else {
        return set.erase(item) > 0;
    }
}

[[noreturn]] inline void ThrowIndex(long long index, size_t count) {
    throw engine::IndexOutOfRangeError("Index " + std::to_string(index) + " is out of range for " +
                                       std::to_string(count) + " elements");
}
template <class T>
void CheckIndex(const std::vector<T>& list, long long index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) ThrowIndex(index, list.size());
}

// Pointer conversions check the dynamic type; others convert as the language does.
template <class To, class From>
std::optional<To> TryConvert(const From& from) {
    if constexpr (std::is_pointer_v<To> && std::is_pointer_v<From>) {
        if (from == nullptr) return To{nullptr};
        if (To cast = dynamic_cast<To>(from)) return cast;
        return std::nullopt;
    } else {
        return static_cast<To>(from);
    }
}
template <class To, class From>
To ConvertOrThrow(const From& from) {
    if (std::optional<To> converted = TryConvert<To>(from)) return *converted;
    throw engine::InvalidCastError("Specified cast is not valid.");
}

} // namespace detail

// A callback taking an element and the loop index; it may move the index on.
template <class T>
using ForAction = std::function<void(T item, int& index)>;

struct KListExtension final {
    KListExtension() = delete;

    // ---- arrays: a new vector is returned ----

    template <class T>
    static std::vector<T> ArrayAdd(const std::vector<T>& target, const T& item) {
        std::vector<T> result;
        result.reserve(target.size() + 1);
        result.insert(result.end(), target.begin(), target.end());
        result.push_back(item);
        return result;
    }
    template <class T>
    static std::vector<T> ArrayAdd(const std::vector<T>& target, const std::vector<T>& items) {
        return ArrayAddRange(target, items);
    }
    template <class T, std::ranges::input_range R>
    static std::vector<T> ArrayAddRange(const std::vector<T>& target, const R& items) {
        std::vector<T> result(target.begin(), target.end());
        for (auto&& item : items) result.push_back(item);
        return result;
    }
    template <class T>
    static std::vector<T> ArrayRemoveAt(const std::vector<T>& source, int index) {
        detail::CheckIndex(source, index);
        std::vector<T> result(source.begin(), source.begin() + index);
        result.insert(result.end(), source.begin() + index + 1, source.end());
        return result;
    }
    // The predicate is asked once per element, from index 0 up; an unchanged
    // copy when nothing matches.
    template <class T, class Predicate>
    static std::vector<T> ArrayRemoveIf(const std::vector<T>& givenArray, Predicate predicate) {
        std::vector<T> result;
        result.reserve(givenArray.size());
        for (const T& element : givenArray)
            if (!predicate(element)) result.push_back(element);
        return result;
    }
    template <class T>
    static std::vector<T> ArrayRemoveMultiple(const std::vector<T>& target, const T& item) {
        return ArrayRemoveIf(target, [&](const T& element) { return item == element; });
    }
    // Without the last element equal to item; an unchanged copy when none is.
    template <class T>
    static std::vector<T> ArrayRemoveSingle(const std::vector<T>& target, const T& item) {
        for (size_t i = target.size(); i-- > 0;)
            if (item == target[i]) return ArrayRemoveAt(target, static_cast<int>(i));
        return target;
    }
    template <class T>
    static const T& GetLatest(const std::vector<T>& array) {
        if (array.empty()) detail::ThrowIndex(-1, 0);
        return array.back();
    }
    // The one array row that writes into its argument.
    template <class T>
    static const T& SetLatest(std::vector<T>& array, const T& item) {
        if (array.empty()) detail::ThrowIndex(-1, 0);
        array.back() = item;
        return item;
    }
    // One integer draw in [0, count).
    template <class T>
    static const T& GetRandom(const std::vector<T>& list) {
        int index = engine::Random::Range(0, static_cast<int>(list.size()));
        detail::CheckIndex(list, index);
        return list[static_cast<size_t>(index)];
    }

    // ---- lists: changed in place ----

    // Not a uniform shuffle: iteration swaps of two drawn indices (a, then b).
    template <class T>
    static void RandomizeListOrder(std::vector<T>& list, int iteration) {
        int count = static_cast<int>(list.size());
        for (int i = 0; i < iteration; ++i) {
            int a = engine::Random::Range(0, count);
            int b = engine::Random::Range(0, count);
            detail::CheckIndex(list, a);
            detail::CheckIndex(list, b);
            std::swap(list[static_cast<size_t>(a)], list[static_cast<size_t>(b)]);
        }
    }
    template <class T>
    static const T& Latest(const std::vector<T>& list) {
        return GetLatest(list);
    }
    template <class T>
    static void RemoveLatest(std::vector<T>& list) {
        if (list.empty()) detail::ThrowIndex(-1, 0);
        list.pop_back();
    }
    template <std::ranges::sized_range C>
    static int LastIndex(const C& collection) {
        return static_cast<int>(std::ranges::size(collection)) - 1;
    }
    // count default elements in front, so everything moves count places back.
    template <class T>
    static void Move(std::vector<T>& list, int count) {
        if (count < 0) throw engine::ArgumentOutOfRangeError("count must not be negative");
        list.insert(list.begin(), static_cast<size_t>(count), T{});
    }

    // The walks below step back after each removal so that the element that
    // moved into the gap is looked at next; the count is read on every pass.
    template <class T, class Predicate>
    static std::vector<T>& RemoveIf(std::vector<T>& list, Predicate predicate) {
        for (int i = 0; i < static_cast<int>(list.size()); ++i) {
            if (!predicate(list[static_cast<size_t>(i)])) continue;
            list.erase(list.begin() + i);
            --i;
        }
        return list;
    }
    template <class T>
    static void RemoveIfAndDo(std::vector<T>& list, const std::function<bool(const T&)>& condition,
                              const std::function<void(T)>& action) {
        for (int i = 0; i < static_cast<int>(list.size()); ++i) {
            T item = list[static_cast<size_t>(i)];
            if (!condition(item)) continue;
            if (action) action(item);
            list.erase(list.begin() + i);
            --i;
        }
    }
    // The action must not remove elements itself.
    template <class T>
    static void DoAndRemove(std::vector<T>& list, const std::function<void(T)>& action) {
        while (!list.empty()) {
            action(list.front());
            list.erase(list.begin());
        }
    }
    template <class T>
    static void DoAndRemoveIf(std::vector<T>& list, const std::function<void(T)>& doAction,
                              const std::function<void(T)>& removeAction,
                              const std::function<bool(const T&)>& removeCondition) {
        for (int i = 0; i < static_cast<int>(list.size()); ++i) {
            doAction(list[static_cast<size_t>(i)]);
            // Read again: doAction may have replaced it.
            T item = list[static_cast<size_t>(i)];
            if (!removeCondition(item)) continue;
            removeAction(item);
            list.erase(list.begin() + i);
            --i;
        }
    }
    // The action is expected to remove the element; the walk steps back only
    // when the list did shrink, so an action that removes nothing cannot
    // loop forever.
    template <class T>
    static std::vector<T>& IterateRemovalDo(std::vector<T>& list, const std::function<bool(const T&)>& predicate,
                                            const std::function<void(T)>& action) {
        for (int i = 0; i < static_cast<int>(list.size()); ++i) {
            T item = list[static_cast<size_t>(i)];
            if (!predicate(item)) continue;
            size_t before = list.size();
            if (action) action(item);
            if (list.size() < before) --i;
        }
        return list;
    }

    // The callback may change the index; the loop goes on from it plus one.
    template <class T>
    static void DoFor(const std::vector<T>& list, const ForAction<T>& action) {
        for (int i = 0; i < static_cast<int>(list.size()); ++i) action(list[static_cast<size_t>(i)], i);
    }
    template <class Action>
        requires std::invocable<Action&, int>
    static void DoFor(int count, Action action) {
        for (int i = 0; i < count; ++i) action(i);
    }
    template <class T>
    static std::vector<T>& DoForeach(std::vector<T>& list, const std::function<void(T)>& action) {
        if (action)
            for (size_t i = 0; i < list.size(); ++i) action(list[i]);
        return list;
    }
    template <std::ranges::input_range C>
    static void DoForeach(const C& collection, const std::function<void(std::ranges::range_value_t<C>)>& action) {
        if (!action) return;
        for (auto&& element : collection) action(element);
    }
    template <std::ranges::input_range C, class Predicate>
    static void DoForeachIf(const C& collection, const std::function<void(std::ranges::range_value_t<C>)>& action,
                            Predicate predicate) {
        for (auto&& element : collection)
            if (predicate(element) && action) action(element);
    }
    // Walks dependList once, cycling through loopList beside it.
    template <class L, class D, class Action>
    static void DoDependentLoopAction(const std::vector<L>& loopList, const std::vector<D>& dependList,
                                      Action loopAction) {
        int loopCount = static_cast<int>(loopList.size());
        int dependCount = static_cast<int>(dependList.size());
        int m = loopCount < dependCount ? loopCount : dependCount;
        for (int j = 0; j < dependCount; ++j) {
            int i = m == 0 ? j : j % m;
            detail::CheckIndex(loopList, i);
            loopAction(loopList[static_cast<size_t>(i)], dependList[static_cast<size_t>(j)], i, j, loopList,
                       dependList);
        }
    }

    // Adds the object's T when it has a live one.
    template <class T>
    static bool TryGetAndAdd(std::vector<T*>& collection, const engine::SceneObject& sceneObject) {
        T* found = sceneObject.GetComponent<T>();
        if (found == nullptr) return false;
        collection.push_back(found);
        return true;
    }
    template <class T>
    static bool TryGetAndAdd(std::vector<T*>& collection, const engine::Component& component) {
        return TryGetAndAdd(collection, *component.sceneObject());
    }

    // Every element in a box of its own, by index (array) or in enumeration
    // order (list); value elements are copied in, engine objects held weakly.
    template <class T>
    static std::vector<engine::Boxed> GetBoxedArray(const std::vector<T>& list) {
        return GetBoxedList(list);
    }
    template <std::ranges::input_range C>
    static std::vector<engine::Boxed> GetBoxedList(const C& list) {
        std::vector<engine::Boxed> boxed;
        if constexpr (std::ranges::sized_range<C>) boxed.reserve(std::ranges::size(list));
        for (auto&& element : list) boxed.push_back(engine::Boxed::Of(element));
        return boxed;
    }
    // The same for a collection known only by its run-time type: a list,
    // array or set (a dictionary raises the view's NotSupportedError).
    static std::vector<engine::Boxed> GetBoxedArray(const engine::CollectionView& list) {
        return GetBoxedList(list);
    }
    static std::vector<engine::Boxed> GetBoxedList(const engine::CollectionView& list) {
        std::vector<engine::Boxed> boxed;
        boxed.reserve(list.Count());
        for (size_t i = 0; i < list.Count(); ++i) boxed.push_back(list.Get(i));
        return boxed;
    }

    // ---- sets and collections ----

    template <class S, class T>
    static bool NotContains(const S& set, const T& item) {
        return !detail::SetContains(set, item);
    }
    template <class S, class T>
    static bool TryAdd(S& set, const T& item) {
        return detail::SetInsert(set, item);
    }
    template <class S, class T>
    static bool TryRemove(S& set, const T& item) {
        return detail::SetErase(set, item);
    }
    template <class S, std::ranges::input_range C>
    static bool ContainsAny(const S& set, const C& itemCollection) {
        for (auto&& item : itemCollection)
            if (detail::SetContains(set, item)) return true;
        return false;
    }
    template <std::ranges::input_range C, class Condition>
    static bool ConditionExists(const C& collection, Condition condition) {
        for (auto&& element : collection)
            if (condition(element)) return true;
        return false;
    }
    template <std::ranges::input_range C, class Condition>
    static bool ConditionNotExists(const C& collection, Condition condition) {
        return !ConditionExists(collection, condition);
    }
    // element is reset to its default first, so a miss leaves it empty.
    template <std::ranges::input_range C, class Condition, class T>
    static bool TryFindFirstWith(const C& collection, Condition condition, T& element) {
        element = T{};
        for (auto&& candidate : collection) {
            if (!condition(candidate)) continue;
            element = candidate;
            return true;
        }
        return false;
    }
    // No match gives no list at all (nullopt), not an empty one.
    template <std::ranges::input_range C, class Condition>
    static std::optional<std::vector<std::ranges::range_value_t<C>>> FindAllWith(const C& collection,
                                                                                 Condition condition) {
        std::vector<std::ranges::range_value_t<C>> found;
        for (auto&& element : collection)
            if (condition(element)) found.push_back(element);
        if (found.empty()) return std::nullopt;
        return found;
    }
    template <std::ranges::input_range C>
    static engine::OrderedSet<std::ranges::range_value_t<C>> CreateSet(const C& collection) {
        engine::OrderedSet<std::ranges::range_value_t<C>> set;
        for (auto&& element : collection) set.Insert(element);
        return set;
    }
    template <std::ranges::input_range S>
    static std::vector<std::ranges::range_value_t<S>> CreateList(const S& set) {
        return {std::ranges::begin(set), std::ranges::end(set)};
    }
    template <std::ranges::input_range S>
    static std::vector<std::ranges::range_value_t<S>> CreateArray(const S& set) {
        return CreateList(set);
    }
    template <std::ranges::input_range C, class Converter>
    static auto GetCollectionAs(const C& collection, Converter converter) {
        using R = std::decay_t<std::invoke_result_t<Converter&, std::ranges::range_reference_t<const C>>>;
        std::vector<R> result;
        for (auto&& element : collection) result.push_back(converter(element));
        return result;
    }
    // Each element as a TTo*, or null where it is not one.
    template <class TFrom, class TTo, std::ranges::input_range C>
    static std::vector<TTo*> CastToArray(const C& collection) {
        std::vector<TTo*> result;
        for (TFrom* element : collection) result.push_back(detail::TryConvert<TTo*>(element).value_or(nullptr));
        return result;
    }
    template <class TFrom, class TTo, std::ranges::input_range C>
    static std::vector<TTo*> CastToCollection(const C& collection) {
        return CastToArray<TFrom, TTo>(collection);
    }
    // Only the elements that are a TTo; others and nulls are left out.
    template <class TFrom, class TTo>
    static std::vector<TTo*> ToListLower(const std::vector<TFrom*>& from) {
        std::vector<TTo*> result;
        for (TFrom* element : from)
            if (TTo* cast = detail::TryConvert<TTo*>(element).value_or(nullptr)) result.push_back(cast);
        return result;
    }
    // Every element as a TUpper*; null stays null, any other element raises
    // InvalidCastError.
    template <class TLower, class TUpper>
    static std::vector<TUpper*> ToListUpper(const std::vector<TLower*>& from) {
        std::vector<TUpper*> result;
        result.reserve(from.size());
        for (TLower* element : from) result.push_back(detail::ConvertOrThrow<TUpper*>(element));
        return result;
    }
    // Keys and values converted in key order; a wrong type raises
    // InvalidCastError and nothing is returned.
    template <class TKeyIn, class TValueIn, class TKeyOut, class TValueOut>
    static engine::OrderedMap<TKeyOut, TValueOut> GetDictionaryAs(
        const engine::OrderedMap<TKeyIn, TValueIn>& dictionary) {
        engine::OrderedMap<TKeyOut, TValueOut> result;
        for (const auto& [key, value] : dictionary)
            result.Insert(detail::ConvertOrThrow<TKeyOut>(key), detail::ConvertOrThrow<TValueOut>(value));
        return result;
    }
};

} // namespace kestrun
