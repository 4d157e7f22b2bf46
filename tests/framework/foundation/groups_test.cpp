/*
 * Builds scene objects that carry a membership component, moves them in and out of a group, and
 * checks the events, counts and mirrored collections that result. Record subscribes the log to the
 * group's events at the moment a test calls it, so earlier setup leaves no trace in the log. Later
 * tests attach a component group or a linked dictionary to the same group and check that it
 * follows along. The last two tests stand apart and cover a registry that counts repeated
 * registrations and a list that fills itself on first use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/diagnostics/errors.h"
#include "engine/core/scene/scene_object.h"
#include "framework/foundation/pools/component_group.h"
#include "framework/foundation/collections/component_list.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/foundation/pools/linked_scene_object_group_dictionary.h"
#include "framework/foundation/pools/model_scene_object_registry.h"
#include "framework/foundation/pools/scene_object_being.h"
#include "framework/foundation/pools/scene_object_group.h"
#include "framework/foundation/services/tag_definer.h"

using engine::SceneObject;
using kestrun::ISceneObjectBeing;
using kestrun::SceneObjectBeing;
using kestrun::SceneObjectGroup;

namespace {

// An empty component that serves as a type to look for on members.
class Health : public engine::Component {};

class GroupTest : public testing::Test {
protected:
    SceneObjectGroup* group = SceneObject::Create("group")->AddComponent<SceneObjectGroup>();
    std::vector<std::string> log;

    // Without the flag the member has no Health, which is how tests make objects that the
    // component collections cannot use.
    SceneObjectBeing* Member(const std::string& name, bool withHealth = false) {
        SceneObject* object = SceneObject::Create(name);
        if (withHealth) object->AddComponent<Health>();
        return object->AddComponent<SceneObjectBeing>();
    }
    // The count handler reads the group while the event is running, so the logged numbers also
    // show that the count was already updated when the event was raised.
    void Record() {
        group->onSceneObjectAdded.Subscribe([this](ISceneObjectBeing* b) { log.push_back("added " + b->name()); });
        group->onSceneObjectRemoved.Subscribe([this](ISceneObjectBeing* b) { log.push_back("removed " + b->name()); });
        group->onSceneObjectCountChanged.Subscribe([this] { log.push_back("count " + std::to_string(group->Count())); });
    }
};

TEST_F(GroupTest, AddAndRemoveRaiseTheirEventsThenCount) {
    Record();
    SceneObjectBeing* a = Member("a");
    group->AddActor(a);
    group->RemoveActor(a);
    EXPECT_EQ(log, (std::vector<std::string>{"added a", "count 1", "removed a", "count 0"}));
}

TEST_F(GroupTest, MisuseIsLoggedAndChangesNothing) {
    SceneObjectBeing* a = Member("a");
    group->AddActor(a);
    // Called after the valid add, so the empty log proves that the two refused calls raised no
    // event.
    Record();
    engine::LogCapture capture;
    group->AddActor(a);
    group->RemoveActor(Member("stranger"));
    EXPECT_TRUE(capture.Contains("SceneObject already exists!"));
    EXPECT_TRUE(capture.Contains("SceneObject doesn't exists!"));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(group->Count(), 1);
}

// A member leaves by itself in both cases; the test does not call RemoveActor.
TEST_F(GroupTest, MemberLeavesWhenDestroyedOrReturnedToItsPool) {
    SceneObjectBeing* destroyed = Member("destroyed");
    SceneObjectBeing* returned = Member("returned");
    group->AddActor(destroyed);
    group->AddActor(returned);
    Record();
    returned->OnReturnedToSceneObjectPool();
    engine::Object::Destroy(destroyed->sceneObject());
    // The destroyed object's removal is checked after a frame step, while the pooled one leaves
    // during the call above. This gives the order in the log.
    engine::Application::Step(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"removed returned", "count 1", "removed destroyed", "count 0"}));
    EXPECT_TRUE(group->SceneObjectList().empty());
}

// There is no single bulk event: the count is reported as 2, 1 and 0 between the removals.
TEST_F(GroupTest, RemoveAllLeavesFrontToBackEachWithItsEvents) {
    for (const char* name : {"a", "b", "c"}) group->AddActor(Member(name));
    Record();
    group->RemoveAll();
    EXPECT_EQ(log, (std::vector<std::string>{"removed a", "count 2", "removed b", "count 1", "removed c", "count 0"}));
}

TEST_F(GroupTest, AuthoredMembersJoinSilentlyOnFirstAccess) {
    group->InitialSceneObjects() = {Member("a")->sceneObject(), Member("b")->sceneObject()};
    Record();
    // Reading the count does not trigger the initial fill, so it is still 0 although two objects
    // are listed. The order of these checks matters, because asking for the list is what fills the
    // group.
    EXPECT_EQ(group->Count(), 0);
    group->RemoveAll(); // never initialised: nothing to remove
    EXPECT_EQ(group->SceneObjectList().size(), 2u);
    EXPECT_EQ(group->Count(), 2);
    // Record was active during the fill, so the empty log shows that authored members join without
    // events.
    EXPECT_TRUE(log.empty());
}

// SetFill only stores the settings; the search happens in FillListByChildren, which writes its
// result to the initial objects and not to the live members.
TEST_F(GroupTest, FillListByChildrenTakesTheTaggedObjects) {
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* tagged = SceneObject::Create("tagged");
    tagged->transform()->SetParent(parent->transform(), false);
    tagged->AddComponent<kestrun::TagDefiner>()->SetTag("enemy");
    SceneObject::Create("other")->transform()->SetParent(parent->transform(), false);
    group->SetFill(parent, "enemy", true);
    group->FillListByChildren();
    ASSERT_EQ(group->InitialSceneObjects().size(), 1u);
    EXPECT_EQ(group->InitialSceneObjects()[0].get(), tagged);
}

TEST_F(GroupTest, ComponentGroupMirrorsTheConnectedGroup) {
    auto* components = SceneObject::Create("components")->AddComponent<kestrun::ComponentGroup<Health>>();
    // Connected while the group is still empty, so the members below arrive through the group's
    // changes.
    components->SetConnectedSceneObjectGroup(group);
    SceneObjectBeing* early = Member("early", true);
    group->AddActor(early);
    // The connected collection leaves this member out, which is why its list has one entry while
    // the group has two.
    group->AddActor(Member("no health"));
    std::vector<std::string> seen;
    // Subscribed after the first additions, so early is not reported as added, though its later
    // removal is.
    components->onComponentAdded.Subscribe([&](ISceneObjectBeing* b, Health*) { seen.push_back("added " + b->name()); });
    components->onComponentRemoved.Subscribe([&](ISceneObjectBeing* b, Health*) { seen.push_back("removed " + b->name()); });
    EXPECT_EQ(components->ComponentList().size(), 1u);
    // Opened here so that the error count covers the later add and the destruction of a mirrored
    // member.
    engine::LogCapture capture;
    SceneObjectBeing* late = Member("late", true);
    group->AddActor(late);
    EXPECT_EQ(seen, (std::vector<std::string>{"added late"}));
    EXPECT_TRUE(components->ContainsComponent(late->sceneObject()->GetComponent<Health>()));
    engine::Object::Destroy(early->sceneObject());
    engine::Application::Step(0.02f);
    EXPECT_EQ(seen, (std::vector<std::string>{"added late", "removed early"}));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(components->Count(), 1);
}

// Here the beings are added to the component group directly. A repeated one and one without Health
// each log an error and leave the count at 1.
TEST_F(GroupTest, ComponentGroupReportsABeingWithoutTheComponent) {
    auto* components = SceneObject::Create("components")->AddComponent<kestrun::ComponentGroup<Health>>();
    SceneObjectBeing* a = Member("a", true);
    components->AddActor(a);
    engine::LogCapture capture;
    components->AddActor(a);
    components->AddActor(Member("bare"));
    EXPECT_TRUE(capture.Contains("Component already exists!"));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2u);
    EXPECT_EQ(components->Count(), 1);
}

TEST_F(GroupTest, LinkedDictionaryFollowsTheGroupUntilUnlinked) {
    SceneObjectBeing* a = Member("a", true);
    group->AddActor(a);
    kestrun::LinkedSceneObjectGroupDictionary<Health> linked;
    // Linking takes in members that are already present, so the count is 1 without a further add.
    linked.LinkIfNotLinked(group);
    EXPECT_EQ(linked.Count(), 1);
    std::vector<std::string> seen;
    // The suffix is added only if the handler still receives a Health pointer, so the expected
    // text shows that the component is handed over with the removal.
    linked.onRemoved.Subscribe([&](SceneObject* o, Health* h) { seen.push_back(o->name() + (h ? " health" : "")); });
    group->RemoveActor(a);
    EXPECT_EQ(seen, (std::vector<std::string>{"a health"}));
    // After unlinking, the new member below must not reach the dictionary, so its count stays 0.
    linked.UnlinkIfLinked();
    group->AddActor(Member("b", true));
    EXPECT_EQ(linked.Count(), 0);
}

TEST(ModelSceneObjectRegistry, KeyIsPresentWhileSomethingIsRegistered) {
    auto* key = engine::DataAsset::Create<kestrun::SceneObjectKey>();
    SceneObject* a = SceneObject::Create("a");
    kestrun::ModelSceneObjectRegistry registry;
    int unregistered = 0;
    registry.onUnregister.Subscribe([&](kestrun::SceneObjectKey*, SceneObject*) { ++unregistered; });
    registry.Register(key, a);
    // The same pair is stored twice and not merged, so it takes two calls to Unregister before the
    // key disappears.
    registry.Register(key, a);
    registry.Unregister(key, a);
    EXPECT_EQ(registry.GetSceneObjects(key).size(), 1u);
    registry.Unregister(key, a);
    EXPECT_FALSE(registry.Contains(key));
    registry.Unregister(key, a);
    // The third call found nothing to remove but still raised the event, which makes 3 and not 2.
    EXPECT_EQ(unregistered, 3);
    EXPECT_THROW(registry.GetSceneObjects(key), engine::KeyNotFoundError);
}

TEST(ComponentList, FillsFromTheTransformOnceOnFirstUse) {
    SceneObject* point = SceneObject::Create("point");
    point->AddComponent<Health>();
    kestrun::ComponentList<Health> list(true, point->transform());
    // Added after the list was built but before its first use. The count of 2 shows that the fill
    // was delayed until then.
    point->AddComponent<Health>();
    EXPECT_EQ(list.Count(), 2);
    // Emptying one slot must not cause a second fill, so the count stays at 1.
    list.RemoveAt(0);
    EXPECT_EQ(list.Count(), 1);
}

} // namespace
