#pragma once
// The interface every blackboard answers: a store from variable keys to the
// variables that hold the values. A variable keeps a reference to the
// blackboard that created it and never calls it; keys, fields, finders and
// the save files reach variables only through the operations below.
//
// Typed lookups are template wrappers over one type-erased core, so that a
// blackboard implements a single virtual per operation:
//
//   const auto& health = blackboard.Get(healthKey, false);  // IVariable<int>, or null
//   auto kept = blackboard.Get(healthKey, false);           // a copy keeps the variable
//
// A typed Get answers a reference to the shared pointer the serving
// blackboard keeps; it stays valid until that blackboard changes, so a
// caller that keeps the variable copies it.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/types/boxed.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/types/type_registry.h"
#include "framework/variables/core/variable.h"
#include "framework/variables/core/variable_fwd.h"
#include "framework/variables/keys/variable_key_provider.h"
#include "framework/variables/keys/variable_pseudo.h"

namespace kestrun {

// The kind of a blackboard.
enum class BBType : int32_t {
    Weave = 0,   // the visual-scripting package's graph blackboard
    Kestrun = 1, // every blackboard of the framework
};

// What a typed lookup needs of its value type T, as plain functions, so
// that the virtual core needs no template.
struct VariableValueKind {
    // The variable seen as IVariable<T> (its address), or null.
    void* (*castVariable)(IVariable<>* variable);
    // The key seen as IVariableKeyProvider<T> (its address), or null.
    const void* (*castKey)(const IVariableKeyProvider<>* key);
    // A new variable holding the default of T, made by the typed key.
    std::shared_ptr<IVariable<>> (*createDefault)(const void* typedKey);
    // A new std::shared_ptr<IVariable<T>> sharing variable, whose address
    // typedVariable is; the slot that keeps it frees it with destroyHolder.
    void* (*makeHolder)(const std::shared_ptr<IVariable<>>& variable, void* typedVariable);
    void (*destroyHolder)(void* holder);
    const engine::TypeInfo& (*valueType)();

    template <class T>
    static const VariableValueKind& Of();
};

namespace detail {

// The operations of VariableValueKind as named function templates: a
// lambda stored as a function pointer is two functions per value type in
// an unoptimised build, a named function one.
template <class T>
void* CastVariableTo(IVariable<>* variable) {
    return dynamic_cast<IVariable<T>*>(variable);
}
template <class T>
const void* CastKeyTo(const IVariableKeyProvider<>* key) {
    return dynamic_cast<const IVariableKeyProvider<T>*>(key);
}
template <class T>
std::shared_ptr<IVariable<>> CreateDefaultVariable(const void* typedKey) {
    return static_cast<const IVariableKeyProvider<T>*>(typedKey)->CreateVariable(T{});
}
template <class T>
void* MakeTypedHolder(const std::shared_ptr<IVariable<>>& variable, void* typedVariable) {
    return new std::shared_ptr<IVariable<T>>(variable, static_cast<IVariable<T>*>(typedVariable));
}
template <class T>
void DestroyTypedHolder(void* holder) {
    delete static_cast<std::shared_ptr<IVariable<T>>*>(holder);
}

template <class T>
inline const VariableValueKind kVariableValueKind = {
    &CastVariableTo<T>,     &CastKeyTo<T>,          &CreateDefaultVariable<T>,
    &MakeTypedHolder<T>,    &DestroyTypedHolder<T>, &engine::TypeOf<T>,
};

// What a typed lookup answers on a miss.
template <class T>
inline const std::shared_ptr<IVariable<T>> kNoVariable;

} // namespace detail

template <class T>
const VariableValueKind& VariableValueKind::Of() {
    return detail::kVariableValueKind<T>;
}

// A typed key as the core sees it: the key, the same key as
// IVariableKeyProvider<T>, and T.
struct TypedKey {
    const IVariableKeyProvider<>& key;
    const void* typedKey;
    const VariableValueKind& kind;

    template <class T>
    static TypedKey Of(const IVariableKeyProvider<T>& key) {
        return {key, &key, VariableValueKind::Of<T>()};
    }
};

class IVariableBlackboard {
public:
    using StringKeyMap = engine::OrderedMap<std::string, std::shared_ptr<IVariable<>>>;

    virtual ~IVariableBlackboard() = default;

    virtual BBType BlackboardType() const = 0;
    // A new variable of the key's value type, under the key and its id; a
    // key or id already present is not replaced.
    virtual void CreateAdd(const IVariableKeyProvider<>& key) = 0;
    // The same for a variable known by id and value type, under a pseudo
    // key made from the two; a null default keeps the type's default.
    virtual void CreateAdd(const std::string& id, const engine::TypeInfo& valueType,
                           const engine::Boxed& defaultValue) = 0;
    // Sets the boxed value of the id's variable, or creates it with value.
    virtual void SetValueOrCreateNewAndSet(const std::string& id, const engine::TypeInfo& valueType,
                                           const engine::Boxed& value) = 0;
    // A present key gets the given variable's value copied in; an absent key
    // becomes present with that value (the code-built blackboard files the
    // given object itself).
    virtual void SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key,
                                           const std::shared_ptr<IVariable<>>& variable) = 0;
    // Sets the boxed value of the key's variable, creating it when absent.
    virtual void SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key, const engine::Boxed& value) = 0;

    // The variable under key as a variable of T, from the own dictionary or
    // the first finder that finds it; with canBeAddedAtRuntime a miss makes
    // it with the default of T. A miss is logged and answers null; a
    // variable of another value type answers null without a log. By value:
    // a callback may change the map that holds the variable.
    template <class T>
    std::shared_ptr<IVariable<T>> Get(const IVariableKeyProvider<T>& key, bool canBeAddedAtRuntime) {
        return Typed<T>(FindTyped(TypedKey::Of(key), canBeAddedAtRuntime));
    }
    // The same by id text, for an id registered under a typed key of T; any
    // other key logs the type mismatch and answers null.
    template <class T>
    std::shared_ptr<IVariable<T>> Get(const std::string& id) {
        return Typed<T>(FindTyped(id, VariableValueKind::Of<T>()));
    }

    // The variable under key, untyped, from the own dictionary only. A miss
    // is logged and answers null.
    virtual std::shared_ptr<IVariable<>> GetBoxed(const IVariableKeyProvider<>& key) = 0;
    // The variable under the id text, or null.
    virtual std::shared_ptr<IVariable<>> GetBoxed(const std::string& id) = 0;
    // New containers of the own variables on every call, in key order.
    virtual StringKeyMap StringKeyDictionary() = 0;
    virtual std::vector<std::shared_ptr<IVariable<>>> Variables() = 0;
    virtual std::vector<VariablePseudo> VariablePseudos() = 0;
    // A display name for log texts.
    virtual std::string Name() const = 0;
    // The own dictionary holds the key (key assets by identity, pseudo keys
    // by value), or, with finders, one of the finders can find it.
    virtual bool HasKey(const IVariableKeyProvider<>& key, bool withFinders) = 0;
    virtual void SaveBlackboardToFile() = 0;
    virtual void LoadBlackboardFromFile() = 0;
    // Writes each own variable into target by set-or-create with the variable.
    virtual void OverrideBlackboard(IVariableBlackboard& target) = 0;
    virtual void Remove(const IVariableKeyProvider<>& key) = 0;
    // Puts this very variable object under key (shared, not copied): replaces
    // the variable under key, else under another key of the same id, else adds.
    virtual void ReplaceOrCreateAdd(const IVariableKeyProvider<>& key, std::shared_ptr<IVariable<>> variable) = 0;

    // The cores of the typed Get: the address of a kept
    // std::shared_ptr<IVariable<T>> for the key's T, or null.
    virtual const void* FindTyped(const TypedKey& key, bool canBeAddedAtRuntime) = 0;
    virtual const void* FindTyped(const std::string& id, const VariableValueKind& kind) = 0;

private:
    template <class T>
    static const std::shared_ptr<IVariable<T>>& Typed(const void* holder) {
        return holder == nullptr ? detail::kNoVariable<T> : *static_cast<const std::shared_ptr<IVariable<T>>*>(holder);
    }
};

} // namespace kestrun
