#include "framework/foundation/pools/poolable_scriptable_object.h"

#include "engine/core/debug.h"
#include "framework/foundation/pools/scriptable_object_pool.h"

namespace kestrun {

// A pool that is an engine object reads null once destroyed.
IScriptableObjectPool* PoolableScriptableObject::OwnerPool() const {
    if (_ownerPoolObject.key() != 0 && _ownerPoolObject.get() == nullptr) return nullptr;
    return _ownerPool;
}

IPoolableScriptableObject* PoolableScriptableObject::Original() const {
    if (engine::Object* original = _original.get()) return dynamic_cast<IPoolableScriptableObject*>(original);
    return _originalPlain;
}

void PoolableScriptableObject::Initialize(IScriptableObjectPool* ownerPool, IPoolableScriptableObject* original,
                                          bool isOriginal) {
    if (_isInitialized) engine::Debug::LogError("Reinitialization!", this);
    _isActive = false;
    _ownerPool = ownerPool;
    _ownerPoolObject = dynamic_cast<engine::Object*>(ownerPool);
    auto* originalObject = dynamic_cast<engine::Object*>(original);
    _original = originalObject;
    _originalPlain = originalObject == nullptr ? original : nullptr;
    _isOriginal = isOriginal;
    _isClone = !isOriginal;
}

void PoolableScriptableObject::InitializeAsOriginal(IScriptableObjectPool* ownerPool) {
    Initialize(ownerPool, this, true);
    OnInitializeAsOriginal();
    _isInitialized = true;
}

void PoolableScriptableObject::InitializeAsClone(IScriptableObjectPool* ownerPool, IPoolableScriptableObject* original) {
    Initialize(ownerPool, original, false);
    OnInitializeAsClone();
    _isInitialized = true;
}

void PoolableScriptableObject::CheckoutRetrieval() {
    _isActive = true;
    OnCheckoutRetrieval();
}

void PoolableScriptableObject::CheckoutReturn() {
    OnCheckoutReturn();
    _isActive = false;
}

} // namespace kestrun
