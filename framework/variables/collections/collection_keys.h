#pragma once
// The key bases of collection variables. They bypass the variable factory:
// each creates its own variable class and, for lists and sets, writes a new
// empty collection into it before anyone can listen.
//
//   ListCustomVariableKey<T>           ListCustomVariable<T>   (scene objects:
//   ObjectListCustomVariableKey<T>       SceneObjectConcreteListVariable)
//   IListCustomVariableKey<T>          IListCustomVariable<T>  (scene objects:
//                                        SceneObjectListVariable)
//   ListHashSetCustomVariableKey<T>    ListHashSetCustomVariable<T>
//   SignalingListCustomVariableKey<A,C> SignalingListCustomVariable<A,C> (scene
//                                        objects: SceneObjectSignalingListVariable)
//   DictionaryCustomVariableKey<...>   DictionaryCustomVariable<...>, no dictionary yet
//
// CVKList is a data asset listing key assets.

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/types/boxed.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/base/generic_type_name.h"
#include "framework/variables/collections/list_variables.h"
#include "framework/variables/keys/typed_variable_key.h"

namespace kestrun {

template <class T = void>
class IListCustomVariableKey;

// What the blackboard overriders ask of a list key.
template <>
class IListCustomVariableKey<void> {
public:
    virtual ~IListCustomVariableKey() = default;
    virtual const engine::TypeInfo& ElementType() const = 0;
    // A new array list of the element type from authored objects, each
    // converted by the unboxing rules (InvalidCastError, NullReferenceError).
    virtual engine::Boxed GetTypedBoxedListFromObjectList(const std::vector<engine::Boxed>& list) const = 0;
};

class IObjectListCustomVariableKey : public virtual IListCustomVariableKey<> {
public:
    // A new array list; an object that is not of the element type is null.
    virtual engine::Boxed GetTypedBoxedList(const std::vector<engine::Ref<engine::Object>>& objects) const = 0;
};

class IDictionaryCustomVariableKey {
public:
    virtual ~IDictionaryCustomVariableKey() = default;
    virtual const engine::TypeInfo& KeyAbsType() const = 0;
    virtual const engine::TypeInfo& ValueAbsType() const = 0;
    virtual const engine::TypeInfo& KeyConType() const = 0;
    virtual const engine::TypeInfo& ValueConType() const = 0;
};

// A list key over a held collection of elements E.
template <class E, class Held>
class ListKeyBase : public CustomVariableKey<Held>, public virtual IListCustomVariableKey<> {
public:
    const engine::TypeInfo& ElementType() const override { return engine::TypeOf<E>(); }
    engine::Boxed GetTypedBoxedListFromObjectList(const std::vector<engine::Boxed>& list) const override {
        auto typed = std::make_shared<std::vector<E>>();
        typed->reserve(list.size());
        for (const engine::Boxed& element : list) typed->push_back(element.Unbox<E>());
        return engine::Boxed::Of(typed);
    }

protected:
    // The new variable V holding a new empty collection.
    template <class V>
    static std::shared_ptr<CustomVariable<Held>> WithEmptyCollection() {
        auto variable = std::make_shared<V>();
        variable->SetValue(std::make_shared<typename Held::element_type>());
        return variable;
    }
    // SceneV for scene-object elements, else PlainV, with an empty collection.
    template <class SceneV, class PlainV>
    static std::shared_ptr<CustomVariable<Held>> ByElementType() {
        if constexpr (std::is_same_v<E, SceneObjectRef>) return WithEmptyCollection<SceneV>();
        else return WithEmptyCollection<PlainV>();
    }

public:
    static void Describe(engine::TypeBuilder<ListKeyBase>& t) {
        t.template Base<CustomVariableKey<Held>>();
        t.info().fullName = GenericFullName<E, Held>("ListKeyBase");
    }
};

template <class T>
class ListCustomVariableKey : public ListKeyBase<T, ListOf<T>> {
public:
    std::shared_ptr<CustomVariable<ListOf<T>>> CreatePreconfiguredType() const override {
        return this->template ByElementType<SceneObjectConcreteListVariable, ListCustomVariable<T>>();
    }

    static void Describe(engine::TypeBuilder<ListCustomVariableKey>& t) {
        t.template Base<ListKeyBase<T, ListOf<T>>>();
        t.info().fullName = GenericFullName<T>("ListCustomVariableKey");
    }
};

template <class T>
class ObjectListCustomVariableKey : public ListCustomVariableKey<T>, public IObjectListCustomVariableKey {
public:
    engine::Boxed GetTypedBoxedList(const std::vector<engine::Ref<engine::Object>>& objects) const override {
        return engine::Boxed::Of(std::make_shared<std::vector<T>>(ConvertToTypedList<T>(objects)));
    }

    static void Describe(engine::TypeBuilder<ObjectListCustomVariableKey>& t) {
        t.template Base<ListCustomVariableKey<T>>();
        t.info().fullName = GenericFullName<T>("ObjectListCustomVariableKey");
    }
};

template <class T>
class IListCustomVariableKey : public ListKeyBase<T, ListOf<T>> {
public:
    std::shared_ptr<CustomVariable<ListOf<T>>> CreatePreconfiguredType() const override {
        return this->template ByElementType<SceneObjectListVariable, IListCustomVariable<T>>();
    }

    static void Describe(engine::TypeBuilder<IListCustomVariableKey>& t) {
        t.template Base<ListKeyBase<T, ListOf<T>>>();
        t.info().fullName = GenericFullName<T>("IListCustomVariableKey");
    }
};

template <class T>
class ListHashSetCustomVariableKey : public ListKeyBase<T, std::shared_ptr<ListHashSet<T>>> {
public:
    std::shared_ptr<CustomVariable<std::shared_ptr<ListHashSet<T>>>> CreatePreconfiguredType() const override {
        return this->template WithEmptyCollection<ListHashSetCustomVariable<T>>();
    }

    static void Describe(engine::TypeBuilder<ListHashSetCustomVariableKey>& t) {
        t.template Base<ListKeyBase<T, std::shared_ptr<ListHashSet<T>>>>();
        t.info().fullName = GenericFullName<T>("ListHashSetCustomVariableKey");
    }
};

template <class TAbstract, class TConcrete>
class SignalingListCustomVariableKey
    : public ListKeyBase<TAbstract, std::shared_ptr<SignalingList<TAbstract, TConcrete>>> {
    using Held = std::shared_ptr<SignalingList<TAbstract, TConcrete>>;

public:
    std::shared_ptr<CustomVariable<Held>> CreatePreconfiguredType() const override {
        // The abstract element type decides.
        return this->template ByElementType<SceneObjectSignalingListVariable,
                                            SignalingListCustomVariable<TAbstract, TConcrete>>();
    }

    static void Describe(engine::TypeBuilder<SignalingListCustomVariableKey>& t) {
        t.template Base<ListKeyBase<TAbstract, Held>>();
        t.info().fullName = GenericFullName<TAbstract, TConcrete>("SignalingListCustomVariableKey");
    }
};

template <class TKeyAbs, class TValueAbs, class TKeyCon, class TValueCon>
class DictionaryCustomVariableKey
    : public CustomVariableKey<std::shared_ptr<SignalingDictionary<TKeyAbs, TValueAbs, TKeyCon, TValueCon>>>,
      public IDictionaryCustomVariableKey {
    using Held = std::shared_ptr<SignalingDictionary<TKeyAbs, TValueAbs, TKeyCon, TValueCon>>;

public:
    const engine::TypeInfo& KeyAbsType() const override { return engine::TypeOf<TKeyAbs>(); }
    const engine::TypeInfo& ValueAbsType() const override { return engine::TypeOf<TValueAbs>(); }
    const engine::TypeInfo& KeyConType() const override { return engine::TypeOf<TKeyCon>(); }
    const engine::TypeInfo& ValueConType() const override { return engine::TypeOf<TValueCon>(); }

    // No dictionary until its creator writes one.
    std::shared_ptr<CustomVariable<Held>> CreatePreconfiguredType() const override {
        return std::make_shared<DictionaryCustomVariable<TKeyAbs, TValueAbs, TKeyCon, TValueCon>>();
    }

    static void Describe(engine::TypeBuilder<DictionaryCustomVariableKey>& t) {
        t.template Base<CustomVariableKey<Held>>();
        t.info().fullName = GenericFullName<TKeyAbs, TValueAbs, TKeyCon, TValueCon>("DictionaryCustomVariableKey");
    }
};

// A data asset listing key assets, read by the global variable finders.
class CVKList : public engine::DataAsset {
public:
    using KeyRef = engine::Ref<CustomVariableKey<>>;

    std::vector<KeyRef>& Keys() { return keys_; }
    // Drops repeated keys (the same asset), keeping first occurrences in order.
    void MakeUnique();

    static void Describe(engine::TypeBuilder<CVKList>& t) {
        t.Base<engine::DataAsset>().Field<&CVKList::keys_>("_keys", engine::FieldAccess::Private);
    }

private:
    std::vector<KeyRef> keys_;
};

} // namespace kestrun
