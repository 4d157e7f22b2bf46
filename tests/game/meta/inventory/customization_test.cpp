// Customization slots: the handler's table (first pair of a slot key wins,
// a missing slot is logged) and the basic slot's replace rule.

#include <gtest/gtest.h>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "game/meta/inventory/customization/customization_slot_handler.h"

namespace game::test {
namespace {

// A character with one slot key listed for two slots. They stand at heights 2 and 5, so the
// position of an attached object tells which of them took it.
struct Character {
    engine::SceneObject* root = engine::SceneObject::Create("Character");
    SlotKey* head = engine::DataAsset::Create<SlotKey>();
    BasicCustomizationSlot* first = nullptr;
    BasicCustomizationSlot* second = nullptr;
    CustomizationSlotHandler* handler = nullptr;

    Character() {
        head->SetName("Head");
        first = Slot("HeadSlot", {0, 2, 0});
        second = Slot("OtherHeadSlot", {0, 5, 0});
        // The object stays inactive while the handler is added and its pairs are assigned, so
        // whatever the handler does on activation finds the list complete.
        root->SetActive(false);
        handler = root->AddComponent<CustomizationSlotHandler>();
        // The same key twice is deliberate: lookups must end at the first pair and never reach the
        // second slot.
        handler->KeySlotPairList() = {{head, first}, {head, second}};
        root->SetActive(true);
    }
    BasicCustomizationSlot* Slot(const std::string& name, engine::Vector3 position) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->transform()->SetPosition(position);
        return object->AddComponent<BasicCustomizationSlot>();
    }
    static CustomizationObject* Hat(const std::string& name) {
        return engine::SceneObject::Create(name)->AddComponent<CustomizationObject>();
    }
};

TEST(CustomizationSlots, TheFirstPairOfASlotKeyWinsAndAMissingKeyIsLogged) {
    Character character;
    CustomizationObject* hat = Character::Hat("Hat");
    EXPECT_TRUE(character.handler->TryAddCustomizationObject(*character.head, hat));
    EXPECT_EQ(character.first->Occupant(), hat);
    EXPECT_EQ(character.second->Occupant(), nullptr);
    EXPECT_EQ(hat->transform()->parent(), character.first->transform());
    // Height 2 is that of the first slot, so the hat has moved to the slot and not merely been
    // recorded as its occupant.
    EXPECT_EQ(hat->transform()->position().y, 2.0f);

    auto* back = engine::DataAsset::Create<SlotKey>();
    back->SetName("Back");
    engine::LogCapture log;
    // Starts as the hat and not as null, so the check below proves that a failed unbind clears the
    // output.
    CustomizationObject* out = hat;
    EXPECT_FALSE(character.handler->TryAddCustomizationObject(*back, hat));
    EXPECT_FALSE(character.handler->TryUnbindCustomizationObject(*back, "", out));
    EXPECT_EQ(out, nullptr);
    // One line for each failed call, the add and the unbind.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Slot Key Back doesn't exist", "Slot Key Back doesn't exist"}));
}

// The slots keep their default settings here, under which a second object is turned away and the
// first stays. Only an unbind makes room.
TEST(CustomizationSlots, AnOccupiedSlotRefusesUnlessItReplaces) {
    Character character;
    CustomizationObject* hat = Character::Hat("Hat");
    CustomizationObject* cap = Character::Hat("Cap");
    character.handler->TryAddCustomizationObject(*character.head, hat);
    EXPECT_FALSE(character.handler->TryAddCustomizationObject(*character.head, cap));
    EXPECT_EQ(character.first->Occupant(), hat);

    CustomizationObject* out = nullptr;
    // The text argument does not select the occupant: the hat comes out although nothing here is
    // called "anything".
    EXPECT_TRUE(character.handler->TryUnbindCustomizationObject(*character.head, "anything", out));
    EXPECT_EQ(out, hat);
    // The slot is empty by now, so a second unbind fails, and the cap refused before is accepted.
    EXPECT_FALSE(character.handler->TryUnbindCustomizationObject(*character.head, "", out));
    EXPECT_TRUE(character.handler->TryAddCustomizationObject(*character.head, cap));
}

} // namespace
} // namespace game::test
