/*
 * Puts representation keepers, lists and default store variables into a blackboard when
 * ApplyOverrides is called. The first two overriders take a separate key and value and go through
 * SetOrCreate, reporting a missing key with LogMissing. The other three hold create fields and
 * pass each one to Install. Both overriders that carry a keeper initialise it before it is put
 * into the blackboard.
 */
#include "game/meta/inventory/representations/representation_overriders.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/types/type_registry.h"
#include "framework/blackboards/core/base_variable_blackboard.h"

namespace game {

namespace {

// The overrider must sit on a scene object, since that object's name goes into the line. Returning
// this void call lets ApplyOverrides log and leave in one statement.
void LogMissing(const kestrun::VariableBlackboardOverrider& overrider, const char* what) {
    engine::Debug::LogError(std::string(overrider.TypeName()) + " on " + overrider.sceneObject()->name() +
                                " has no " + what + "; nothing is installed.",
                            &overrider);
}

// The key makes the variable that fits it, and the shared_ptr takes it over. The value is a
// parameter copy so that it can be moved in; for a keeper that copies the shared_ptr only, so
// overrider and blackboard share one keeper.
template <class Key, class Value>
void SetOrCreate(kestrun::IVariableBlackboard& blackboard, const Key& key, Value value) {
    blackboard.SetValueOrCreateNewAndSet(key, std::shared_ptr<kestrun::IVariable<>>(key.CreateVariable(std::move(value))));
}

// Passes the same last two arguments for each field, so the calls differ only in the field itself.
template <class Field>
void Install(const Field& field, kestrun::IVariableBlackboard& blackboard) {
    field.InstallVariableTo(blackboard, false, {});
}

} // namespace

void InventoryRepresentationKeeperVBO::ApplyOverrides(kestrun::BaseVariableBlackboard& blackboard) {
    if (!representationKeeperCVK) return LogMissing(*this, "_representationKeeperCVK");
    // A keeper made here stays in the field, so a later call initialises and installs the same
    // one. It has no lists yet, so its table starts empty.
    if (representationKeeper == nullptr) representationKeeper = std::make_shared<InventoryRepresentationKeeper>();
    representationKeeper->Initialize();
    SetOrCreate(blackboard, *representationKeeperCVK, representationKeeper);
}

void InventoryRepresentationKeeperVBO::Describe(engine::TypeBuilder<InventoryRepresentationKeeperVBO>& t) {
    using S = InventoryRepresentationKeeperVBO;
    t.Base<kestrun::VariableBlackboardOverrider>()
        .Field<&S::representationKeeper>("_representationKeeper")
        .Field<&S::representationKeeperCVK>("_representationKeeperCVK");
}

void ItemRepresentationListVBO::ApplyOverrides(kestrun::BaseVariableBlackboard& blackboard) {
    if (!key) return LogMissing(*this, "_key");
    // The list may be null here; only the key is required.
    SetOrCreate(blackboard, *key, list);
}

void ItemRepresentationListVBO::Describe(engine::TypeBuilder<ItemRepresentationListVBO>& t) {
    t.Base<kestrun::VariableBlackboardOverrider>()
        .Field<&ItemRepresentationListVBO::key>("_key")
        .Field<&ItemRepresentationListVBO::list>("_list");
}

void ReferencesDefaultStoreAdditionsVBO::ApplyOverrides(kestrun::BaseVariableBlackboard& blackboard) {
    // A field without a keeper is still passed to Install; only the initialising is skipped.
    if (keeper.InitialValue != nullptr) keeper.InitialValue->Initialize();
    Install(keeper, blackboard);
    Install(market1List, blackboard);
    Install(market2List, blackboard);
    Install(upgradeMarketList, blackboard);
}

void ReferencesDefaultStoreAdditionsVBO::Describe(engine::TypeBuilder<ReferencesDefaultStoreAdditionsVBO>& t) {
    using S = ReferencesDefaultStoreAdditionsVBO;
    t.Base<kestrun::VariableBlackboardOverrider>()
        .Field<&S::keeper>("_keeper")
        .Field<&S::market1List>("_market1List")
        .Field<&S::market2List>("_market2List")
        .Field<&S::upgradeMarketList>("_upgradeMarketList");
}

void PlayerInventoryDefaultStoreAdditionsVBO::ApplyOverrides(kestrun::BaseVariableBlackboard& blackboard) {
    Install(selectedItemType1, blackboard);
    Install(selectedItemType2, blackboard);
}

void PlayerInventoryDefaultStoreAdditionsVBO::Describe(
    engine::TypeBuilder<PlayerInventoryDefaultStoreAdditionsVBO>& t) {
    using S = PlayerInventoryDefaultStoreAdditionsVBO;
    t.Base<kestrun::VariableBlackboardOverrider>()
        .Field<&S::selectedItemType1>("_selectedItemType1")
        .Field<&S::selectedItemType2>("_selectedItemType2");
}

void UIDefaultStoreAdditionsVBO::ApplyOverrides(kestrun::BaseVariableBlackboard& blackboard) {
    Install(hoverObject, blackboard);
    Install(previewedItemName, blackboard);
}

void UIDefaultStoreAdditionsVBO::Describe(engine::TypeBuilder<UIDefaultStoreAdditionsVBO>& t) {
    using S = UIDefaultStoreAdditionsVBO;
    t.Base<kestrun::VariableBlackboardOverrider>()
        .Field<&S::hoverObject>("_hoverObject")
        .Field<&S::previewedItemName>("_previewedItemName");
}

void RegisterRepresentationOverriders() {
    using engine::RegisterType;
    RegisterType<InventoryRepresentationKeeperVBO>();
    RegisterType<ItemRepresentationListVBO>();
    RegisterType<ReferencesDefaultStoreAdditionsVBO>();
    RegisterType<PlayerInventoryDefaultStoreAdditionsVBO>();
    RegisterType<UIDefaultStoreAdditionsVBO>();
}

} // namespace game
