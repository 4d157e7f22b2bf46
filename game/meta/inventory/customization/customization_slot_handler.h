#pragma once
// The slots of one character by slot key, and the one call that dresses a
// slot from an item's template:
//
//   {"type": "CustomizationSlotHandler", "fields": {"_keySlotPairList": [
//     {"Key": "inventory/customization/Head", "Slot": {"ref": 31}}]}}
//   CustomizationSystemExtension::ApplyItemCustomizationToSlot(*head, *handler, *hatTemplate);
//
// The first pair of a slot key wins. A slot key the handler does not have
// logs "Slot Key <name> doesn't exist" and answers false.

#include <string>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"
#include "game/meta/inventory/customization/customization_slots.h"

namespace game {

struct SlotKeySlotPair {
    engine::Ref<SlotKey> Key;
    engine::Ref<CustomizationSlotBase> Slot;

    static void Describe(engine::TypeBuilder<SlotKeySlotPair>& t);
};

class CustomizationSlotHandler : public engine::Component {
public:
    std::vector<SlotKeySlotPair>& KeySlotPairList() { return keySlotPairList_; }

    bool TryAddCustomizationObject(const SlotKey& slotKey, CustomizationObject* object);
    bool TryUnbindCustomizationObject(const SlotKey& slotKey, const std::string& customizationKey,
                                      CustomizationObject*& object);
    CustomizationSlotBase* SlotOf(const SlotKey& slotKey) const;

    void Awake() override;

    static void Describe(engine::TypeBuilder<CustomizationSlotHandler>& t);

private:
    CustomizationSlotBase* FoundSlot(const SlotKey& slotKey) const;

    std::vector<SlotKeySlotPair> keySlotPairList_;
    engine::OrderedMap<const SlotKey*, engine::Ref<CustomizationSlotBase>> slotDictionary_;
};

struct CustomizationSystemExtension final {
    CustomizationSystemExtension() = delete;

    // Instantiates templateObject and hands its CustomizationObject to the
    // handler's slot; false (the instance destroyed) when it has none or the
    // slot refused it.
    static bool ApplyItemCustomizationToSlot(const SlotKey& slotKey, CustomizationSlotHandler& handler,
                                             const engine::SceneObject& templateObject);
};

} // namespace game
