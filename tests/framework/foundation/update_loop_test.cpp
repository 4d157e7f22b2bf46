/*
 * Checks which subscribed actions run in a frame, in what order, and from when a change to the
 * subscriptions counts. Tests register recording actions, directly or through listeners, advance
 * the application with Frame and compare the shared list of calls. ConfiguredUpdateHandler orders
 * actions by tags listed per phase and must be initialised before registration, whereas
 * StaticUpdater is a singleton created on demand that outlives scene loads. In both, the fixed
 * phase comes first, then update, then late update.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/errors.h"
#include "engine/core/loop/routine.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "framework/foundation/events/action.h"
#include "framework/foundation/services/configured_update_handler.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/foundation/services/persistent_singleton.h"
#include "framework/foundation/services/static_updater.h"
#include "framework/foundation/services/update_handler_config.h"
#include "framework/foundation/services/update_listener.h"

namespace {

using kestrun::Action;
using kestrun::ConfiguredUpdateHandler;
using kestrun::GenericKey;
using kestrun::StaticUpdater;
using kestrun::UpdateListener;

// Shared by the actions of both fixtures, each of which clears it in SetUp so that entries do not
// leak from one test into the next.
std::vector<std::string> calls;

// An action that records its name; copies compare equal.
Action<> Record(const std::string& name) {
    // The name is captured by value, so the action stays valid after the argument is gone.
    return Action<>([name] { calls.push_back(name); });
}

// Creates a new asset per call, so two tags with the same ID are different objects. The duplicate
// tag test depends on that.
GenericKey* Tag(const std::string& id) {
    auto* key = engine::DataAsset::Create<GenericKey>();
    key->SetID(id);
    return key;
}

// Steps the whole application, and the tests expect one step of 0.02 to run the fixed, update and
// late phases once each.
void Frame() { engine::Application::Step(0.02f); }

// Supplies two fresh tags and a recording listener per test, and builds handlers either ready for
// use or still uninitialised.
class ConfiguredUpdateHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        listener.onInvoked = Record("listener");
    }
    // Fills the tag lists before initialising, because later changes to them do not reach the maps
    // that registration uses.
    ConfiguredUpdateHandler* Initialized(kestrun::UpdateTagList update, kestrun::UpdateTagList late = {},
                                         kestrun::UpdateTagList fixed = {}) {
        ConfiguredUpdateHandler* handler = Handler(std::move(update), std::move(late), std::move(fixed));
        handler->InitializeIfNot();
        return handler;
    }
    // A handler whose phases list the given tags.
    ConfiguredUpdateHandler* Handler(kestrun::UpdateTagList update, kestrun::UpdateTagList late = {},
                                     kestrun::UpdateTagList fixed = {}) {
        auto* handler = engine::SceneObject::Create("main")->AddComponent<ConfiguredUpdateHandler>();
        handler->updateConfiguration() = std::move(update);
        handler->lateUpdateConfiguration() = std::move(late);
        handler->fixedUpdateConfiguration() = std::move(fixed);
        return handler;
    }
    GenericKey* a = Tag("A");
    GenericKey* b = Tag("B");
    UpdateListener listener;
};

// B is registered first but runs last, since the tag list {a, b} decides. Within one tag the
// registration order is kept, and an action under a tag that is not listed is silently ignored.
TEST_F(ConfiguredUpdateHandlerTest, TagOrderBeatsRegistrationOrder) {
    ConfiguredUpdateHandler* handler = Initialized({a, b});
    handler->RegisterConfiguredUpdate("B", {"b1"}, Record("b1"));
    handler->RegisterConfiguredUpdate("A", {"a1"}, Record("a1"));
    handler->RegisterConfiguredUpdate("A", {"a2"}, Record("a2"));
    handler->RegisterConfiguredUpdate("C", {}, Record("unknown tag"));
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "b1"}));
}

// One registration under A serves both the update and the late phase, hence the two entries. B is
// listed for the fixed phase, which runs ahead of them.
TEST_F(ConfiguredUpdateHandlerTest, ATagInTwoPhasesRunsInEach) {
    ConfiguredUpdateHandler* handler = Initialized({a}, {a}, {b});
    handler->RegisterConfiguredUpdate("A", {}, Record("a"));
    handler->RegisterConfiguredUpdate("B", {}, Record("fixed"));
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"fixed", "a", "a"}));
}

TEST_F(ConfiguredUpdateHandlerTest, AnUnregisterDuringUpdateTakesEffectAtTheLatePhase) {
    ConfiguredUpdateHandler* handler = Initialized({a}, {a});
    // Kept in a variable because unregistering finds the action by equality and so needs a copy of
    // the one registered.
    const Action<> second = Record("second");
    handler->RegisterConfiguredUpdate("A", {}, Action<>([&] {
                                          calls.push_back("first");
                                          handler->UnregisterConfiguredUpdate("A", second);
                                      }));
    handler->RegisterConfiguredUpdate("A", {}, second);
    // The update phase still runs "second" after its removal was requested; the late phase no
    // longer does. There "first" asks for the removal again, which has no further effect.
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first"}));
}

// An early registration is not queued: the action is lost and must be registered again after
// initialisation. The second InitializeIfNot call changes nothing.
TEST_F(ConfiguredUpdateHandlerTest, RegistrationsBeforeInitializeAreDropped) {
    ConfiguredUpdateHandler* handler = Handler({a});
    handler->RegisterConfiguredUpdate("A", {}, Record("early"));
    handler->InitializeIfNot();
    handler->InitializeIfNot();
    Frame();
    EXPECT_TRUE(calls.empty());
}

// The two B tags are separate assets with one ID, so the clash is detected by ID. It sits in the
// fixed list, yet the failure disables the whole handler: the action under the valid tag A is
// dropped too.
TEST_F(ConfiguredUpdateHandlerTest, ADuplicateTagThrowsAndLeavesTheHandlerUninitialised) {
    ConfiguredUpdateHandler* handler = Handler({a}, {}, {b, Tag("B")});
    EXPECT_THROW(handler->InitializeIfNot(), engine::DuplicateKeyError);
    EXPECT_FALSE(handler->isInitialized());
    handler->RegisterConfiguredUpdate("A", {}, Record("a"));
    Frame();
    EXPECT_TRUE(calls.empty());
}

// "grow" registers another action on each run. In the second frame the one from the first frame
// runs, while the one added during that frame waits again, so "late" appears once.
TEST_F(ConfiguredUpdateHandlerTest, ActionsRegisteredWhileTheirTagIsWalkedRunFromTheNextPhase) {
    ConfiguredUpdateHandler* handler = Initialized({a});
    handler->RegisterConfiguredUpdate("A", {}, Action<>([&] {
                                          calls.push_back("grow");
                                          handler->RegisterConfiguredUpdate("A", {}, Record("late"));
                                      }));
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"grow"}));
    calls.clear();
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"grow", "late"}));
}

// One snapshot of the whole phase: a later tag's new action waits a frame too.
TEST_F(ConfiguredUpdateHandlerTest, ActionsRegisteredUnderALaterTagDuringTheWalkWaitForTheNextFrame) {
    ConfiguredUpdateHandler* handler = Initialized({a, b});
    handler->RegisterConfiguredUpdate("A", {}, Action<>([&] {
                                          calls.push_back("a");
                                          // The size is 1 right after the first push alone, so B
                                          // gets a single action even though this one runs in both
                                          // frames.
                                          if (calls.size() == 1) handler->RegisterConfiguredUpdate("B", {}, Record("b"));
                                      }));
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a", "b"}));
}

// Applying a config replaces the handler's list but not the maps built at initialisation: A still
// works and B is not known yet. The lists are independent copies, so adding to the config
// afterwards leaves the handler's list at one entry.
TEST_F(ConfiguredUpdateHandlerTest, ConfigCopiesAreNewListsAndLeaveTheMapsAlone) {
    auto* config = engine::DataAsset::Create<kestrun::UpdateHandlerConfig>();
    config->UpdateConfiguration() = {b};
    ConfiguredUpdateHandler* handler = Initialized({a});
    handler->ApplyFromConfig(*config);
    config->UpdateConfiguration().push_back(a);
    EXPECT_EQ(handler->updateConfiguration().size(), 1u);
    handler->RegisterConfiguredUpdate("A", {}, Record("kept"));
    handler->RegisterConfiguredUpdate("B", {}, Record("not a tag yet"));
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"kept"}));

    auto* saved = engine::DataAsset::Create<kestrun::UpdateHandlerConfig>();
    handler->SaveToConfig(*saved);
    ASSERT_EQ(saved->UpdateConfiguration().size(), 1u);
    // The list is new, but its entry refers to the same key asset.
    EXPECT_EQ(saved->UpdateConfiguration()[0].get(), b);
}

// Registering again while the removal is still pending must neither lose the listener nor add it
// twice: two frames give exactly two calls.
TEST_F(ConfiguredUpdateHandlerTest, AListenerReRegisteredBeforeTheRemovalRunsOnce) {
    ConfiguredUpdateHandler* handler = Initialized({a});
    listener.RegisterTry(handler, "name", a);
    listener.UnregisterTry();
    listener.RegisterTry(handler, "name", a);
    Frame();
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"listener", "listener"}));
}

TEST_F(ConfiguredUpdateHandlerTest, AnUnregisteredListenerStillHeldByTheHandlerDoesNothing) {
    ConfiguredUpdateHandler* handler = Initialized({a});
    // Stores the target without registering, so RegisterTryDefaults can be called later without
    // arguments.
    listener.SetDefault(handler, "name", a);
    EXPECT_FALSE(listener.IsRegistered());
    listener.RegisterTryDefaults();
    EXPECT_TRUE(listener.IsRegistered());
    // Registered after the listener under the same tag, so it runs behind it: the listener gets
    // its call in the first frame and none in the second.
    handler->RegisterConfiguredUpdate("A", {}, Action<>([&] { listener.UnregisterTry(); }));
    Frame();  // the listener's action runs first, then unregisters
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"listener"}));
}

class StaticUpdaterTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
};

// CreatedByRequirement is read before the first subscription, which creates the updater and turns
// it true. Subscriptions are made in a different order from the phases, so the expected list shows
// that the phase decides.
TEST_F(StaticUpdaterTest, TheFirstSubscriptionCreatesTheUpdaterKeptAcrossSceneLoads) {
    engine::SceneManager::RegisterScene("Next", [](engine::Scene&) { return true; });
    EXPECT_FALSE(kestrun::PersistentSingleton<>::CreatedByRequirement());
    StaticUpdater::SubscribeUpdate(Record("update"));
    StaticUpdater::SubscribeFixedUpdate(Record("fixed"));
    StaticUpdater::SubscribeLateUpdate(Record("late"));
    ASSERT_NE(StaticUpdater::Instance(), nullptr);
    EXPECT_EQ(StaticUpdater::Instance()->sceneObject()->name(), "[StaticUpdater]");
    EXPECT_TRUE(kestrun::PersistentSingleton<>::CreatedByRequirement());

    engine::SceneManager::LoadScene("Next");
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"fixed", "update", "late"}));
}

// A subscription made while the actions are being called does not join that round. The flag keeps
// the outer action from subscribing again in the second frame.
TEST_F(StaticUpdaterTest, ASubscriptionMadeDuringTheMulticastRunsFromTheNextFrame) {
    const Action<> added = Record("added");
    bool once = false;
    StaticUpdater::SubscribeUpdate(Action<>([&] {
        calls.push_back("outer");
        if (!once) StaticUpdater::SubscribeUpdate(added);
        once = true;
    }));
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"outer"}));
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "outer", "added"}));
}

// Registering with a null provider is ignored and leaves the existing binding in place. The fixed
// listener registers twice but still runs once per frame.
TEST_F(StaticUpdaterTest, TheInterfaceFormsReachTheSingleton) {
    UpdateListener listener;
    listener.onInvoked = Record("listener");
    kestrun::IUpdateBehaviour* provider = StaticUpdater::Instance();
    listener.RegisterTry(provider);
    listener.RegisterTry(static_cast<kestrun::IUpdateBehaviour*>(nullptr));
    Frame();
    listener.UnregisterTry();
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"listener"}));

    kestrun::FixedUpdateListener fixed;
    fixed.onInvoked.Subscribe(Record("fixed"));
    fixed.RegisterTry(StaticUpdater::Instance());
    fixed.RegisterTry(StaticUpdater::Instance());
    kestrun::LateUpdateListener late;
    late.onInvoked = Record("late");
    late.RegisterTry(StaticUpdater::Instance());
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"listener", "fixed", "late"}));
}

// The handler lists the tag and is initialised, so a second binding would have been accepted and
// logged another call. Moving a listener to a new provider therefore takes an UnregisterTry first.
TEST_F(StaticUpdaterTest, ASecondRegisterTryKeepsTheFirstBinding) {
    ConfiguredUpdateHandler* handler = engine::SceneObject::Create("main")->AddComponent<ConfiguredUpdateHandler>();
    GenericKey* a = Tag("A");
    handler->updateConfiguration() = {a};
    handler->InitializeIfNot();
    UpdateListener listener;
    listener.onInvoked = Record("listener");
    listener.RegisterTry(StaticUpdater::Instance());
    listener.RegisterTry(handler, "name", a);
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"listener"}));
}

// Counts before waiting, so starting it already yields 1. The loop has no end of its own, and the
// counter has to outlive the routine.
engine::Routine CountFrames(int* frames) {
    while (true) {
        ++*frames;
        co_await engine::NextFrame{};
    }
}

// The count goes from 1 to 2 in the step after the scene load, which shows that the routine was
// not ended with the old scene. Once stopped, it stays at 2.
TEST_F(StaticUpdaterTest, StaticRoutinesSurviveSceneLoadsUntilStopped) {
    engine::SceneManager::RegisterScene("Next", [](engine::Scene&) { return true; });
    int frames = 0;
    engine::RoutineHandle handle = StaticUpdater::StartStaticRoutine(CountFrames(&frames));
    EXPECT_EQ(frames, 1) << "the first step runs inside the call";
    engine::SceneManager::LoadScene("Next");
    Frame();
    EXPECT_EQ(frames, 2);
    StaticUpdater::StopStaticRoutine(handle);
    Frame();
    EXPECT_EQ(frames, 2);
}

// Quitting destroys the updater, so the held reference turns false. Later requests are dropped
// instead of creating a new one: the instance is null, the routine handle is empty, and a count of
// 0 shows that the routine's body never started.
TEST_F(StaticUpdaterTest, NothingIsCreatedWhileTheApplicationQuits) {
    engine::Ref<StaticUpdater> first = StaticUpdater::Instance();
    engine::Application::Quit();
    EXPECT_FALSE(first);
    EXPECT_TRUE(kestrun::PersistentSingleton<>::IsQuitting());
    StaticUpdater::SubscribeUpdate(Record("dropped"));
    EXPECT_EQ(StaticUpdater::Instance(), nullptr);
    int frames = 0;
    EXPECT_FALSE(StaticUpdater::StartStaticRoutine(CountFrames(&frames)));
    EXPECT_EQ(frames, 0);
}

} // namespace
