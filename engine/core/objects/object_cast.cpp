/*
 * Finds the engine object in an untyped instance by climbing its described bases and testing each
 * against three engine classes.
 */
#include "engine/core/objects/object_cast.h"

#include "engine/core/objects/component.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/types/type_info.h"

namespace engine {

Object* AsObject(const TypeInfo& type, void* instance) {
    for (const TypeInfo* t = &type; t != nullptr; t = t->base) {
        if (t->type == typeid(Object)) return static_cast<Object*>(instance);
        if (t->type == typeid(Component)) return static_cast<Component*>(instance);
        if (t->type == typeid(DataAsset)) return static_cast<DataAsset*>(instance);
        if (t->base == nullptr) break;
        // Moves the address to the base part, so the next round's static_cast starts from a
        // pointer of that class.
        instance = t->toBase(instance);
    }
    return nullptr;
}

} // namespace engine
