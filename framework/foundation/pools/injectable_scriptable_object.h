#pragma once
// Small data-asset bases: one runs a hook once when the application injects
// it; the other belongs to an instance provider that hands out prepared
// copies and takes them back.

#include "engine/core/objects/data_asset.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"

namespace kestrun {

class IInjectableScriptableObject {
public:
    virtual ~IInjectableScriptableObject() = default;
    virtual bool IsInjected() const = 0;
    virtual void CheckoutInjection() = 0;
};

class InjectableScriptableObject : public engine::DataAsset, public IInjectableScriptableObject {
public:
    bool IsInjected() const override { return isInjected_; }
    // The hook runs on the first call only.
    void CheckoutInjection() override {
        if (isInjected_) return;
        OnInjected();
        isInjected_ = true;
    }
    static void Describe(engine::TypeBuilder<InjectableScriptableObject>& t) { t.Base<engine::DataAsset>(); }

protected:
    virtual void OnInjected() {}

private:
    bool isInjected_ = false;
};

// The same on the serialization package's asset base, which here is the
// engine's own data asset.
class InjectableSerializedScriptableObject : public InjectableScriptableObject {
public:
    static void Describe(engine::TypeBuilder<InjectableSerializedScriptableObject>& t) {
        t.Base<InjectableScriptableObject>();
    }
};

class ProvidedInjectableScriptableObject;

// A provider of asset instances; the framework has none of its own.
class IInstanceSOProvider {
public:
    virtual ~IInstanceSOProvider() = default;
    virtual bool IsRemoved() const = 0;
    virtual ProvidedInjectableScriptableObject* GetInstance(ProvidedInjectableScriptableObject* clonedOrOriginal) = 0;
    virtual void ReturnInstance(ProvidedInjectableScriptableObject* cloned) = 0;
    virtual void Remove() = 0;

    template <class T>
    T* Get(T* clonedOrOriginal) {
        return dynamic_cast<T*>(GetInstance(clonedOrOriginal));
    }
    template <class T>
    void Return(T* cloned) {
        ReturnInstance(cloned);
    }
};

class ProvidedInjectableScriptableObject : public engine::DataAsset {
public:
    bool IsInstance() const { return isInstance_; }
    ProvidedInjectableScriptableObject* Original() const { return original_.get(); }
    IInstanceSOProvider* AssignedProvider() const { return assignedProvider_; }

    void CheckoutClone(IInstanceSOProvider* provider, ProvidedInjectableScriptableObject* original) {
        assignedProvider_ = provider;
        original_ = original;
        isInstance_ = true;
    }
    void CheckoutGet() {}
    void CheckoutReturn() {}

    static void Describe(engine::TypeBuilder<ProvidedInjectableScriptableObject>& t) { t.Base<engine::DataAsset>(); }

protected:
    virtual void OnCloned() {}
    virtual void OnGet() {}
    virtual void OnReturn() {}

private:
    IInstanceSOProvider* assignedProvider_ = nullptr;
    bool isInstance_ = false;
    engine::Ref<ProvidedInjectableScriptableObject> original_;
};

template <class T>
class ProvidedInjectableScriptableObjectOf : public ProvidedInjectableScriptableObject {
public:
    // Back to the provider that handed it out.
    void Return() {
        if (IInstanceSOProvider* provider = AssignedProvider()) provider->Return<T>(static_cast<T*>(this));
    }
};

} // namespace kestrun
