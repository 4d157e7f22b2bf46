/*
 * Routes requests to add or unbind a customization object to the slot that belongs to a slot key.
 * Awake builds the lookup from the authored pairs, so lookups find nothing before it has run. The
 * static helper at the end goes through the same path with a fresh copy of an item's template.
 */
#include "game/meta/inventory/customization/customization_slot_handler.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/foundation/extensions/k_scene_object_extension.h"

namespace game {

void SlotKeySlotPair::Describe(engine::TypeBuilder<SlotKeySlotPair>& t) {
    t.ValueType().Field<&SlotKeySlotPair::Key>("Key").Field<&SlotKeySlotPair::Slot>("Slot");
}

void CustomizationSlotHandler::Awake() {
    // Emptied first so that a repeated Awake rebuilds the lookup. Pairs added to the list later
    // stay unknown until then. A pair without a key is skipped, but one with a key and no slot
    // still takes the key, which is then reported as not existing.
    slotDictionary_.Clear();
    for (const SlotKeySlotPair& pair : keySlotPairList_)
        if (pair.Key) slotDictionary_.Insert(pair.Key.get(), pair.Slot);
}

CustomizationSlotBase* CustomizationSlotHandler::SlotOf(const SlotKey& slotKey) const {
    // The lookup goes by the key's address, so two key assets with equal names are different
    // slots.
    const auto* slot = slotDictionary_.Find(&slotKey);
    return slot != nullptr ? slot->get() : nullptr;
}

CustomizationSlotBase* CustomizationSlotHandler::FoundSlot(const SlotKey& slotKey) const {
    CustomizationSlotBase* slot = SlotOf(slotKey);
    // Only the add and unbind paths log a miss; SlotOf itself stays silent for callers that merely
    // ask.
    if (slot == nullptr) engine::Debug::Log("Slot Key " + slotKey.name() + " doesn't exist", this);
    return slot;
}

bool CustomizationSlotHandler::TryAddCustomizationObject(const SlotKey& slotKey, CustomizationObject* object) {
    CustomizationSlotBase* slot = FoundSlot(slotKey);
    return slot != nullptr && slot->TryAddCustomizationObject(object);
}

bool CustomizationSlotHandler::TryUnbindCustomizationObject(const SlotKey& slotKey,
                                                            const std::string& customizationKey,
                                                            CustomizationObject*& object) {
    // Cleared up front so the caller does not read a stale pointer when the slot is missing.
    object = nullptr;
    CustomizationSlotBase* slot = FoundSlot(slotKey);
    return slot != nullptr && slot->TryUnbindCustomizationObject(customizationKey, object);
}

void CustomizationSlotHandler::Describe(engine::TypeBuilder<CustomizationSlotHandler>& t) {
    t.Base<engine::Component>().Field<&CustomizationSlotHandler::keySlotPairList_>("_keySlotPairList",
                                                                                   engine::FieldAccess::Private);
}

bool CustomizationSystemExtension::ApplyItemCustomizationToSlot(const SlotKey& slotKey,
                                                                CustomizationSlotHandler& handler,
                                                                const engine::SceneObject& templateObject) {
    // The component is taken from the copy, so the template itself is never put into a slot.
    engine::SceneObject* instance = engine::SceneObject::Instantiate(templateObject);
    auto* object = instance->GetComponent<CustomizationObject>();
    if (object == nullptr) {
        engine::Debug::LogError("ApplyItemCustomizationToSlot: " + templateObject.name() +
                                " has no CustomizationObject; nothing is applied.");
    } else if (handler.TryAddCustomizationObject(slotKey, object)) {
        // On success the instance lives on in the slot; returning here keeps it from the Destroy
        // below, which both failures reach.
        return true;
    }
    kestrun::KSceneObjectExtension::Destroy(instance);
    return false;
}

} // namespace game
