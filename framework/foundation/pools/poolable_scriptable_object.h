#pragma once
// A data asset that must not be shared between users: a pool registers the
// original and hands out copies. The asset records which it is, of which
// pool, and whether it is handed out. State and transition assets derive
// from it and use the hooks.

#include <string>

#include "engine/core/objects/data_asset.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"

namespace kestrun {

class IScriptableObjectPool;

class IPoolableScriptableObject {
public:
    virtual ~IPoolableScriptableObject() = default;
    virtual IScriptableObjectPool* OwnerPool() const = 0;
    virtual IPoolableScriptableObject* Original() const = 0;
    virtual engine::DataAsset* SelfSO() = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsClone() const = 0;
    virtual bool IsActive() const = 0;
    virtual bool IsOriginal() const = 0;
    virtual void InitializeAsOriginal(IScriptableObjectPool* ownerPool) = 0;
    virtual void InitializeAsClone(IScriptableObjectPool* ownerPool, IPoolableScriptableObject* original) = 0;
    virtual void CheckoutRetrieval() = 0;
    virtual void CheckoutReturn() = 0;
    virtual void CheckoutDestroy() = 0;
};

class PoolableScriptableObject : public engine::DataAsset, public IPoolableScriptableObject {
public:
    IScriptableObjectPool* OwnerPool() const override;
    IPoolableScriptableObject* Original() const override;
    engine::DataAsset* SelfSO() override { return this; }
    bool IsInitialized() const override { return isInitialized_; }
    bool IsClone() const override { return isClone_; }
    bool IsActive() const override { return isActive_; }
    bool IsOriginal() const override { return isOriginal_; }
    void InitializeAsOriginal(IScriptableObjectPool* ownerPool) override;
    void InitializeAsClone(IScriptableObjectPool* ownerPool, IPoolableScriptableObject* original) override;
    void CheckoutRetrieval() override;
    void CheckoutReturn() override;
    void CheckoutDestroy() override { OnCheckoutDestroy(); }

    static void Describe(engine::TypeBuilder<PoolableScriptableObject>& t) { t.Base<engine::DataAsset>(); }

protected:
    virtual void OnInitializeAsOriginal() {}
    virtual void OnInitializeAsClone() {}
    virtual void OnCheckoutDestroy() {}
    virtual void OnCheckoutReturn() {}
    virtual void OnCheckoutRetrieval() {}

private:
    void Initialize(IScriptableObjectPool* ownerPool, IPoolableScriptableObject* original, bool isOriginal);

    // Run-time state only: a copy starts uninitialised.
    engine::Ref<engine::Object> original_;
    IPoolableScriptableObject* originalPlain_ = nullptr; // an original that is no engine object
    bool isInitialized_ = false;
    engine::Ref<engine::Object> ownerPoolObject_;
    IScriptableObjectPool* ownerPool_ = nullptr;
    bool isOriginal_ = false;
    bool isClone_ = false;
    bool isActive_ = false;
};

} // namespace kestrun
