#pragma once
// Variable finders let one blackboard serve keys that live in another. A
// code-built blackboard asks its finder components, in list order, after a
// miss in its own dictionary (an asset blackboard its finder assets); the
// first that answers true serves the key. A finder hands out the serving
// blackboard's own variable object: it never creates a variable, copies a
// value or remembers what it found.
//
// A finder is initialized once, by the blackboard that lists it when that
// blackboard builds; one asked before that answers false.

#include <memory>

#include "engine/core/objects/component.h"
#include "engine/core/objects/data_asset.h"
#include "framework/variables/core/variable_blackboard.h"

namespace kestrun {

// The operations both finder bases share.
class IVariableFinder {
public:
    virtual ~IVariableFinder() = default;

    // Builds the finder's tables once.
    void InitializeIfNot() {
        if (isInitialized_) return;
        OnInitialize();
        isInitialized_ = true;
    }
    bool IsInitialized() const { return isInitialized_; }

    virtual void OnInitialize() {}
    // The core of FindVariable<T>: true when the finder serves key, with
    // variable the address of the serving blackboard's kept
    // std::shared_ptr<IVariable<T>> (null when that blackboard's typed Get
    // answered null).
    virtual bool FindTypedVariable(IVariableBlackboard& requesting, const TypedKey& key, const void*& variable) = 0;
    virtual bool CanFindVariable(IVariableBlackboard& requesting, const IVariableKeyProvider<>& key) = 0;

    template <class T>
    bool FindVariable(IVariableBlackboard& requesting, const IVariableKeyProvider<T>& key,
                      std::shared_ptr<IVariable<T>>& variable) {
        const void* found = nullptr;
        const bool served = FindTypedVariable(requesting, TypedKey::Of(key), found);
        variable = found == nullptr ? nullptr : *static_cast<const std::shared_ptr<IVariable<T>>*>(found);
        return served;
    }

private:
    bool isInitialized_ = false;
};

// The finder components of code-built scene blackboards.
class VariableFinder : public engine::Component, public IVariableFinder {
public:
    static void Describe(engine::TypeBuilder<VariableFinder>& t) { t.Base<engine::Component>(); }
};

// The finder assets of asset blackboards; one asset may serve several.
class SOVariableFinder : public engine::DataAsset, public IVariableFinder {
public:
    static void Describe(engine::TypeBuilder<SOVariableFinder>& t) { t.Base<engine::DataAsset>(); }
};

} // namespace kestrun
