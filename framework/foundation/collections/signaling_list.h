#pragma once
// A list that announces its changes, seen through an abstract element type
// while storing authored items of a concrete one:
//
//   SignalingList<IMainBehaviour*, MainBehaviour*> targets(/*unique*/ true);
//   targets.onAdd.Subscribe(...);     // (list, item), then onChange(list)
//   targets.InitializeIfNot();        // copies the authored items once
//   targets.Add(main);
//
// A unique list refuses duplicates and answers Contains from its set. In a
// list that allows duplicates the set only follows the mutations, so
// Contains searches the list instead. Events fire after the change.
//
// Copies carry the authored part only (items and the uniqueness rule), as a
// stored and reloaded list would: live contents and subscribers stay behind.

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

template <class TAbstract, class TConcrete = TAbstract>
class SignalingList {
public:
    using value_type = TAbstract;
    using const_iterator = typename std::vector<TAbstract>::const_iterator;

    MulticastAction<SignalingList*, TAbstract> onAdd;
    MulticastAction<SignalingList*, TAbstract> onRemove;
    MulticastAction<SignalingList*> onChange;
    MulticastAction<SignalingList*, int, TAbstract, TAbstract> onSetIndex;

    SignalingList() = default;
    explicit SignalingList(bool unique) : unique_(unique) {}
    SignalingList(const SignalingList& other) : concreteList_(other.concreteList_), unique_(other.unique_) {}
    SignalingList& operator=(const SignalingList& other) {
        if (this != &other) {
            concreteList_ = other.concreteList_;
            unique_ = other.unique_;
        }
        return *this;
    }

    bool IsUnique() const { return unique_; }
    const engine::OrderedSet<TAbstract>& Set() const { return set_; }
    bool IsInitialized() const { return isInitialized_; }
    // The authored items, as content and copies fill them.
    std::vector<TConcrete>& ConcreteList() { return concreteList_; }

    void InitializeIfNot() {
        if (isInitialized_) return;
        for (const TConcrete& concrete : concreteList_) {
            TAbstract item = static_cast<TAbstract>(concrete);
            if (!set_.Insert(item) && unique_) continue;
            list_.push_back(std::move(item));
        }
        isInitialized_ = true;
    }

    void Add(const TAbstract& item) {
        if (!TakeIntoSet(item)) return;
        list_.push_back(item);
        onAdd.Invoke(this, item);
        onChange.Invoke(this);
    }

    void Insert(int index, const TAbstract& item) {
        if (index < 0 || static_cast<size_t>(index) > list_.size()) detail::ThrowIndex(index, list_.size());
        if (!TakeIntoSet(item)) return;
        list_.insert(list_.begin() + index, item);
        onAdd.Invoke(this, item);
        onChange.Invoke(this);
    }

    bool Remove(const TAbstract& item) {
        if (!set_.Erase(item) && unique_) return false;
        auto found = std::find(list_.begin(), list_.end(), item);
        if (found == list_.end()) return false;
        list_.erase(found);
        onRemove.Invoke(this, item);
        onChange.Invoke(this);
        return true;
    }

    void RemoveAt(int index) {
        detail::CheckIndex(list_, index);
        TAbstract old = list_[static_cast<size_t>(index)];
        if (!set_.Erase(old) && unique_) return;
        list_.erase(list_.begin() + index);
        onRemove.Invoke(this, old);
        onChange.Invoke(this);
    }

    // The indexer's set form.
    void Set(int index, const TAbstract& value) {
        detail::CheckIndex(list_, index);
        TAbstract old = list_[static_cast<size_t>(index)];
        if (!set_.Contains(value)) {
            set_.Erase(old);
            set_.Insert(value);
        } else if (unique_) {
            return;
        }
        list_[static_cast<size_t>(index)] = value;
        onSetIndex.Invoke(this, index, old, value);
        onChange.Invoke(this);
    }

    void Clear() {
        set_.Clear();
        list_.clear();
        onChange.Invoke(this);
    }

    bool Contains(const TAbstract& item) const {
        if (unique_) return set_.Contains(item);
        return std::find(list_.begin(), list_.end(), item) != list_.end();
    }

    const TAbstract& operator[](int index) const {
        detail::CheckIndex(list_, index);
        return list_[static_cast<size_t>(index)];
    }
    int IndexOf(const TAbstract& item) const {
        auto found = std::find(list_.begin(), list_.end(), item);
        return found == list_.end() ? -1 : static_cast<int>(found - list_.begin());
    }
    int Count() const { return static_cast<int>(list_.size()); }
    bool IsReadOnly() const { return false; }
    void CopyTo(std::vector<TAbstract>& array, int arrayIndex) const {
        if (arrayIndex < 0 || static_cast<size_t>(arrayIndex) + list_.size() > array.size())
            detail::ThrowIndex(arrayIndex, array.size());
        std::copy(list_.begin(), list_.end(), array.begin() + arrayIndex);
    }
    const_iterator begin() const { return list_.begin(); }
    const_iterator end() const { return list_.end(); }

    static void Describe(engine::TypeBuilder<SignalingList>& t) {
        t.info().fullName = GenericFullName<TAbstract, TConcrete>("SignalingList");
        t.template Field<&SignalingList::concreteList_>("_concreteList", engine::FieldAccess::Private)
            .template Field<&SignalingList::unique_>("_unique", engine::FieldAccess::Private);
    }

private:
    // False when a unique list already holds item.
    bool TakeIntoSet(const TAbstract& item) { return set_.Insert(item) || !unique_; }

    std::vector<TAbstract> list_;
    std::vector<TConcrete> concreteList_;
    bool unique_ = false;
    engine::OrderedSet<TAbstract> set_;
    bool isInitialized_ = false;
};

} // namespace kestrun
