/*
 * Keeps its elements in one vector and tells subscribers of additions, removals and clears. The
 * three events are public fields of the interface, so code that holds only an ICallbackedList<T>
 * can both change the list and subscribe. The vector is changed first and the event raised after,
 * so a callback that reads the list already sees the new contents. Index checks come before the
 * change, so a refused index leaves the list as it was and calls nobody.
 */
#pragma once
// A plain list that calls back when elements come and go, for graph nodes
// that react to list events through ICallbackedList<T>. Replacing an element
// by index calls nothing; Clear calls onGroupCleared even on an empty list.

#include <algorithm>
#include <vector>

#include "engine/core/types/type_builder.h"
#include "framework/foundation/collections/k_list_extension.h"
#include "framework/foundation/base/generic_type_name.h"
#include "framework/foundation/events/multicast_action.h"

namespace kestrun {

template <class T>
class ICallbackedList {
public:
    MulticastAction<T> onGroupElementAdded;
    MulticastAction<T> onGroupElementRemoved;
    MulticastAction<> onGroupCleared;

    virtual ~ICallbackedList() = default;

    virtual void Add(const T& item) = 0;
    virtual void Insert(int index, const T& item) = 0;
    virtual bool Remove(const T& item) = 0;
    virtual void RemoveAt(int index) = 0;
    virtual void Clear() = 0;
    virtual const T& Get(int index) const = 0;
    virtual void Set(int index, const T& item) = 0;
    virtual int IndexOf(const T& item) const = 0;
    virtual bool Contains(const T& item) const = 0;
    virtual int Count() const = 0;
    virtual bool IsReadOnly() const { return false; }
    virtual void CopyTo(std::vector<T>& array, int arrayIndex) const = 0;
};

template <class T>
class CallbackedList final : public ICallbackedList<T> {
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    CallbackedList() = default;
    // Copies carry the items, never the subscribers.
    CallbackedList(const CallbackedList& other) : list_(other.list_) {}
    // Only the items are taken over: this list keeps its own subscribers, and none of them is told
    // that the contents changed.
    CallbackedList& operator=(const CallbackedList& other) {
        list_ = other.list_;
        return *this;
    }

    void Add(const T& item) override {
        list_.push_back(item);
        this->onGroupElementAdded.Invoke(item);
    }
    // An index equal to the size is allowed and appends: with 3 elements, 3 is valid and 4 raises
    // the index error.
    void Insert(int index, const T& item) override {
        if (index < 0 || static_cast<size_t>(index) > list_.size()) detail::ThrowIndex(index, list_.size());
        list_.insert(list_.begin() + index, item);
        this->onGroupElementAdded.Invoke(item);
    }
    // Takes out the first equal element only; with no match it returns false and raises no event.
    bool Remove(const T& item) override {
        auto found = std::find(list_.begin(), list_.end(), item);
        if (found == list_.end()) return false;
        list_.erase(found);
        this->onGroupElementRemoved.Invoke(item);
        return true;
    }
    void RemoveAt(int index) override {
        detail::CheckIndex(list_, index);
        // Copied before the erase, which destroys or overwrites the element in this slot; the
        // callback still needs the value.
        T item = list_[static_cast<size_t>(index)];
        list_.erase(list_.begin() + index);
        this->onGroupElementRemoved.Invoke(item);
    }
    void Clear() override {
        list_.clear();
        this->onGroupCleared.Invoke();
    }
    const T& Get(int index) const override {
        detail::CheckIndex(list_, index);
        return list_[static_cast<size_t>(index)];
    }
    // Unlike Insert, an index equal to the size is refused, so this cannot grow the list.
    void Set(int index, const T& item) override {
        detail::CheckIndex(list_, index);
        list_[static_cast<size_t>(index)] = item;
    }
    int IndexOf(const T& item) const override {
        auto found = std::find(list_.begin(), list_.end(), item);
        return found == list_.end() ? -1 : static_cast<int>(found - list_.begin());
    }
    bool Contains(const T& item) const override { return std::find(list_.begin(), list_.end(), item) != list_.end(); }
    int Count() const override { return static_cast<int>(list_.size()); }
    void CopyTo(std::vector<T>& array, int arrayIndex) const override {
        // The target must already be large enough: 3 elements copied to index 2 need an array of
        // at least 5. Otherwise the error comes before anything is written.
        if (arrayIndex < 0 || static_cast<size_t>(arrayIndex) + list_.size() > array.size())
            detail::ThrowIndex(arrayIndex, array.size());
        std::copy(list_.begin(), list_.end(), array.begin() + arrayIndex);
    }
    const_iterator begin() const { return list_.begin(); }
    const_iterator end() const { return list_.end(); }

    static void Describe(engine::TypeBuilder<CallbackedList>& t) {
        t.info().fullName = GenericFullName<T>("CallbackedList");
        t.template Field<&CallbackedList::list_>("_list", engine::FieldAccess::Private);
    }

private:
    std::vector<T> list_;
};

} // namespace kestrun
