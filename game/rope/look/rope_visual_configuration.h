#pragma once
// The looks a rope takes when it is built:
//
//   RopeVisualConfigurationAsset           a chain of links, or a tube in a
//                                          material (by environment colour)
//   RopeMarketRelatedVisualConfigurationAsset
//                                          the look of the rope item selected
//                                          in the store, else its own
//   RopeVisualConfiguration                on a store item's template: the
//                                          item's look asset
//
//   configuration->visualConfiguration = goldLook;   // every new rope of it
//   goldLook->ApplyVisuality(ropeObject);
//
// Looks are shared data assets; the store look finds the store and the
// selected item each time it is applied, so a level loaded later still
// finds its store.

#include <memory>
#include <string>

#include "engine/core/objects/component.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/rope/look/rope_visual_setups.h"

namespace game {

class IStoreItemTemplates;

class RopeVisualConfigurationAsset : public engine::DataAsset {
public:
    bool chainRenderer = false;
    ChainSetup chainRendererSetup;
    MaterialSetup materialRendererSetup;

    virtual void ApplyVisuality(engine::SceneObject* ropeObject);
    void SetChainRenderer(engine::SceneObject* ropeObject, const ChainSetup& chainSetup);
    void SetMaterialRenderer(engine::SceneObject* ropeObject, const MaterialSetup& materialSetup);

    static void Describe(engine::TypeBuilder<RopeVisualConfigurationAsset>& t);
};

class RopeMarketRelatedVisualConfigurationAsset : public RopeVisualConfigurationAsset {
public:
    engine::Ref<kestrun::BlackboardKey> storeItemsManagerBlackboardKey;
    engine::Ref<kestrun::SceneObjectCVK> storeItemsManagerCVK;
    engine::Ref<kestrun::BlackboardKey> playerInventoryBlackboardKey;
    engine::Ref<kestrun::stringCVK> selectedRopeCVK;

    void ApplyVisuality(engine::SceneObject* ropeObject) override;

    // The store component found on first use (null once it is gone).
    IStoreItemTemplates* storeItemsManager() const;

    static void Describe(engine::TypeBuilder<RopeMarketRelatedVisualConfigurationAsset>& t);

private:
    // True when the selected item's look was applied.
    bool ApplySelectedLook(engine::SceneObject* ropeObject);

    engine::Ref<engine::Component> storeItemsManager_;
    std::shared_ptr<kestrun::IVariable<std::string>> selectedRopeKey_;
    bool applying_ = false;
};

class RopeVisualConfiguration : public engine::Component {
public:
    bool UseChainRenderer = false;
    game::ChainSetup ChainSetup;
    game::MaterialSetup MaterialSetup;
    // The look asset of this item.
    engine::Ref<RopeVisualConfigurationAsset> VisualConfigurationAsset;

    void SetRopeRenderer(engine::SceneObject* ropeObject);
    void SetChainRenderer(engine::SceneObject* ropeObject, const game::ChainSetup& chainSetup);
    void SetMaterialRenderer(engine::SceneObject* ropeObject, const game::MaterialSetup& materialSetup);

    static void Describe(engine::TypeBuilder<RopeVisualConfiguration>& t);
};

} // namespace game
