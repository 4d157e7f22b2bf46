#pragma once
// An authored list with a set view built on first use, for membership tests
// over tag lists and the like. No events. The list may hold an element
// twice; the view holds it once, and Remove takes it out of the view even
// when a copy stays in the list. Prepare() resynchronises the view after the
// list was changed directly.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/containers/ordered_set.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/base/generic_type_name.h"

namespace kestrun {

template <class T>
class ListSet {
public:
    ListSet() = default;
    ListSet(const ListSet& other) : list_(other.list_) {}
    ListSet& operator=(const ListSet& other) {
        if (this != &other) {
            list_ = other.list_;
            set_.Clear();
            created_ = false;
        }
        return *this;
    }
    virtual ~ListSet() = default;

    std::vector<T>& List() { return list_; }
    const std::vector<T>& List() const { return list_; }

    const engine::OrderedSet<T>& Set() {
        if (!created_) Prepare();
        return set_;
    }

    void Prepare() {
        set_.Clear();
        for (const T& element : list_) set_.Insert(element);
        created_ = true;
    }

    void Add(const T& element) {
        list_.push_back(element);
        MutableSet().Insert(element);
    }
    void Remove(const T& element) {
        auto found = std::find(list_.begin(), list_.end(), element);
        if (found != list_.end()) list_.erase(found);
        MutableSet().Erase(element);
    }
    bool Contains(const T& element) { return Set().Contains(element); }
    void Clear() {
        list_.clear();
        MutableSet().Clear();
    }

    static void Describe(engine::TypeBuilder<ListSet>& t) {
        t.info().fullName = GenericFullName<T>("ListSet");
        t.template Field<&ListSet::list_>("_list", engine::FieldAccess::Private);
    }

private:
    engine::OrderedSet<T>& MutableSet() {
        Set();
        return set_;
    }

    std::vector<T> list_;
    engine::OrderedSet<T> set_;
    bool created_ = false;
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
