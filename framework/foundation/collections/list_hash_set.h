#pragma once
// An ordered list that ignores duplicates, with a set beside it for
// constant-time membership. The list is what gets stored; the set is built
// from it on first use, so authored lists nobody queries cost nothing.
//
//   ListHashSet<GenericKey*> allowed;
//   allowed.onChanged.Subscribe(...);   // raised before onAdd / onRemove
//   allowed.AddItem(key);
//
// Each event fires only while its authored enable flag is on. Enumeration
// and Count follow the set; IndexOf and the indexer follow List. The set
// operations (UnionWith, ...) rebuild List in the set's order, silently.
//
// Insert refuses an element that is already present, as the add operations
// do, so that List never holds an element twice behind the set's back.
//
// Copies carry the authored part (List and the flags), never subscribers.

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/containers/ordered_set.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/collections/k_list_extension.h"
#include "framework/foundation/base/generic_type_name.h"
#include "framework/foundation/events/multicast_action.h"

namespace kestrun {

template <class T>
class ListHashSet;

template <class T>
struct ListHashSetAddArgs {
    ListHashSet<T>* Sender = nullptr;
    T Added{};
};
template <class T>
struct ListHashSetRemoveArgs {
    ListHashSet<T>* Sender = nullptr;
    T Removed{};
};
template <class T>
struct ListHashSetChangeArgs {
    ListHashSet<T>* Sender = nullptr;
};

template <class T>
class ListHashSet {
public:
    using value_type = T;
    using const_iterator = typename engine::OrderedSet<T>::const_iterator;

    std::vector<T> List;
    MulticastAction<ListHashSetAddArgs<T>> onAdd;
    MulticastAction<ListHashSetRemoveArgs<T>> onRemove;
    MulticastAction<ListHashSetChangeArgs<T>> onChanged;

    ListHashSet() = default;
    ListHashSet(bool enableAdd, bool enableRemove, bool enableChanged)
        : enableAddEvent_(enableAdd), enableRemoveEvent_(enableRemove), enableChangedEvent_(enableChanged) {}
    ListHashSet(const ListHashSet& other)
        : List(other.List),
          enableAddEvent_(other.enableAddEvent_),
          enableRemoveEvent_(other.enableRemoveEvent_),
          enableChangedEvent_(other.enableChangedEvent_) {}
    // A move is the same set in a new place (a container growing): it keeps
    // its subscribers, unlike a copy, which carries only the authored part.
    ListHashSet(ListHashSet&& other) noexcept = default;
    ListHashSet& operator=(ListHashSet&& other) noexcept = default;
    ListHashSet& operator=(const ListHashSet& other) {
        if (this == &other) return *this;
        List = other.List;
        enableAddEvent_ = other.enableAddEvent_;
        enableRemoveEvent_ = other.enableRemoveEvent_;
        enableChangedEvent_ = other.enableChangedEvent_;
        set_.Clear();
        isSetCreated_ = false;
        return *this;
    }

    void EnsureSet() {
        if (isSetCreated_) return;
        set_.Clear();
        for (const T& item : List) set_.Insert(item);
        isSetCreated_ = true;
    }

    // The collection form of Add.
    void AddItem(const T& item) { Add(item); }

    // The set form: false when item is already present.
    bool Add(const T& item) {
        EnsureSet();
        if (!set_.Insert(item)) return false;
        List.push_back(item);
        RaiseChanged();
        RaiseAdd(item);
        return true;
    }

    bool Remove(const T& item) {
        EnsureSet();
        if (!set_.Erase(item)) return false;
        auto found = std::find(List.begin(), List.end(), item);
        if (found != List.end()) List.erase(found);
        RaiseChanged();
        RaiseRemove(item);
        return true;
    }

    void RemoveAt(int index) {
        EnsureSet();
        detail::CheckIndex(List, index);
        T item = List[static_cast<size_t>(index)];
        List.erase(List.begin() + index);
        set_.Erase(item);
        RaiseChanged();
        RaiseRemove(item);
    }

    void Insert(int index, const T& item) {
        EnsureSet();
        if (index < 0 || static_cast<size_t>(index) > List.size()) detail::ThrowIndex(index, List.size());
        if (set_.Contains(item)) return;
        List.insert(List.begin() + index, item);
        set_.Insert(item);
        RaiseChanged();
    }

    // The indexer's set form. Listeners hear the swap before it happens.
    void Set(int index, const T& value) {
        EnsureSet();
        detail::CheckIndex(List, index);
        if (set_.Contains(value)) return;
        T old = List[static_cast<size_t>(index)];
        if ((enableAddEvent_ || enableRemoveEvent_) && !(old == value)) {
            RaiseRemove(old);
            RaiseAdd(value);
        }
        List[static_cast<size_t>(index)] = value;
        set_.Erase(old);
        set_.Insert(value);
        RaiseChanged();
    }

    void Clear() {
        EnsureSet();
        if (enableRemoveEvent_ && onRemove.HasSubscribers()) {
            std::vector<T> leaving = List;
            for (const T& item : leaving) RaiseRemove(item);
        }
        List.clear();
        set_.Clear();
        RaiseChanged();
    }

    template <class R>
    void UnionWith(const R& other) {
        EnsureSet();
        for (const auto& item : other) set_.Insert(item);
        RebuildList();
    }
    template <class R>
    void IntersectWith(const R& other) {
        EnsureSet();
        engine::OrderedSet<T> wanted = ToSet(other);
        engine::OrderedSet<T> kept;
        for (const T& item : set_)
            if (wanted.Contains(item)) kept.Insert(item);
        set_ = std::move(kept);
        RebuildList();
    }
    template <class R>
    void ExceptWith(const R& other) {
        EnsureSet();
        for (const auto& item : other) set_.Erase(item);
        RebuildList();
    }
    template <class R>
    void SymmetricExceptWith(const R& other) {
        EnsureSet();
        for (const T& item : ToSet(other))
            if (!set_.Erase(item)) set_.Insert(item);
        RebuildList();
    }

    template <class R>
    bool IsSubsetOf(const R& other) {
        EnsureSet();
        engine::OrderedSet<T> them = ToSet(other);
        return std::all_of(set_.begin(), set_.end(), [&](const T& item) { return them.Contains(item); });
    }
    template <class R>
    bool IsSupersetOf(const R& other) {
        EnsureSet();
        for (const auto& item : other)
            if (!set_.Contains(item)) return false;
        return true;
    }
    template <class R>
    bool IsProperSubsetOf(const R& other) {
        return IsSubsetOf(other) && ToSet(other).size() > set_.size();
    }
    template <class R>
    bool IsProperSupersetOf(const R& other) {
        return IsSupersetOf(other) && ToSet(other).size() < set_.size();
    }
    template <class R>
    bool Overlaps(const R& other) {
        EnsureSet();
        for (const auto& item : other)
            if (set_.Contains(item)) return true;
        return false;
    }
    template <class R>
    bool SetEquals(const R& other) {
        return IsSubsetOf(other) && IsSupersetOf(other);
    }
    template <class R>
    bool ContainsAny(const R& other) {
        return Overlaps(other);
    }
    template <class R>
    bool ContainsAll(const R& other) {
        return IsSupersetOf(other);
    }
    template <class R>
    bool ContainsNone(const R& other) {
        return !Overlaps(other);
    }

    bool Contains(const T& item) {
        EnsureSet();
        return set_.Contains(item);
    }
    int Count() {
        EnsureSet();
        return static_cast<int>(set_.size());
    }
    void CopyTo(std::vector<T>& array, int arrayIndex) {
        EnsureSet();
        if (arrayIndex < 0 || static_cast<size_t>(arrayIndex) + set_.size() > array.size())
            detail::ThrowIndex(arrayIndex, array.size());
        std::copy(set_.begin(), set_.end(), array.begin() + arrayIndex);
    }
    int IndexOf(const T& item) {
        EnsureSet();
        auto found = std::find(List.begin(), List.end(), item);
        return found == List.end() ? -1 : static_cast<int>(found - List.begin());
    }
    // The indexer's get form.
    const T& operator[](int index) {
        EnsureSet();
        detail::CheckIndex(List, index);
        return List[static_cast<size_t>(index)];
    }
    bool IsReadOnly() const { return false; }

    // Each member once, in the set's order.
    const_iterator begin() {
        EnsureSet();
        return set_.begin();
    }
    const_iterator end() {
        EnsureSet();
        return set_.end();
    }

    static void Describe(engine::TypeBuilder<ListHashSet>& t) {
        t.info().fullName = GenericFullName<T>("ListHashSet");
        t.template Field<&ListHashSet::enableAddEvent_>("_enableAddEvent", engine::FieldAccess::Private)
            .template Field<&ListHashSet::enableRemoveEvent_>("_enableRemoveEvent", engine::FieldAccess::Private)
            .template Field<&ListHashSet::enableChangedEvent_>("_enableChangedEvent", engine::FieldAccess::Private)
            .template Field<&ListHashSet::List>("List");
    }

private:
    template <class R>
    static engine::OrderedSet<T> ToSet(const R& items) {
        engine::OrderedSet<T> set;
        for (const auto& item : items) set.Insert(item);
        return set;
    }
    void RebuildList() { List.assign(set_.begin(), set_.end()); }

    void RaiseAdd(const T& item) {
        if (enableAddEvent_) onAdd.Invoke({this, item});
    }
    void RaiseRemove(const T& item) {
        if (enableRemoveEvent_) onRemove.Invoke({this, item});
    }
    void RaiseChanged() {
        if (enableChangedEvent_) onChanged.Invoke({this});
    }

    bool enableAddEvent_ = false;
    bool enableRemoveEvent_ = false;
    bool enableChangedEvent_ = false;
    engine::OrderedSet<T> set_;
    bool isSetCreated_ = false;
};

} // namespace kestrun
