// The event trigger latch and the engine event listener.

#include <gtest/gtest.h>

#include "engine/core/types/inspector_event.h"
#include "framework/actors/core/lookups/engine_event_listener.h"
#include "framework/actors/core/lookups/event_signal_trigger.h"

namespace kestrun {
namespace {

// An EventSignalTrigger listens to an event asset after Register and turns its raises into a flag,
// which GetAndUseTrigger reads and clears. The fixture also counts onInvoked, so a test can tell
// the raises that arrived from the flag they leave. The last test checks registering and
// unregistering on an engine event.
struct TriggerFixture : testing::Test {
    EventSignalContainer<>* event = engine::DataAsset::Create<EventSignalContainer<>>();
    EventSignalTrigger trigger{event};
    int invoked = 0;
    void SetUp() override { trigger.onInvoked.Subscribe([this] { ++invoked; }); }
};

TEST_F(TriggerFixture, SeveralRaisesCountAsOneUse) {
    trigger.Register();
    event->Raise();
    event->Raise();
    EXPECT_TRUE(trigger.GetAndUseTrigger());
    EXPECT_FALSE(trigger.GetAndUseTrigger());
    // The flag merges the two raises into one use, but onInvoked passes on both.
    EXPECT_EQ(invoked, 2);
}

TEST_F(TriggerFixture, RegisteringTwiceSubscribesOnce) {
    trigger.Register();
    trigger.Register();
    event->Raise();
    EXPECT_EQ(invoked, 1);
    EXPECT_TRUE(trigger.Triggered());
}

TEST_F(TriggerFixture, TheFlagOutlivesUnregisterButLaterRaisesSetNothing) {
    trigger.Register();
    event->Raise();
    trigger.Unregister();
    event->Raise();
    EXPECT_EQ(invoked, 1);
    EXPECT_TRUE(trigger.GetAndUseTrigger());
    event->Raise();
    EXPECT_FALSE(trigger.Triggered());
}

TEST_F(TriggerFixture, ADestroyedTriggerLeavesNoSubscription) {
    {
        EventSignalTrigger scoped{event};
        scoped.Register();
    }
    // The fixture's own trigger was not registered here, so zero means that the scoped one removed
    // its subscription when it was destroyed.
    EXPECT_EQ(event->signal()->onRaised.Count(), 0u);
}

TEST(EngineEventListener, ForwardsWhileRegisteredOnce) {
    engine::InspectorEvent<float> onValue;
    EngineEventListener<float> listener;
    std::vector<float> seen;
    listener.RegisterTry(&onValue);
    listener.RegisterTry(&onValue);
    listener.onInvoked.Subscribe([&](float v) { seen.push_back(v); });
    onValue.Invoke(1.5f);
    listener.UnregisterTry();
    onValue.Invoke(2.5f);
    EXPECT_EQ(seen, (std::vector<float>{1.5f}));
    // One unregister undoes both tries, since the second one added nothing.
    EXPECT_EQ(onValue.listenerCount(), 0);
}

} // namespace
} // namespace kestrun
