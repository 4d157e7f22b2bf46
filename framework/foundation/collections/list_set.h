#pragma once
// An authored list with a set view built on first use, for membership tests
// over tag lists and the like. No events. The list may hold an element
// twice; the view holds it once, and Remove takes it out of the view even
// when a copy stays in the list. Prepare() resynchronises the view after the
// list was changed directly.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/ordered_set.h"
#include "engine/core/type_builder.h"
#include "framework/foundation/base/generic_type_name.h"

namespace kestrun {

template <class T>
class ListSet {
public:
    ListSet() = default;
    ListSet(const ListSet& other) : _list(other._list) {}
    ListSet& operator=(const ListSet& other) {
        if (this != &other) {
            _list = other._list;
            _set.Clear();
            _created = false;
        }
        return *this;
    }
    virtual ~ListSet() = default;

    std::vector<T>& List() { return _list; }
    const std::vector<T>& List() const { return _list; }

    const engine::OrderedSet<T>& Set() {
        if (!_created) Prepare();
        return _set;
    }

    void Prepare() {
        _set.Clear();
        for (const T& element : _list) _set.Insert(element);
        _created = true;
    }

    void Add(const T& element) {
        _list.push_back(element);
        MutableSet().Insert(element);
    }
    void Remove(const T& element) {
        auto found = std::find(_list.begin(), _list.end(), element);
        if (found != _list.end()) _list.erase(found);
        MutableSet().Erase(element);
    }
    bool Contains(const T& element) { return Set().Contains(element); }
    void Clear() {
        _list.clear();
        MutableSet().Clear();
    }

    static void Describe(engine::TypeBuilder<ListSet>& t) {
        t.info().fullName = GenericFullName<T>("ListSet");
        t.template Field<&ListSet::_list>("_list", engine::FieldAccess::Private);
    }

private:
    engine::OrderedSet<T>& MutableSet() {
        Set();
        return _set;
    }

    std::vector<T> _list;
    engine::OrderedSet<T> _set;
    bool _created = false;
};

// The same list under the name other content refers to.
template <class T>
class ListIndexed : public ListSet<T> {
public:
    static void Describe(engine::TypeBuilder<ListIndexed>& t) {
        t.info().fullName = GenericFullName<T>("ListIndexed");
        t.template Base<ListSet<T>>();
    }
};

// Authored tag lists.
class StringListSet : public ListSet<std::string> {
public:
    static void Describe(engine::TypeBuilder<StringListSet>& t) { t.Base<ListSet<std::string>>(); }
};

} // namespace kestrun
