// The pushers: shared list keys, list and single pushes and their exact
// undo, the multiple push's blackboard rule, and the silent removal after
// the blackboard has gone.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "../../blackboards/blackboard_test_support.h"
#include "framework/actors/core/lookups/actor_keys.h"
#include "framework/actors/core/spawning/object_pusher.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "framework/variables/key_families/engine_keys.h"

namespace kestrun {
namespace {

using Objects = std::vector<engine::SceneObject*>;

// The fixture holds two keys, the blackboards registered under them, and the variable keys for the
// list and the single slot. Members initialize in declaration order, so sceneKey and otherKey must
// stay above the blackboards that are registered with them. gtest constructs a fresh fixture for
// each test, so a test starts with new blackboards.
struct PusherFixture : ::testing::Test {
    BlackboardKey* sceneKey = Asset<BlackboardKey>("Scene");
    BlackboardKey* otherKey = Asset<BlackboardKey>("Other");
    VariableBlackboard* scene = Registered(sceneKey, "SceneBlackboard");
    VariableBlackboard* other = Registered(otherKey, "OtherBlackboard");
    IListSceneObjectCVK* targets = test_support::MakeKey<IListSceneObjectCVK>("Targets");
    SceneObjectCVK* camera = test_support::MakeKey<SceneObjectCVK>("Camera");

    // The keeper is used through static calls and outlives the fixture. Without the reset,
    // blackboards registered here would still be found by later tests.
    ~PusherFixture() override { GlobalBlackboardKeeper::Reset(); }

    template <class T>
    static T* Asset(const std::string& name) {
        auto* asset = engine::DataAsset::Create<T>();
        asset->SetName(name);
        return asset;
    }
    static VariableBlackboard* Registered(BlackboardKey* key, const std::string& name) {
        auto* blackboard = engine::SceneObject::Create(name)->AddComponent<VariableBlackboard>();
        GlobalBlackboardKeeper::Add(key, blackboard);
        return blackboard;
    }
    static engine::SceneObject* Object(const std::string& name) { return engine::SceneObject::Create(name); }
    // Gives null when the variable is absent, so a test may ask before anything has been pushed.
    // What it returns is the list handle itself, which lets a test compare identity as well as
    // contents.
    ListOf<SceneObjectRef> List(VariableBlackboard* blackboard) {
        auto variable = blackboard->Get(*targets, false);
        return variable == nullptr ? nullptr : variable->Value();
    }
    // A null list gives an empty result, so an empty result alone does not tell a missing list
    // from one without elements.
    static Objects Items(const ListOf<SceneObjectRef>& list) {
        Objects items;
        if (list != nullptr)
            for (const SceneObjectRef& item : *list) items.push_back(item.get());
        return items;
    }
    // The pusher is configured but not pushed here. A test either calls TryPush itself or lets
    // Frame do it.
    SceneObjectPusher* ScenePusher(engine::SceneObject* published) {
        auto* pusher = Object("Pusher of " + published->name())->AddComponent<SceneObjectPusher>();
        pusher->Configure(sceneKey, published, targets);
        return pusher;
    }
    // Sets the blackboard key but no variable key. The caller must follow with SetList, SetSingle
    // or SetMultiple before a push can succeed.
    ObjectPusher* Pusher() {
        auto* pusher = Object("Pusher")->AddComponent<ObjectPusher>();
        pusher->SetBlackboardKey(sceneKey);
        return pusher;
    }
    // One step lets new pushers push by themselves and lets a destroyed pusher take its values
    // back, so tests call it after either change.
    static void Frame() { engine::Application::Step(0.02f); }
    // The lookup is dereferenced unchecked, so the variable must already exist on the blackboard.
    // A variable that holds no object gives null.
    engine::SceneObject* Camera(VariableBlackboard* blackboard) {
        return blackboard->Get(*camera, false)->Value().get();
    }
};

TEST_F(PusherFixture, ScenePushersOfOneKeyFillOneListAndEachTakesOutOnlyItsOwn) {
    engine::SceneObject* a = Object("A");
    engine::SceneObject* b = Object("B");
    SceneObjectPusher* first = ScenePusher(a);
    ScenePusher(b);
    Frame();
    // This handle is kept past the removal below, to show that the list object stays the same
    // while its contents change.
    ListOf<SceneObjectRef> list = List(scene);
    EXPECT_EQ(Items(list), (Objects{a, b}));
    // The frame has already pushed this one, so the call meets a pusher that is in the pushed
    // state. A repeated append would give {a, b, a}.
    first->TryPush();
    EXPECT_EQ(Items(list), (Objects{a, b})) << "a second push adds nothing";
    // Destroys the component and not its scene object. The removal is checked after the next
    // frame, with no TryRemove call from the test.
    engine::Object::Destroy(first);
    Frame();
    EXPECT_EQ(List(scene), list) << "the list is changed in place";
    EXPECT_EQ(Items(list), (Objects{b}));
}

TEST_F(PusherFixture, AListPushAppendsToAFilledListAndItsRemovalTakesOnlyItsElements) {
    engine::SceneObject* x = Object("X");
    engine::SceneObject* y = Object("Y");
    engine::SceneObject* z = Object("Z");
    // Puts x in the list beforehand, so that the next pusher has to append to an existing list
    // instead of starting one.
    ScenePusher(x)->TryPush();
    ObjectPusher* pusher = Pusher();
    pusher->SetList(targets, {y, z});
    pusher->TryPush();
    // The second call must be ignored: the list stays {x, y, z} and does not become {x, y, z, y,
    // z}.
    pusher->TryPush();
    EXPECT_EQ(Items(List(scene)), (Objects{x, y, z}));
    // Takes out y and z but leaves x, which another pusher put there, and lowers the pushed flag.
    pusher->TryRemove();
    EXPECT_EQ(Items(List(scene)), (Objects{x}));
    EXPECT_FALSE(pusher->IsPushed());
}

TEST_F(PusherFixture, ASinglePushOverwritesAndItsRemovalClearsWhateverIsThere) {
    engine::SceneObject* held = Object("Held");
    engine::SceneObject* main = Object("Main");
    // Gives the variable a value before the push, so the test can tell whether removal would bring
    // the old value back.
    scene->SetValueOrCreateNewAndSet(*camera, engine::Boxed::FromObject(held));
    ObjectPusher* pusher = Pusher();
    pusher->SetSingle(camera, main);
    pusher->TryPush();
    EXPECT_EQ(Camera(scene), main);
    // Changes the variable behind the pusher's back. The removal still clears it: it neither
    // checks that its own object is there nor restores Held.
    scene->Get(*camera, false)->SetValue(Object("Later"));
    pusher->TryRemove();
    EXPECT_EQ(Camera(scene), nullptr);
}

TEST_F(PusherFixture, ASinglePushCreatesTheVariableByItsKey) {
    engine::SceneObject* main = Object("Main");
    ObjectPusher* pusher = Pusher();
    pusher->SetSingle(camera, main);
    // No variable exists for this key yet and TryPush is not called, so the frame has to both
    // create the variable and push into it.
    Frame();
    // Must be fatal, because Camera dereferences the variable and would crash if the push had not
    // created it.
    ASSERT_TRUE(pusher->IsPushed());
    EXPECT_EQ(Camera(scene), main);
}

TEST_F(PusherFixture, EntriesWithoutAKeyOfTheirOwnUseThePushersBlackboard) {
    engine::SceneObject* mainCamera = Object("MainCamera");
    engine::SceneObject* uiCamera = Object("UICamera");
    // The first two entries use the same variable key with different objects. If both went to one
    // blackboard, the later would overwrite the earlier, so the two results show where each entry
    // went.
    ObjectPushInfo own;
    own.IsUniqueBlackboardKey = true;
    own.BlackboardKey = otherKey;
    own.variableCVK_ = camera;
    own.ObjectValue = uiCamera;
    ObjectPushInfo shared;
    shared.BlackboardKey = otherKey; // overwritten: the entry has no key of its own
    shared.variableCVK_ = camera;
    shared.ObjectValue = mainCamera;
    // A list entry on the blackboard that has no list variable yet, so the push has to supply the
    // list before it can add the two cameras.
    ObjectPushInfo listed;
    listed.IsUniqueBlackboardKey = true;
    listed.BlackboardKey = otherKey;
    listed.IsListPush = true;
    listed.variableCVK_ = targets;
    listed.ObjectList = {mainCamera, uiCamera};
    ObjectPusher* pusher = Pusher();
    pusher->SetMultiple({own, shared, listed});
    Frame();
    EXPECT_EQ(Camera(other), uiCamera);
    EXPECT_EQ(Camera(scene), mainCamera);
    EXPECT_EQ(Items(List(other)), (Objects{mainCamera, uiCamera})) << "a new list variable gets a list first";
    // The pushed state is kept per entry, and PushList has the entries in the order given to
    // SetMultiple.
    EXPECT_TRUE(pusher->PushList()[0].IsPushed());
    EXPECT_TRUE(pusher->PushList()[1].IsPushed());
    // Destroying the one pusher undoes the three entries on both blackboards: the two single
    // variables are cleared and the list loses both elements.
    engine::Object::Destroy(pusher);
    Frame();
    EXPECT_EQ(Camera(other), nullptr);
    EXPECT_EQ(Camera(scene), nullptr);
    EXPECT_TRUE(Items(List(other)).empty());
}

TEST_F(PusherFixture, RemovalAfterTheBlackboardWasUnregisteredIsSilent) {
    ObjectPusher* pusher = Pusher();
    pusher->SetSingle(camera, Object("Main"));
    SceneObjectPusher* listPusher = ScenePusher(Object("A"));
    Frame();
    // Both pushers have pushed by now. Taking the blackboard away first means their removal finds
    // nothing under the key.
    GlobalBlackboardKeeper::Remove(sceneKey);
    // Capturing starts after the pushes, so the count covers the two removals alone.
    engine::LogCapture log;
    pusher->TryRemove();
    listPusher->TryRemove();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    // Nothing was undone, so the flag stays raised although TryRemove was called. IsPushed after a
    // removal therefore tells whether the removal took place.
    EXPECT_TRUE(pusher->IsPushed());
    EXPECT_TRUE(listPusher->IsPushed());
}

TEST_F(PusherFixture, AMissingKeyOrBlackboardIsLoggedAndNothingIsPushed) {
    engine::LogCapture log;
    // Pusher() has already set the blackboard key, so the null key that gets logged is the
    // variable key.
    ObjectPusher* keyless = Pusher();
    keyless->TryPush();
    EXPECT_TRUE(log.Contains("Key null! Pusher"));
    EXPECT_FALSE(keyless->IsPushed());
    ObjectPusher* nowhere = Pusher();
    // The key asset exists but was never added to the keeper. It is named because the expected
    // message quotes that name.
    nowhere->SetBlackboardKey(Asset<BlackboardKey>("Unregistered"));
    nowhere->SetSingle(camera, Object("Main"));
    nowhere->TryPush();
    EXPECT_TRUE(log.Contains("No global blackboard is registered under Unregistered; nothing pushed."));
    EXPECT_FALSE(nowhere->IsPushed());
}

TEST_F(PusherFixture, ValuesThatDoNotFitTheVariableAreLoggedNotThrown) {
    engine::SceneObject* kept = Object("Kept");
    ObjectPusher* pusher = Pusher();
    // The second element is an asset, not a scene object, so it cannot go into a list of scene
    // objects. It comes after a fitting one to show how far the push gets.
    pusher->SetList(targets, {kept, engine::DataAsset::Create<BlackboardKey>()});
    engine::LogCapture log;
    EXPECT_NO_THROW(pusher->TryPush());
    EXPECT_TRUE(log.ContainsSubstring("Push into Targets failed: "));
    // Elements go in one by one and a failure does not roll back: kept was added before the asset
    // failed, so the list ends as {kept}.
    EXPECT_EQ(Items(List(scene)), (Objects{kept})) << "the elements before the misfit stay";
}

} // namespace
} // namespace kestrun

namespace kestrun {
namespace {

// One authoring mistake, or none, with the three messages it should give: for the key, the value
// and the list, in that order. An empty message means the field has no complaint.
struct CheckCase {
    const char* what;
    CustomVariableKey<>* key;
    bool isListPush;
    engine::Object* value;
    std::vector<engine::Object*> list;
    ObjectPushCheck expected;
};

TEST(ObjectPushChecks, EachFieldReportsTheFirstRuleItBreaks) {
    auto* groupKey = test_support::MakeKey<ActorGroupCVK>("Squad");
    auto* objectKey = test_support::MakeKey<SceneObjectCVK>("Camera");
    auto* listKey = test_support::MakeKey<IListSceneObjectCVK>("Targets");
    engine::SceneObject* plain = engine::SceneObject::Create("Plain");
    engine::Object* asset = engine::DataAsset::Create<BlackboardKey>();
    // Just the field that belongs to the push kind is judged. The second row is a list push with a
    // null value, and its value message stays empty. A wrong key kind is reported twice, once at
    // the key and once at the value or list field it makes unusable.
    const std::vector<CheckCase> cases = {
        {"no key", nullptr, false, plain, {}, {"Key field cannot be null!", "", ""}},
        {"list push, single key", objectKey, true, nullptr, {plain},
         {"Key field must be IListCustomVariableKey!", "", "Key field must be a IListCustomVariableKey"}},
        {"single push, list key", listKey, false, plain, {},
         {"Key field must NOT be IListCustomVariableKey!", "Key field must be a singular CVK", ""}},
        {"a scene object for a scene object key", objectKey, false, plain, {}, {}},
        {"an asset for a component key", groupKey, false, asset, {}, {"", "Must be a type of ActorGroup", ""}},
        {"a scene object without the component", groupKey, false, plain, {}, {"", "Must be a type of ActorGroup", ""}},
        {"a null element", listKey, true, nullptr, {plain, nullptr}, {"", "", "List element cannot be null!"}},
        {"an asset element", listKey, true, nullptr, {asset}, {"", "", "List element has to be type of SceneObject"}},
    };
    for (const CheckCase& c : cases) {
        ObjectPushInfo entry;
        entry.variableCVK_ = c.key;
        entry.IsListPush = c.isListPush;
        entry.ObjectValue = c.value;
        // Elements are built from the raw pointers one at a time, nulls included, since the null
        // row depends on a null element reaching the check.
        for (engine::Object* item : c.list) entry.ObjectList.emplace_back(item);
        const ObjectPushCheck check = entry.CheckAuthoring();
        EXPECT_EQ(check.key, c.expected.key) << c.what;
        EXPECT_EQ(check.value, c.expected.value) << c.what;
        EXPECT_EQ(check.list, c.expected.list) << c.what;
    }
}

TEST(ObjectPushChecks, ASceneObjectBecomesItsComponentWhereTheKeyWantsOne) {
    auto* groupKey = test_support::MakeKey<ActorGroupCVK>("Squad");
    engine::SceneObject* squad = engine::SceneObject::Create("Squad");
    auto* group = squad->AddComponent<ActorGroup>();
    auto* pusher = engine::SceneObject::Create("Pusher")->AddComponent<ObjectPusher>();
    // The value is the scene object, while the key takes an ActorGroup. The component added above
    // is what makes this pass, unlike the table row with a plain scene object.
    pusher->SetSingle(groupKey, squad);
    EXPECT_TRUE(pusher->ShowsValueField());
    EXPECT_FALSE(pusher->ShowsListField());
    const std::vector<ObjectPushCheck> checks = pusher->CheckAuthoring();
    // A pusher with a single value reports exactly one check. The assertion is fatal because the
    // next line indexes the result.
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_TRUE(checks[0].value.empty());
    BlackboardKey* key = engine::DataAsset::Create<BlackboardKey>();
    pusher->SetBlackboardKey(key);
    auto* blackboard = engine::SceneObject::Create("Global")->AddComponent<VariableBlackboard>();
    // The registration has to come before TryPush, which finds the blackboard through the key.
    GlobalBlackboardKeeper::Add(key, blackboard);
    pusher->TryPush();
    EXPECT_EQ(groupKey->Get(blackboard)->Value().get(), group) << "the converted component is what is pushed";
    // This test has no fixture whose destructor would reset the keeper, so it drops its own
    // registration.
    GlobalBlackboardKeeper::Reset();
}

} // namespace
} // namespace kestrun
