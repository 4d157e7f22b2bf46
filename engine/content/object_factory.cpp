/*
 * Creates an engine object from its type description, checking first that the description allows
 * it, so a refused type never has an instance made.
 */
#include "engine/content/object_factory.h"

#include "engine/core/objects/component.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/objects/object_cast.h"
#include "engine/core/types/type_info.h"

namespace engine {
namespace {

bool ReachesEngineBase(const TypeInfo& type) {
    for (const TypeInfo* t = &type; t != nullptr; t = t->base)
        if (t->type == typeid(Object) || t->type == typeid(Component) || t->type == typeid(DataAsset)) return true;
    return false;
}

} // namespace

Object* CreateObjectOfType(const TypeInfo& type, std::string& whyNot) {
    if (type.create == nullptr) {
        whyNot = "the type '" + type.name + "' cannot be created (abstract or without a parameterless constructor)";
        return nullptr;
    }
    // The base chain counts from the type itself and must reach Object, Component or DataAsset;
    // AsObject then turns the raw result into an Object pointer.
    if (!type.isEngineObject || !ReachesEngineBase(type)) {
        whyNot = "the type '" + type.name + "' does not describe its engine base class";
        return nullptr;
    }
    Object* object = AsObject(type, type.create());
    Object::Adopt(object);
    return object;
}

} // namespace engine
