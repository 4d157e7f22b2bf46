#pragma once
// The keys of the customization slots and the component that marks an
// item's visual object as something a slot can hold.
//
//   {"type": "CustomizationObject", "fields": {"_customizationKey": "inventory/customization/Hat"}}

#include <string>

#include "engine/core/objects/component.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/services/generic_key.h"

namespace game {

// Names one slot of a character (head, back ...); compared by identity.
class SlotKey : public engine::DataAsset {
public:
    static void Describe(engine::TypeBuilder<SlotKey>& t) { t.Base<engine::DataAsset>(); }
};

// Names one kind of customization object; compared by identity.
class CustomizationObjectKey : public engine::DataAsset {
public:
    static void Describe(engine::TypeBuilder<CustomizationObjectKey>& t) { t.Base<engine::DataAsset>(); }
};

class CustomizationObject : public engine::Component {
public:
    // The id of its key; empty without one.
    std::string CustomizationKey() const { return customizationKey_ ? customizationKey_->ID() : std::string(); }
    void SetCustomizationKey(kestrun::GenericKey* key) { customizationKey_ = key; }

    static void Describe(engine::TypeBuilder<CustomizationObject>& t);

private:
    engine::Ref<kestrun::GenericKey> customizationKey_;
};

} // namespace game
