#pragma once
// Copies of data assets, one registry per original: a user retrieves its
// own copy and returns it when done; the oldest idle copy is reused first.
//
//   auto* mine = soPool->Retrieve(stateAsset);   // registers stateAsset on first use
//   soPool->Return(mine);
//
// A copy returned while it is not handed out is refused with an error, so a
// copy is never handed to two users.

#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/pools/poolable_scriptable_object.h"

namespace kestrun {

template <class T>
struct PoolRegistry {
    std::vector<T> ActiveObjects;
    std::vector<T> InActiveObjects;
};

class IScriptableObjectPool {
public:
    virtual ~IScriptableObjectPool() = default;
    virtual bool ContainsRegistry(IPoolableScriptableObject* original) const = 0;
    virtual void Register(IPoolableScriptableObject* original, int initialCount) = 0;
    virtual IPoolableScriptableObject* Unregister(IPoolableScriptableObject* originalOrClone) = 0;
    virtual IPoolableScriptableObject* Retrieve(IPoolableScriptableObject* original) = 0;
    virtual void Return(IPoolableScriptableObject* clone) = 0;

    // Typed forms for the asset classes.
    template <class T>
    T* Retrieve(T* original) {
        return dynamic_cast<T*>(Retrieve(static_cast<IPoolableScriptableObject*>(original)));
    }
};

class GeneralScriptableObjectPool : public engine::Component, public IScriptableObjectPool {
public:
    using IScriptableObjectPool::Retrieve;

    bool ContainsRegistry(IPoolableScriptableObject* original) const override;
    void Register(IPoolableScriptableObject* original, int initialCount) override;
    IPoolableScriptableObject* Unregister(IPoolableScriptableObject* originalOrClone) override;
    IPoolableScriptableObject* Retrieve(IPoolableScriptableObject* original) override;
    void Return(IPoolableScriptableObject* clone) override;

    bool ContainsPoolFor(IPoolableScriptableObject* originalOrClone) const;
    void CloneAndInsert(IPoolableScriptableObject* original);
    const PoolRegistry<IPoolableScriptableObject*>* RegistryOf(IPoolableScriptableObject* original) const {
        return dictionary_.Find(original);
    }

    static void Describe(engine::TypeBuilder<GeneralScriptableObjectPool>& t) { t.Base<engine::Component>(); }

private:
    engine::OrderedMap<IPoolableScriptableObject*, PoolRegistry<IPoolableScriptableObject*>> dictionary_;
};

} // namespace kestrun
