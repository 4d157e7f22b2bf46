#pragma once
// Variables that hold one collection for their whole life and are changed
// in place through list operations:
//
//   auto targets = ListActorKey->CreateVariable();   // holds an empty list
//   targets->Add(actor);                             // the list changes,
//                                                    // the variable raises nothing
//
// List operations never raise the variable's value events, run its
// delegators, look at its lock or send equalization; listeners of the
// contents subscribe to the collection's own events. Only writing another
// collection object is a change (collections compare by identity). A
// variable whose collection is null ignores list operations.
//
// Boxed operations convert each element by the unboxing rules: a value
// element must be exactly T (null: NullReferenceError, another type:
// InvalidCastError); a reference element takes null or a T. A failure in a
// range keeps the elements handled before it.

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/types/boxed.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_registry.h"
#include "framework/foundation/collections/list_hash_set.h"
#include "framework/foundation/collections/signaling_dictionary.h"
#include "framework/foundation/collections/signaling_list.h"
#include "framework/variables/core/typed_variable.h"

namespace kestrun {

template <class T = void, class TList = void>
class IListVariable;

// The untyped list operations: an interface beside the variable's own
// (reach the variable with a dynamic_cast).
template <>
class IListVariable<void, void> {
public:
    virtual ~IListVariable() = default;

    virtual void AddBoxed(const engine::Boxed& value) = 0;
    virtual void AddRangeBoxed(const std::vector<engine::Boxed>& values) = 0;
    virtual void RemoveBoxed(const engine::Boxed& value) = 0;
    virtual void RemoveRangeBoxed(const std::vector<engine::Boxed>& values) = 0;
};

// The typed list operations of a variable holding a TList of T. (The value
// itself is reached through the variable's IVariable<TList>.)
template <class T, class TList>
class IListVariable : public IListVariable<> {
public:
    virtual void Add(const T& value) = 0;
    virtual void Remove(const T& value) = 0;
    virtual void AddRange(const std::vector<T>& values) = 0;
    virtual void RemoveRange(const std::vector<T>& values) = 0;
};

// Each collection's own add and remove.
namespace detail {
template <class T>
void CollectionAdd(std::vector<T>& list, const T& value) {
    list.push_back(value);
}
template <class T>
void CollectionRemove(std::vector<T>& list, const T& value) {
    auto found = std::find(list.begin(), list.end(), value);
    if (found != list.end()) list.erase(found);
}
template <class T>
void CollectionAdd(ListHashSet<T>& set, const T& value) {
    set.AddItem(value);
}
template <class T>
void CollectionRemove(ListHashSet<T>& set, const T& value) {
    set.Remove(value);
}
template <class A, class C>
void CollectionAdd(SignalingList<A, C>& list, const A& value) {
    list.Add(value);
}
template <class A, class C>
void CollectionRemove(SignalingList<A, C>& list, const A& value) {
    list.Remove(value);
}
} // namespace detail

// A variable of std::shared_ptr<Collection> with elements T.
template <class T, class Collection>
class CollectionVariable : public CustomVariable<std::shared_ptr<Collection>>,
                           public IListVariable<T, std::shared_ptr<Collection>> {
public:
    using Held = std::shared_ptr<Collection>;

    // Whether T is an engine object type; asked once, then remembered.
    bool IsEngineObject() {
        if (!isEngineObjectChecked_) {
            isEngineObject_ = engine::TypeOf<T>().Declared().isEngineObject;
            isEngineObjectChecked_ = true;
        }
        return isEngineObject_;
    }

    void Add(const T& value) override {
        if (Collection* collection = this->value_.get()) detail::CollectionAdd(*collection, value);
    }
    void Remove(const T& value) override {
        if (Collection* collection = this->value_.get()) detail::CollectionRemove(*collection, value);
    }
    void AddRange(const std::vector<T>& values) override {
        for (const T& value : values) Add(value);
    }
    void RemoveRange(const std::vector<T>& values) override {
        for (const T& value : values) Remove(value);
    }

    void AddBoxed(const engine::Boxed& value) override { Add(value.Unbox<T>()); }
    void AddRangeBoxed(const std::vector<engine::Boxed>& values) override {
        for (const engine::Boxed& value : values) AddBoxed(value);
    }
    void RemoveBoxed(const engine::Boxed& value) override { Remove(value.Unbox<T>()); }
    void RemoveRangeBoxed(const std::vector<engine::Boxed>& values) override {
        for (const engine::Boxed& value : values) RemoveBoxed(value);
    }

    // Another collection object is a change; the same one never is.
    bool EvaluateIsChanged(const Held& oldValue, const Held& newValue) const override {
        return oldValue.get() != newValue.get();
    }

private:
    bool isEngineObject_ = false;
    bool isEngineObjectChecked_ = false;
};

template <class T>
using ListOf = std::shared_ptr<std::vector<T>>;

// An array list; AddRange appends in one step.
template <class T>
class ListCustomVariable : public CollectionVariable<T, std::vector<T>> {
public:
    void AddRange(const std::vector<T>& values) override {
        if (auto* list = this->value_.get()) list->insert(list->end(), values.begin(), values.end());
    }
};

// A list used through the list interface (made as an array list).
template <class T>
class IListCustomVariable : public CollectionVariable<T, std::vector<T>> {};

template <class T>
class ListHashSetCustomVariable : public CollectionVariable<T, ListHashSet<T>> {};

template <class TAbstract, class TConcrete>
class SignalingListCustomVariable : public CollectionVariable<TAbstract, SignalingList<TAbstract, TConcrete>> {};

// One entry per object: the object when it is a T (a Ref<X>), else null.
template <class T>
std::vector<T> ConvertToTypedList(const std::vector<engine::Ref<engine::Object>>& objects) {
    using X = std::remove_pointer_t<decltype(std::declval<T>().get())>;
    std::vector<T> typed;
    typed.reserve(objects.size());
    for (const engine::Ref<engine::Object>& object : objects) typed.emplace_back(dynamic_cast<X*>(object.get()));
    return typed;
}

template <class T>
class ObjectIListVariable : public IListCustomVariable<T> {
public:
    const ListOf<T>& GetTypedObjectIList() const { return this->value_; }
    std::vector<T> ConvertToTypedList(const std::vector<engine::Ref<engine::Object>>& objects) const {
        return kestrun::ConvertToTypedList<T>(objects);
    }
};

template <class T>
class ObjectListVariable : public ListCustomVariable<T> {
public:
    std::vector<T> ConvertToTypedList(const std::vector<engine::Ref<engine::Object>>& objects) const {
        return kestrun::ConvertToTypedList<T>(objects);
    }
};

using SceneObjectRef = engine::Ref<engine::SceneObject>;

class SceneObjectListVariable : public ObjectIListVariable<SceneObjectRef> {};
class SceneObjectConcreteListVariable : public ObjectListVariable<SceneObjectRef> {};
class SceneObjectSignalingListVariable : public SignalingListCustomVariable<SceneObjectRef, SceneObjectRef> {};

template <class TKeyAbs, class TValueAbs, class TKeyCon, class TValueCon>
class DictionaryCustomVariable
    : public CustomVariable<std::shared_ptr<SignalingDictionary<TKeyAbs, TValueAbs, TKeyCon, TValueCon>>> {};

} // namespace kestrun
