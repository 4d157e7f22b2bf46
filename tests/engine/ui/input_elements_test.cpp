// Buttons and event triggers: when a click runs, and which entries a
// pointer notification runs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_types.h"

namespace engine {
namespace {

// One combination of the three switches that decide whether a click runs, with the expected
// outcome. The name becomes part of the test's name, where gtest allows no spaces.
struct ClickCase {
    const char* name;
    bool interactable;
    bool enabled;
    bool active;
    bool runs;
};

class ButtonClickTest : public testing::TestWithParam<ClickCase> {};

TEST_P(ButtonClickTest, RunsOnlyOnAnInteractableLiveButton) {
    const ClickCase& c = GetParam();
    SceneObject* element = SceneObject::CreateUI("play");
    auto* button = element->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&clicks] { ++clicks; });
    button->interactable = c.interactable;
    button->SetEnabled(c.enabled);
    element->SetActive(c.active);
    // The return value and the listener have to agree: a refused click returns false and leaves
    // the count at 0.
    EXPECT_EQ(button->Click(), c.runs);
    EXPECT_EQ(clicks, c.runs ? 1 : 0);
}

// Apart from the live case, each row turns off exactly one switch, so a failure names the
// condition that was ignored.
INSTANTIATE_TEST_SUITE_P(States, ButtonClickTest,
                         testing::Values(ClickCase{"Live", true, true, true, true},
                                         ClickCase{"NotInteractable", false, true, true, false},
                                         ClickCase{"Disabled", true, false, true, false},
                                         ClickCase{"Inactive", true, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EventTriggerTest, RunsTheEntriesOfTheNotificationInAuthoredOrderWithItsData) {
    SceneObject* element = SceneObject::CreateUI("card");
    auto* trigger = element->AddComponent<EventTrigger>();
    std::vector<std::string> runs;
    // Adds the entry with an empty callback first and then attaches the listener to the stored
    // entry. The label is copied because the parameter is gone by the time the listener runs,
    // while runs is shared by reference.
    auto add = [&](EventTriggerType type, std::string label) {
        trigger->triggers.push_back({type, {}});
        trigger->triggers.back().callback.AddListener(
            [&runs, label](const PointerEventData& data) { runs.push_back(label + " " + std::to_string(data.pointerId)); });
    };
    add(EventTriggerType::PointerDown, "down");
    add(EventTriggerType::PointerUp, "up");
    // A second entry of the same type, set apart by another one, shows that all matching entries
    // run and that they keep their order.
    add(EventTriggerType::PointerDown, "down again");
    PointerEventData data;
    data.pointerId = 4;
    PointerEvents::Down(*element, data);
    EXPECT_EQ(runs, (std::vector<std::string>{"down 4", "down again 4"}));
    runs.clear();
    // The trigger has no entry for entering, so this notification must leave the list empty.
    PointerEvents::Enter(*element, data);
    EXPECT_TRUE(runs.empty());
    PointerEvents::Up(*element, data);
    EXPECT_EQ(runs, std::vector<std::string>{"up 4"});
}

TEST(EventTriggerTest, NotificationsAreNamedForContent) {
    RegisterUiTypes();
    const TypeInfo& type = TypeOf<EventTriggerType>();
    ASSERT_NE(type.FindEnumName("PointerUp"), nullptr);
    // Compares with the enum itself rather than a fixed number, so it checks the name's mapping
    // and leaves the numbering free.
    EXPECT_EQ(type.FindEnumName("PointerUp")->value, static_cast<int64_t>(EventTriggerType::PointerUp));
}

} // namespace
} // namespace engine
