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

#include "engine/core/ordered_set.h"
#include "engine/core/type_builder.h"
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
    explicit SignalingList(bool unique) : _unique(unique) {}
    SignalingList(const SignalingList& other) : _concreteList(other._concreteList), _unique(other._unique) {}
    SignalingList& operator=(const SignalingList& other) {
        if (this != &other) {
            _concreteList = other._concreteList;
            _unique = other._unique;
        }
        return *this;
    }

    bool IsUnique() const { return _unique; }
    const engine::OrderedSet<TAbstract>& Set() const { return _set; }
    bool IsInitialized() const { return _isInitialized; }
    // The authored items, as content and copies fill them.
    std::vector<TConcrete>& ConcreteList() { return _concreteList; }

    void InitializeIfNot() {
        if (_isInitialized) return;
        for (const TConcrete& concrete : _concreteList) {
            TAbstract item = static_cast<TAbstract>(concrete);
            if (!_set.Insert(item) && _unique) continue;
            _list.push_back(std::move(item));
        }
        _isInitialized = true;
    }

    void Add(const TAbstract& item) {
        if (!TakeIntoSet(item)) return;
        _list.push_back(item);
        onAdd.Invoke(this, item);
        onChange.Invoke(this);
    }

    void Insert(int index, const TAbstract& item) {
        if (index < 0 || static_cast<size_t>(index) > _list.size()) detail::ThrowIndex(index, _list.size());
        if (!TakeIntoSet(item)) return;
        _list.insert(_list.begin() + index, item);
        onAdd.Invoke(this, item);
        onChange.Invoke(this);
    }

    bool Remove(const TAbstract& item) {
        if (!_set.Erase(item) && _unique) return false;
        auto found = std::find(_list.begin(), _list.end(), item);
        if (found == _list.end()) return false;
        _list.erase(found);
        onRemove.Invoke(this, item);
        onChange.Invoke(this);
        return true;
    }

    void RemoveAt(int index) {
        detail::CheckIndex(_list, index);
        TAbstract old = _list[static_cast<size_t>(index)];
        if (!_set.Erase(old) && _unique) return;
        _list.erase(_list.begin() + index);
        onRemove.Invoke(this, old);
        onChange.Invoke(this);
    }

    // The indexer's set form.
    void Set(int index, const TAbstract& value) {
        detail::CheckIndex(_list, index);
        TAbstract old = _list[static_cast<size_t>(index)];
        if (!_set.Contains(value)) {
            _set.Erase(old);
            _set.Insert(value);
        } else if (_unique) {
            return;
        }
        _list[static_cast<size_t>(index)] = value;
        onSetIndex.Invoke(this, index, old, value);
        onChange.Invoke(this);
    }

    void Clear() {
        _set.Clear();
        _list.clear();
        onChange.Invoke(this);
    }

    bool Contains(const TAbstract& item) const {
        if (_unique) return _set.Contains(item);
        return std::find(_list.begin(), _list.end(), item) != _list.end();
    }

    const TAbstract& operator[](int index) const {
        detail::CheckIndex(_list, index);
        return _list[static_cast<size_t>(index)];
    }
    int IndexOf(const TAbstract& item) const {
        auto found = std::find(_list.begin(), _list.end(), item);
        return found == _list.end() ? -1 : static_cast<int>(found - _list.begin());
    }
    int Count() const { return static_cast<int>(_list.size()); }
    bool IsReadOnly() const { return false; }
    void CopyTo(std::vector<TAbstract>& array, int arrayIndex) const {
        if (arrayIndex < 0 || static_cast<size_t>(arrayIndex) + _list.size() > array.size())
            detail::ThrowIndex(arrayIndex, array.size());
        std::copy(_list.begin(), _list.end(), array.begin() + arrayIndex);
    }
    const_iterator begin() const { return _list.begin(); }
    const_iterator end() const { return _list.end(); }

    static void Describe(engine::TypeBuilder<SignalingList>& t) {
        t.info().fullName = GenericFullName<TAbstract, TConcrete>("SignalingList");
        t.template Field<&SignalingList::_concreteList>("_concreteList", engine::FieldAccess::Private)
            .template Field<&SignalingList::_unique>("_unique", engine::FieldAccess::Private);
    }

private:
    // False when a unique list already holds item.
    bool TakeIntoSet(const TAbstract& item) { return _set.Insert(item) || !_unique; }

    std::vector<TAbstract> _list;
    std::vector<TConcrete> _concreteList;
    bool _unique = false;
    engine::OrderedSet<TAbstract> _set;
    bool _isInitialized = false;
};

} // namespace kestrun
