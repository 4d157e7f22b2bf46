// One call registers the framework; a game type registered before it does
// not rename the framework's types.

#include <gtest/gtest.h>

#include "engine/content/resources.h"
#include "engine/core/loop/application.h"
#include "engine/core/objects/component.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_registry.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/foundation/events/event_signal_listener.h"
#include "framework/registration/framework_types.h"
#include "test_setup.h"

namespace {

using engine::TypeRegistry;
using kestrun::EventSignalContainer;
using kestrun::EventSignalListener;

// A game component whose field meets the framework's event types first.
class EarlyListener : public engine::Component {
public:
    EventSignalListener<> listener;
    int heard = 0;

    void Awake() override {
        // The callback points at this component, so it is set before registering, and OnDestroy
        // has to unregister before the component goes away.
        listener.onInvoked = {this, &EarlyListener::Hear};
        listener.Register();
    }
    void OnDestroy(bool) override { listener.Unregister(); }
    void Hear() { ++heard; }

    static void Describe(engine::TypeBuilder<EarlyListener>& t) {
        t.Base<engine::Component>().Field<&EarlyListener::listener>("listener");
    }
};

// Left out of the setup below, so that the first name the clash test gives it really is its first
// explicit one.
struct ClashProbe {
    int value = 0;
    static void Describe(engine::TypeBuilder<ClashProbe>& t) { t.Field<&ClashProbe::value>("value"); }
};

// The order is what matters here: EarlyListener goes first, so its field brings in the framework's
// event types before the framework has named them. The framework's registration must then put its
// own names in place.
const test::Setup setup([] {
    engine::RegisterType<EarlyListener>();
    kestrun::RegisterFrameworkTypes();
});

TEST(FrameworkTypes, ExplicitNamesWinOverNamesMadeOnFirstUse) {
    const engine::TypeInfo& container = engine::TypeOf<EventSignalContainer<>>();
    EXPECT_EQ(container.name, "EventSignalContainer");
    EXPECT_EQ(TypeRegistry::FindByName("EventSignalContainer"), &container);
    // The form with the suffix must not resolve at all, not even as a second name for the same
    // type.
    EXPECT_EQ(TypeRegistry::FindByName("EventSignalContainer`1"), nullptr);
    EXPECT_EQ(TypeRegistry::FindByName("EventSignalListener"), &engine::TypeOf<EventSignalListener<>>());
    // The holder and the field see the new name too.
    EXPECT_EQ(engine::TypeOf<engine::Ref<EventSignalContainer<>>>().name, "EventSignalContainer");
    const engine::FieldInfo* field = engine::TypeOf<EventSignalListener<>>().FindField("_event");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->fieldType->fullName, "EventSignalContainer");
    // Made on first use, so made before it is looked up.
    const engine::TypeInfo& list = engine::TypeOf<std::vector<engine::Ref<EventSignalContainer<>>>>();
    EXPECT_EQ(TypeRegistry::FindByFullName("List<EventSignalContainer>"), &list);
}

TEST(FrameworkTypes, AListenerAuthoredInASceneListensAfterLoad) {
    engine::Resources::Initialize("tests/framework/registration/data");
    engine::Application::SetPlaying(true);
    engine::LogCapture log;
    // No frame is stepped after the load, so the listener has to be registered already by the
    // Awake that runs as part of loading.
    engine::Scene* scene = engine::SceneManager::LoadScene("Early");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << (log.Texts().empty() ? "" : log.Texts().front());
    auto* early = scene->GetRootGameObjects().front()->GetComponent<EarlyListener>();
    ASSERT_NE(early, nullptr);
    auto* tick = engine::Resources::Load<EventSignalContainer<>>("events/Tick");
    ASSERT_NE(tick, nullptr);
    // The reference authored in the scene has to resolve to the same asset object that loading by
    // path returns; otherwise the raises below would go unheard.
    EXPECT_EQ(early->listener.event(), tick);
    EXPECT_TRUE(early->listener.wasRegistered());
    tick->Raise();
    tick->Raise();
    // Two raises give two calls, where a listener registered twice would count four.
    EXPECT_EQ(early->heard, 2);
}

TEST(FrameworkTypes, AssigningAListenerMovesItsSubscription) {
    auto* first = engine::DataAsset::Create<EventSignalContainer<>>();
    auto* second = engine::DataAsset::Create<EventSignalContainer<>>();
    int heard = 0;
    struct Counter {
        int* heard;
        void Hear() { ++*heard; }
    } counter{&heard};
    EventSignalListener<> listener(first);
    listener.onInvoked = {&counter, &Counter::Hear};
    listener.Register();
    // The right-hand side has no callback and was never registered. The target keeps its own
    // callback and its registered state and takes over only the event: the raise of the first
    // container is missed, that of the second is heard, and the count ends at 1.
    listener = EventSignalListener<>(second);
    first->Raise();
    second->Raise();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(listener.event(), second);
    // The callback points at a local object, so the listener is taken off the second container
    // before the locals go away.
    listener.Unregister();
}

TEST(FrameworkTypes, ASecondExplicitNameIsAClashNamingBoth) {
    engine::LogCapture log;
    engine::RegisterType<ClashProbe>("ClashFirst");
    // The second name changes nothing: the type keeps the first one, and a single error quotes
    // both.
    engine::RegisterType<ClashProbe>("ClashSecond");
    EXPECT_EQ(engine::TypeOf<ClashProbe>().name, "ClashFirst");
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1u);
    const std::string text = log.Texts(engine::LogLevel::Error).front();
    EXPECT_NE(text.find("'ClashFirst'"), std::string::npos) << text;
    EXPECT_NE(text.find("'ClashSecond'"), std::string::npos) << text;
}

TEST(FrameworkTypes, UnknownTypeNamesTheNearestRegisteredNames) {
    // Suggestions come closest first: one character replaced, then two removed, then two removed
    // and two added.
    EXPECT_EQ(TypeRegistry::UnknownTypeMessage("EventSignalContainer`1"),
              "unknown type 'EventSignalContainer`1' (nearest: 'EventSignalContainer`2', 'EventSignalContainer', "
              "'AdEventSignalContainer')");
    // No registered name is close to this one, so the message ends without a list of nearest
    // names.
    EXPECT_EQ(TypeRegistry::UnknownTypeMessage("Qzxwv"), "unknown type 'Qzxwv'");
}

} // namespace
