/*
 * Runs a filter against another object and checks whether it lets that object through. MakeFilter
 * builds a sleeping object, applies the settings and wakes it; Other builds the partner with a tag
 * and, if wanted, a group. ApplyFilter then gives the verdict and counts a pass, so a filter
 * carries state from one call to the next, and the table takes a new one for each case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene/scene_object.h"
#include "studio/interaction/physics_interaction_filter.h"

using engine::SceneObject;
using velmor::PhysicsInteractionFilter;
using velmor::PhysicsInteractionGroup;

namespace {

// A null group leaves the component off altogether, which is how the table gets a partner that
// belongs to no group.
SceneObject* Other(const char* tag, const char* group = nullptr) {
    SceneObject* o = SceneObject::Create("other");
    o->SetTag(tag);
    if (group) o->AddComponent<PhysicsInteractionGroup>()->GroupName = group;
    return o;
}

// Settings are applied before the filter wakes, as authored content would.
PhysicsInteractionFilter* MakeFilter(const std::function<void(PhysicsInteractionFilter&)>& configure) {
    SceneObject* self = SceneObject::Create("self");
    self->SetTag("Enemy");
    // Switched off before the component is added, because on an active object the filter would
    // wake inside AddComponent, before configure has run.
    self->SetActive(false);
    auto* filter = self->AddComponent<PhysicsInteractionFilter>();
    configure(*filter);
    self->SetActive(true);
    return filter;
}

} // namespace

TEST(PhysicsInteractionFilter, TableOfSettings) {
    struct Case {
        const char* name;
        std::function<void(PhysicsInteractionFilter&)> configure;
        const char* tag;
        const char* group;
        bool passes;
    };
    const std::vector<Case> cases = {
        {"default passes all", [](auto&) {}, "Untagged", nullptr, true},
        {"same group", [](auto& f) { f.hasGroup = true; f.groupName = "Group-A"; f.onlySameGroup = true; },
         "Untagged", "Group-A", true},
        {"other group", [](auto& f) { f.hasGroup = true; f.groupName = "Group-A"; f.onlySameGroup = true; },
         "Player", "Group-B", false},
        // Same-group wins over the player check.
        {"same group ignores player", [](auto& f) {
             // The partner is untagged, so the player check alone would refuse it; passing shows
             // that the group match decides.
             f.hasGroup = true; f.groupName = "Group-A"; f.onlySameGroup = true; f.onlyPlayer = true; },
         "Untagged", "Group-A", true},
        {"player", [](auto& f) { f.onlyPlayer = true; }, "Player", nullptr, true},
        {"not player", [](auto& f) { f.onlyPlayer = true; }, "Enemy", nullptr, false},
        // Player wins over the group settings.
        {"player ignores groups", [](auto& f) { f.onlyPlayer = true; f.spesificGroup = "Group-X"; },
         "Player", nullptr, true},
        {"same tag", [](auto& f) { f.onlySameTag = true; }, "Enemy", nullptr, true},
        {"other tag", [](auto& f) { f.onlySameTag = true; }, "Player", nullptr, false},
        // A group on the filter clears the same-tag rule.
        {"group clears same tag", [](auto& f) { f.onlySameTag = true; f.hasGroup = true; }, "Player", nullptr,
         true},
        {"specific group", [](auto& f) { f.spesificGroup = "Group-X"; }, "Untagged", "Group-X", true},
        {"specific group missing", [](auto& f) { f.spesificGroup = "Group-X"; }, "Untagged", nullptr, false},
        {"group list", [](auto& f) { f.multipleSpesificGroup = true; f.spesificGroupList = {"Group-1", "Group-2"}; },
         "Untagged", "Group-2", true},
        {"group list miss", [](auto& f) {
             f.multipleSpesificGroup = true; f.spesificGroupList = {"Group-1"}; f.spesificGroup = ""; },
         "Untagged", "Group-2", false},
        {"same tag then list", [](auto& f) {
             // The tags are Player and Enemy while the group is on the list: a group match does
             // not make up for a refused tag.
             f.onlySameTag = true; f.multipleSpesificGroup = true; f.spesificGroupList = {"Group-1"}; },
         "Player", "Group-1", false},
    };
    for (const Case& c : cases) {
        PhysicsInteractionFilter* filter = MakeFilter(c.configure);
        EXPECT_EQ(filter->ApplyFilter(*Other(c.tag, c.group)), c.passes) << c.name;
        // A new filter has a count of 0, so one pass gives 1, and a refusal leaves both the flag
        // and the count as they were.
        EXPECT_EQ(filter->IsTriggered(), c.passes) << c.name;
        EXPECT_EQ(filter->TriggerCount(), c.passes ? 1 : 0) << c.name;
    }
}

TEST(PhysicsInteractionFilter, CountsAndTheOwnGroup) {
    // Waking turns triggerOnce into a limited count with a maximum of 1. The second call is
    // refused and does not raise the count.
    PhysicsInteractionFilter* once = MakeFilter([](auto& f) { f.triggerOnce = true; });
    EXPECT_FALSE(once->triggerInfiniteTimes);
    EXPECT_EQ(once->maxTriggerCount, 1);
    SceneObject* other = Other("Untagged");
    EXPECT_TRUE(once->ApplyFilter(*other));
    EXPECT_FALSE(once->ApplyFilter(*other));
    EXPECT_EQ(once->TriggerCount(), 1);

    // No maximum is set here, so the filter's own limit of 2 applies: two passes, then a refusal.
    PhysicsInteractionFilter* limited = MakeFilter([](auto& f) { f.triggerInfiniteTimes = false; });
    EXPECT_TRUE(limited->ApplyFilter(*other));
    EXPECT_TRUE(limited->ApplyFilter(*other));
    EXPECT_FALSE(limited->ApplyFilter(*other));

    // With hasGroup set, waking puts a group component with this name on the filter's own object.
    PhysicsInteractionFilter* grouped = MakeFilter([](auto& f) { f.hasGroup = true; f.groupName = "Group-Rope"; });
    EXPECT_EQ(grouped->sceneObject()->GetComponent<PhysicsInteractionGroup>()->GroupName, "Group-Rope");
}
