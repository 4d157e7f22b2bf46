/*
 * Clones data assets and guards their hooks, logging what Awake or OnDestroy throws instead of
 * passing it on. Instantiate builds a fresh object from the registered type, copies the serialized
 * fields between the two notifications, and runs Awake last, when fields and name are set.
 */
#include "engine/core/objects/data_asset.h"

#include <exception>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/objects/object_cast.h"
#include "engine/core/objects/serialization_callbacks.h"
#include "engine/core/types/type_registry.h"

namespace engine {

void DataAsset::RunCreationHook() {
    try {
        Awake();
    } catch (...) {
        Debug::LogCurrentException(this);
    }
}

DataAsset* DataAsset::Instantiate(const DataAsset& original) {
    const TypeInfo* type = TypeRegistry::Find(typeid(original));
    if (type == nullptr || type->create == nullptr) {
        Debug::LogError("Instantiate: data asset type " + std::string(original.TypeName()) + " is not registered",
                        &original);
        return nullptr;
    }
    auto* copy = static_cast<DataAsset*>(AsObject(*type, type->create()));
    Object::Adopt(copy);
    NotifyBeforeSerialize(const_cast<DataAsset*>(&original));
    // Casting to void pointer yields the address of the most derived object, which can differ from
    // the DataAsset address when a class has several bases.
    type->CopySerializedFields(dynamic_cast<const void*>(&original), dynamic_cast<void*>(copy));
    NotifyAfterDeserialize(copy);
    copy->SetName(original.name() + "(Clone)");
    copy->RunCreationHook();
    return copy;
}

void DataAsset::DestroyNow(bool) {
    try {
        OnDestroy();
    } catch (...) {
        Debug::LogCurrentException(this);
    }
}

} // namespace engine
