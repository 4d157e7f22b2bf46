/*
 * Records for a pooled data asset which pool owns it, what it was copied from and whether it is
 * handed out. Both ways of initialising share one private step, then run their hook, then set the
 * initialised flag.
 */
#include "framework/foundation/pools/poolable_scriptable_object.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/foundation/pools/scriptable_object_pool.h"

namespace kestrun {

// A pool that is an engine object reads null once destroyed.
IScriptableObjectPool* PoolableScriptableObject::OwnerPool() const {
    // A non-zero key with a null object means an engine-object pool that has died; a plain pool
    // leaves the key at zero.
    if (ownerPoolObject_.key() != 0 && ownerPoolObject_.get() == nullptr) return nullptr;
    return ownerPool_;
}

IPoolableScriptableObject* PoolableScriptableObject::Original() const {
    if (engine::Object* original = original_.get()) return dynamic_cast<IPoolableScriptableObject*>(original);
    return originalPlain_;
}

void PoolableScriptableObject::Initialize(IScriptableObjectPool* ownerPool, IPoolableScriptableObject* original,
                                          bool isOriginal) {
    if (isInitialized_) engine::Debug::LogError("Reinitialization!", this);
    isActive_ = false;
    ownerPool_ = ownerPool;
    ownerPoolObject_ = dynamic_cast<engine::Object*>(ownerPool);
    auto* originalObject = dynamic_cast<engine::Object*>(original);
    original_ = originalObject;
    // An engine original is held by the reference alone, so Original() gives null once it is
    // destroyed.
    originalPlain_ = originalObject == nullptr ? original : nullptr;
    isOriginal_ = isOriginal;
    isClone_ = !isOriginal;
}

void PoolableScriptableObject::InitializeAsOriginal(IScriptableObjectPool* ownerPool) {
    Initialize(ownerPool, this, true);
    OnInitializeAsOriginal();
    isInitialized_ = true;
}

void PoolableScriptableObject::InitializeAsClone(IScriptableObjectPool* ownerPool, IPoolableScriptableObject* original) {
    Initialize(ownerPool, original, false);
    OnInitializeAsClone();
    isInitialized_ = true;
}

void PoolableScriptableObject::CheckoutRetrieval() {
    isActive_ = true;
    OnCheckoutRetrieval();
}

void PoolableScriptableObject::CheckoutReturn() {
    // The hook still sees IsActive() true; on retrieval, too, the flag is already true when the
    // hook runs.
    OnCheckoutReturn();
    isActive_ = false;
}

} // namespace kestrun
