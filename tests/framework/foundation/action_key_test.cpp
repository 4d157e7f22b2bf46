/*
 * Exercises the keyed event components on a single scene object: callbacks are stored under an
 * ActionKey asset and run when that key is invoked, on one listener directly or on the whole
 * object through InvokeActionKey. The fixture registers the types, then tests add the components
 * they need to `object` and write into `log`, so the expected vectors check order as well as
 * count. Later tests cover lifecycle relays, particle stop notices, positional records kept per
 * tag, and lookups in the type registry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/types/invokable.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_registry.h"
#include "framework/foundation/events/action_invokable.h"
#include "framework/foundation/events/action_key_listener.h"
#include "framework/foundation/events/event_types.h"
#include "framework/foundation/events/particle_listener.h"
#include "framework/foundation/events/positional_event_registry.h"
#include "framework/foundation/events/scene_object_events.h"

using namespace kestrun;

namespace {

class Door : public engine::Component {
public:
    int opened = 0;
    void Open() { ++opened; }
};

class ActionKeyTest : public testing::Test {
protected:
    void SetUp() override {
        // SetUp runs after the member initialisers below, so the object and both keys already
        // exist by the time the types are registered.
        RegisterEventTypes();
        engine::RegisterType<Door>();
        // Ties the string "Open" to the method; a persistent call names its target by this same
        // string.
        engine::RegisterInvokable<Door>("Open", &Door::Open);
    }
    engine::SceneObject* object = engine::SceneObject::Create("door");
    ActionKey<>* open = engine::DataAsset::Create<ActionKey<>>();
    // No test registers a callback under this key, so it plays the key that has no event.
    ActionKey<>* close = engine::DataAsset::Create<ActionKey<>>();
    std::vector<std::string> log;
};

TEST_F(ActionKeyTest, RegisteringTwiceUnderOneKeyMakesOneEventRunningBoth) {
    auto* listener = object->AddComponent<ActionKeyListener>();
    listener->Register(open, [&] { log.push_back("first"); });
    listener->Register(open, [&] { log.push_back("second"); });
    EXPECT_EQ(listener->actionDictionary().size(), 1u);
    listener->Invoke(open);
    listener->Invoke(close); // no event: nothing
    // A null key has to be tolerated as well: the log must still hold just the two entries from
    // `open`.
    listener->Invoke(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST_F(ActionKeyTest, UnregisterRemovesTheLastEqualCallback) {
    auto* listener = object->AddComponent<ActionKeyListener>();
    // Kept in named Actions because Unregister finds its target by equality, so the same `a` has
    // to be passed again later.
    Action<> a([&] { log.push_back("a"); });
    Action<> b([&] { log.push_back("b"); });
    listener->Register(open, a);
    listener->Register(open, b);
    listener->Register(open, a);
    // The list is a, b, a at this point. Dropping the last match leaves a, b, while dropping the
    // first would leave b, a and fail the check.
    listener->Unregister(open, a);
    listener->Unregister(close, a); // no event: nothing
    listener->Invoke(open);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(ActionKeyTest, AuthoredCallbacksRunWithoutRunTimeOnes) {
    auto* door = object->AddComponent<Door>();
    auto* listener = object->AddComponent<ActionKeyListener>();
    // The event is filled through the dictionary with no Register call, so the persistent call
    // alone can raise `opened`.
    listener->actionDictionary()[open].AddPersistentCall({door, "Open", {}});
    listener->Invoke(open);
    EXPECT_EQ(door->opened, 1);
}

TEST_F(ActionKeyTest, InvokingAKeyReachesEveryReceiverInComponentOrder) {
    // The order of these two AddComponent calls decides the expected log: the invokable is
    // attached first and so must be reached first.
    auto* invokable = object->AddComponent<ActionInvokable>();
    auto* listener = object->AddComponent<ActionKeyListener>();
    ActionKey<>* seen = nullptr;
    invokable->onInvoked += [&](ActionKey<>* key) {
        seen = key;
        log.push_back("invokable");
    };
    listener->Register(open, [&] { log.push_back("listener"); });
    InvokeActionKey(object, open);
    EXPECT_EQ(seen, open);
    EXPECT_EQ(log, (std::vector<std::string>{"invokable", "listener"}));
}

TEST_F(ActionKeyTest, SceneObjectEventsRelayEveryNotification) {
    auto* events = object->AddComponent<SceneObjectEvents>();
    for (auto* relay : {&events->onStart, &events->onEnable, &events->onDisable, &events->onDestroy}) {
        // `name` points at a string literal, so the handler may copy the pointer and use it long
        // after this loop has ended.
        const char* name = relay == &events->onStart    ? "start"
                           : relay == &events->onEnable ? "enable"
                           : relay == &events->onDisable ? "disable"
                                                         : "destroy";
        *relay += [this, name](engine::SceneObject* o) { log.push_back(std::string(name) + " " + o->name()); };
    }
    // The step brings on the start notice, so it must come before the toggling for "start door" to
    // lead the log.
    engine::Application::Step(0.02f);
    for (int i = 0; i < 2; ++i) {
        object->SetActive(false);
        object->SetActive(true);
    }
    // Destroying an object that is still active adds a last disable before the destroy, which
    // makes seven entries: one start, four from the two toggles, two from here.
    engine::Object::DestroyImmediate(object);
    EXPECT_EQ(log, (std::vector<std::string>{"start door", "disable door", "enable door", "disable door",
                                             "enable door", "disable door", "destroy door"}));
}

TEST_F(ActionKeyTest, ParticleListenerTellsItsSubscribers) {
    auto* listener = object->AddComponent<ParticleListener>();
    ParticleListener* told = nullptr;
    listener->onParticleStopped += [&](ParticleListener* l) { told = l; };
    listener->OnParticleSystemStopped();
    EXPECT_EQ(told, listener);
}

TEST_F(ActionKeyTest, PositionalEventsKeepTheLatestRecordPerTag) {
    // Must be a component to be attached to the object and an IMainBehaviour to be accepted as the
    // owner.
    class Owner : public engine::Component, public IMainBehaviour {};
    auto* registry = object->AddComponent<PositionalEventRegistry>();
    auto* owner = object->AddComponent<Owner>();
    registry->SetOwnerMain(owner);
    EXPECT_EQ(registry->OwnerMain(), owner);

    std::vector<float> notified;
    registry->onRegisterFloatEvent += [&](PositionalEventRegistry*, std::string tag, PositionalEventArgs args) {
        EXPECT_EQ(tag, "hit");
        notified.push_back(args.Point.x);
    };
    // The fifth initialiser is Point; its x value, 1 and then 2, tells the two records apart.
    registry->NotifyPositionalEvent("hit", {nullptr, nullptr, nullptr, nullptr, {1, 0, 0}, {}});
    registry->NotifyPositionalEvent("hit", {nullptr, nullptr, nullptr, nullptr, {2, 0, 0}, {}});
    EXPECT_EQ(notified, (std::vector<float>{1, 2}));
    // Both notices reached the handler, yet one record remains under "hit", and its x of 2 shows
    // that the second replaced the first.
    ASSERT_EQ(registry->attackEvents().size(), 1u);
    EXPECT_EQ(registry->attackEvents().Find("hit")->Point.x, 2);
}

TEST_F(ActionKeyTest, EventTypesAreRegisteredUnderTheirNames) {
    for (const char* name : {"EventSignalContainer", "PanelRequestSignalContainer", "AdCommandSignalContainer",
                             "LocalEventKeeper", "SceneObjectLocalEventKeeper", "ActionKey", "ActionKeyListener",
                             "EventDelegationContainer", "UIPanelKey", "MonoEventKey"})
        EXPECT_NE(engine::TypeRegistry::FindByName(name), nullptr) << name;
    const engine::TypeInfo* listener = engine::TypeRegistry::FindByName("ActionKeyListener");
    // An assertion that stops the test, since the pointer is dereferenced right below.
    ASSERT_NE(listener, nullptr);
    EXPECT_NE(listener->FindField("_serializedJson_actionDictionary"), nullptr);
    EXPECT_NE(listener->FindField("_serializedObject_actionDictionary"), nullptr);
}

} // namespace
