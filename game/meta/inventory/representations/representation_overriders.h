/*
 * Declares five blackboard overriders that carry authored values and write them into a blackboard
 * from ApplyOverrides. Two pair a plain key reference with a value; the other three are made of
 * create fields, which tie a key class to a value type. Each class describes its own fields, and
 * RegisterRepresentationOverriders registers the classes.
 */
#pragma once
// Overriders that install the representations and the store's default
// variables when a blackboard initialises:
//
//   InventoryRepresentationKeeperVBO     its keeper, initialised, under _representationKeeperCVK
//   ItemRepresentationListVBO            its list _list under _key
//   ReferencesDefaultStoreAdditionsVBO   the keeper of _keeper (initialised) and the lists
//                                        _market1List, _market2List, _upgradeMarketList
//   PlayerInventoryDefaultStoreAdditionsVBO   the texts _selectedItemType1, _selectedItemType2
//   UIDefaultStoreAdditionsVBO           the scene object _hoverObject, the text _previewedItemName
//
// The create fields install with the framework's rules (variable_create_field.h).

#include <memory>

#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"
#include "framework/blackboards/overriders/variable_blackboard_overrider.h"
#include "framework/fields/create_fields/variable_create_field.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/meta/inventory/representations/representation_keys.h"

namespace game {

using KeeperRef = std::shared_ptr<InventoryRepresentationKeeper>;
using RepresentationListRef = engine::Ref<ItemRepresentationList>;

// Rebuilds the keeper's table at each apply that has a key, so applying again reflects the lists
// as they are then.
class InventoryRepresentationKeeperVBO : public kestrun::VariableBlackboardOverrider {
public:
    // May be left empty: an apply with a key set then makes a keeper and stores it here.
    KeeperRef representationKeeper;
    // Required; without it an error is logged and the keeper is neither made nor initialised.
    engine::Ref<InventoryRepresentationKeeperCVK> representationKeeperCVK;

    using kestrun::VariableBlackboardOverrider::ApplyOverrides;
    // The using-declaration above keeps base overloads of this name callable, which the override
    // alone would hide.
    void ApplyOverrides(kestrun::BaseVariableBlackboard& blackboard) override;

    static void Describe(engine::TypeBuilder<InventoryRepresentationKeeperVBO>& t);
};

// Installs only the reference; the list's pairs are neither walked nor initialised here.
class ItemRepresentationListVBO : public kestrun::VariableBlackboardOverrider {
public:
    // Required; without it an error is logged and the blackboard is left alone.
    engine::Ref<ItemRepresentationListCVK> key;
    // Passed on as it is, null included.
    RepresentationListRef list;

    using kestrun::VariableBlackboardOverrider::ApplyOverrides;
    void ApplyOverrides(kestrun::BaseVariableBlackboard& blackboard) override;

    static void Describe(engine::TypeBuilder<ItemRepresentationListVBO>& t);
};

// Apart from initialising the keeper, leaves the work to the create fields, installed in the order
// they are declared.
class ReferencesDefaultStoreAdditionsVBO : public kestrun::VariableBlackboardOverrider {
public:
    // Its InitialValue, when set, has Initialize run on it before the field is installed.
    kestrun::VariableCreateField<InventoryRepresentationKeeperCVK, KeeperRef> keeper;
    kestrun::VariableCreateField<ItemRepresentationListCVK, RepresentationListRef> market1List;
    kestrun::VariableCreateField<ItemRepresentationListCVK, RepresentationListRef> market2List;
    kestrun::VariableCreateField<ItemRepresentationListCVK, RepresentationListRef> upgradeMarketList;

    using kestrun::VariableBlackboardOverrider::ApplyOverrides;
    void ApplyOverrides(kestrun::BaseVariableBlackboard& blackboard) override;

    static void Describe(engine::TypeBuilder<ReferencesDefaultStoreAdditionsVBO>& t);
};

// Makes no key check of its own: both fields are handed straight to the installer,
// selectedItemType1 first.
class PlayerInventoryDefaultStoreAdditionsVBO : public kestrun::VariableBlackboardOverrider {
public:
    kestrun::VariableCreateField<kestrun::stringCVK, std::string> selectedItemType1;
    kestrun::VariableCreateField<kestrun::stringCVK, std::string> selectedItemType2;

    using kestrun::VariableBlackboardOverrider::ApplyOverrides;
    void ApplyOverrides(kestrun::BaseVariableBlackboard& blackboard) override;

    static void Describe(engine::TypeBuilder<PlayerInventoryDefaultStoreAdditionsVBO>& t);
};

class UIDefaultStoreAdditionsVBO : public kestrun::VariableBlackboardOverrider {
public:
    kestrun::VariableCreateField<kestrun::SceneObjectCVK, engine::Ref<engine::SceneObject>> hoverObject;
    kestrun::VariableCreateField<kestrun::stringCVK, std::string> previewedItemName;

    using kestrun::VariableBlackboardOverrider::ApplyOverrides;
    void ApplyOverrides(kestrun::BaseVariableBlackboard& blackboard) override;

    static void Describe(engine::TypeBuilder<UIDefaultStoreAdditionsVBO>& t);
};

// Registers the five overriders.
void RegisterRepresentationOverriders();

} // namespace game
