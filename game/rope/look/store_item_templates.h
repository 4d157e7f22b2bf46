#pragma once
// What the rope's store look needs of the store: whether the store knows
// an item key, and the usable template object of that item.
//
//   if (IStoreItemTemplates* store = IStoreItemTemplates::On(storeObject))
//       if (store->RepresentationExists("type=rope,id=gold"))
//           store->GetUsableTemplate("type=rope,id=gold");
//
// The store belongs to the meta layer, which does not exist yet: the store's
// helper component will implement this; until then a test double does.

#include <string>

#include "engine/core/scene/scene_object.h"

namespace game {

class IStoreItemTemplates {
public:
    virtual ~IStoreItemTemplates() = default;
    // The inventory's representation keeper holds an entry for the item-key text.
    virtual bool RepresentationExists(const std::string& itemKey) const = 0;
    // The usable template object of the item, or null.
    virtual engine::SceneObject* GetUsableTemplate(const std::string& itemKey) const = 0;

    // The implementation among an object's components, or null.
    static IStoreItemTemplates* On(const engine::SceneObject* object);
};

} // namespace game
