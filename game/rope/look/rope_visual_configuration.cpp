/*
 * Decides which look a rope object gets and hands the work to ApplyChainLook or ApplyMaterialLook.
 * The plain asset chooses by its chainRenderer flag. The store asset first follows the blackboards
 * to the store, the selected item's key, the item's template and the look asset on it, and applies
 * that asset; a gap on this path leads back to the plain asset's choice. Since the item's look may
 * be a store asset too, applying_ marks the ones in progress to end a cycle. The component offers
 * the same two looks from its own records.
 */
#include "game/rope/look/rope_visual_configuration.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "game/rope/look/store_item_templates.h"

namespace game {

// --- RopeVisualConfigurationAsset

void RopeVisualConfigurationAsset::ApplyVisuality(engine::SceneObject* ropeObject) {
    // The call is virtual for callers, but both branches end in the shared steps, so the store
    // asset's fallback draws exactly like a plain asset.
    if (chainRenderer) SetChainRenderer(ropeObject, chainRendererSetup);
    else SetMaterialRenderer(ropeObject, materialRendererSetup);
}

void RopeVisualConfigurationAsset::SetChainRenderer(engine::SceneObject* ropeObject, const ChainSetup& chainSetup) {
    ApplyChainLook(ropeObject, chainSetup);
}

void RopeVisualConfigurationAsset::SetMaterialRenderer(engine::SceneObject* ropeObject,
                                                       const MaterialSetup& materialSetup) {
    ApplyMaterialLook(ropeObject, materialSetup);
}

void RopeVisualConfigurationAsset::Describe(engine::TypeBuilder<RopeVisualConfigurationAsset>& t) {
    t.Base<engine::DataAsset>()
        .Field<&RopeVisualConfigurationAsset::chainRenderer>("chainRenderer")
        .Field<&RopeVisualConfigurationAsset::chainRendererSetup>("chainRendererSetup")
        .Field<&RopeVisualConfigurationAsset::materialRendererSetup>("materialRendererSetup");
}

// --- RopeMarketRelatedVisualConfigurationAsset

namespace {

// Clears the in-progress flag however the look ends.
struct ApplyingScope {
    // The scope holds a reference to the asset's flag, so the flag is set for as long as the scope
    // lives and is cleared on an early return as well.
    explicit ApplyingScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~ApplyingScope() { flag_ = false; }
    // A copy would clear the flag when it was destroyed, while the look was still being applied.
    ApplyingScope(const ApplyingScope&) = delete;
    ApplyingScope& operator=(const ApplyingScope&) = delete;
    bool& flag_;
};

} // namespace

IStoreItemTemplates* RopeMarketRelatedVisualConfigurationAsset::storeItemsManager() const {
    // The reference is kept as a Component, and the interface is reached by a cast across the
    // object's types; a null reference gives null.
    return dynamic_cast<IStoreItemTemplates*>(storeItemsManager_.get());
}

// Store items whose looks lead back here (A's item carries B, B's carries A)
// would apply each other for ever: a look met again while it is being
// applied uses its own base look.
void RopeMarketRelatedVisualConfigurationAsset::ApplyVisuality(engine::SceneObject* ropeObject) {
    // With A leading to B and B back to A, the second call on A lands here and applies A's base
    // look. B and the first call on A then both see a look applied and add nothing further.
    if (applying_) {
        engine::Debug::LogError("The store rope look " + name() +
                                    " leads back to itself through the selected items; its own look is used.",
                                this);
        // The qualified name bypasses virtual dispatch; a plain call would enter this override
        // again without end.
        RopeVisualConfigurationAsset::ApplyVisuality(ropeObject);
        return;
    }
    ApplyingScope scope(applying_);
    // False means that no look has been applied yet, so the base look is not laid over another
    // one.
    if (ApplySelectedLook(ropeObject)) return;
    RopeVisualConfigurationAsset::ApplyVisuality(ropeObject);
}

bool RopeMarketRelatedVisualConfigurationAsset::ApplySelectedLook(engine::SceneObject* ropeObject) {
    const kestrun::BlackboardKey* storeBoard = storeItemsManagerBlackboardKey.get();
    const kestrun::SceneObjectCVK* storeKey = storeItemsManagerCVK.get();
    // The board and the key on it are both checked before GetGlobal is used below. A level without
    // a store leaves here quietly.
    if (storeBoard == nullptr || storeKey == nullptr || !kestrun::GlobalBlackboardKeeper::Contains(storeBoard) ||
        !storeKey->GlobalContains(storeBoard))
        return false;
    // The store found earlier is used again while it exists; the blackboard is searched only when
    // the reference yields nothing.
    if (storeItemsManager() == nullptr) {
        storeItemsManager_ = nullptr;
        auto holder = storeKey->GetGlobal(storeBoard);
        engine::SceneObject* storeObject = holder != nullptr ? holder->Value().get() : nullptr;
        if (IStoreItemTemplates* store = IStoreItemTemplates::On(storeObject))
            storeItemsManager_ = dynamic_cast<engine::Component*>(store);
    }
    // Unlike the store, the selected item's variable is looked up on every call, so an inventory
    // board that appears later is still noticed. If the board or the key is absent, the variable
    // becomes null.
    if (const kestrun::stringCVK* selected = selectedRopeCVK.get()) {
        const kestrun::BlackboardKey* inventory = playerInventoryBlackboardKey.get();
        selectedRopeKey_ = inventory != nullptr && kestrun::GlobalBlackboardKeeper::Contains(inventory) &&
                                   selected->GlobalContains(inventory)
                               ? selected->GetGlobal(inventory)
                               : nullptr;
    }
    IStoreItemTemplates* store = storeItemsManager();
    if (store == nullptr) {
        engine::Debug::Log("Store Items Manager is Null", this);
        return false;
    }
    // With no variable the key is an empty string, and the store is asked about it like any other
    // key.
    const std::string itemKey = selectedRopeKey_ != nullptr ? selectedRopeKey_->Value() : std::string();
    if (!store->RepresentationExists(itemKey)) return false;
    engine::SceneObject* usable = store->GetUsableTemplate(itemKey);
    auto* itemLook = usable != nullptr ? usable->GetComponent<RopeVisualConfiguration>() : nullptr;
    RopeVisualConfigurationAsset* asset = itemLook != nullptr ? itemLook->VisualConfigurationAsset.get() : nullptr;
    // An item may carry this very asset. Returning false then uses the base look directly, whereas
    // calling ApplyVisuality on it would take the cycle branch and log an error.
    if (asset == nullptr || asset == this) return false;
    // This is a virtual call, so a store asset found here goes on to look up its own selected
    // item.
    asset->ApplyVisuality(ropeObject);
    return true;
}

void RopeMarketRelatedVisualConfigurationAsset::Describe(
    engine::TypeBuilder<RopeMarketRelatedVisualConfigurationAsset>& t) {
    // The base adds the plain look's fields, which this asset needs for its fallback. The store
    // reference, the selected variable and applying_ are run-time state and are not described.
    t.Base<RopeVisualConfigurationAsset>()
        .Field<&RopeMarketRelatedVisualConfigurationAsset::storeItemsManagerBlackboardKey>(
            "storeItemsManagerBlackboardKey")
        .Field<&RopeMarketRelatedVisualConfigurationAsset::storeItemsManagerCVK>("storeItemsManagerCVK")
        .Field<&RopeMarketRelatedVisualConfigurationAsset::playerInventoryBlackboardKey>("playerInventoryBlackboardKey")
        .Field<&RopeMarketRelatedVisualConfigurationAsset::selectedRopeCVK>("selectedRopeCVK");
}

// --- RopeVisualConfiguration

void RopeVisualConfiguration::SetRopeRenderer(engine::SceneObject* ropeObject) {
    // This uses the component's own records and does not consult VisualConfigurationAsset, which
    // is the one the store look reads.
    if (UseChainRenderer) SetChainRenderer(ropeObject, ChainSetup);
    else SetMaterialRenderer(ropeObject, MaterialSetup);
}

// The parameter type needs the game:: prefix because inside this class ChainSetup names the
// member, not the struct; the same goes for MaterialSetup.
void RopeVisualConfiguration::SetChainRenderer(engine::SceneObject* ropeObject, const game::ChainSetup& chainSetup) {
    ApplyChainLook(ropeObject, chainSetup);
}

void RopeVisualConfiguration::SetMaterialRenderer(engine::SceneObject* ropeObject,
                                                  const game::MaterialSetup& materialSetup) {
    // A dictionary without the environment's colour falls back to Material too.
    ApplyMaterialLook(ropeObject, materialSetup);
}

void RopeVisualConfiguration::Describe(engine::TypeBuilder<RopeVisualConfiguration>& t) {
    t.Base<engine::Component>()
        .Field<&RopeVisualConfiguration::UseChainRenderer>("UseChainRenderer")
        .Field<&RopeVisualConfiguration::ChainSetup>("ChainSetup")
        .Field<&RopeVisualConfiguration::MaterialSetup>("MaterialSetup")
        .Field<&RopeVisualConfiguration::VisualConfigurationAsset>("VisualConfigurationAsset");
}

} // namespace game
