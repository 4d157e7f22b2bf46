// Inspector events: authored calls read from content, then run-time listeners.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content_test_types.h"
#include "engine/content/resources.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/types/inspector_event.h"
#include "engine/core/types/invokable.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"

namespace engine::test {
namespace {

// Receiver of the event calls. Each operation appends its name and what it was given to one list,
// so a single comparison checks which calls ran, with which arguments and in what order.
struct TestDoor : Component {
    std::vector<std::string> calls;
    void Open() { calls.push_back("Open"); }
    void SetCode(int code) { calls.push_back("SetCode " + std::to_string(code)); }
    void Greet(const std::string& text) { calls.push_back("Greet " + text); }
    void Watch(SceneObject* object) { calls.push_back("Watch " + (object ? object->name() : std::string("null"))); }
    void Heard(int value) { calls.push_back("Heard " + std::to_string(value)); }
    void Move(int steps, float speed, const std::string& label) {
        // std::to_string writes a float with six decimals, so 1.5f is recorded as "1.500000".
        calls.push_back("Move " + std::to_string(steps) + " " + std::to_string(speed) + " " + label);
    }
    // Records the type of the payload, not its value: a boxed 7 gives "Raise Int32". A Boxed that
    // holds nothing has a null type, which is tested before the name is read.
    void Raise(const Boxed& payload = {}) { calls.push_back(payload.type() != nullptr ? "Raise " + payload.type()->name : "Raise none"); }
    static void Describe(TypeBuilder<TestDoor>& t) { t.Base<Component>(); }
};

// Describing the event as a field is what lets a scene file author its calls.
struct TestButton : Component {
    IntegerEvent onPress;
    static void Describe(TypeBuilder<TestButton>& t) { t.Base<Component>().Field<&TestButton::onPress>("onPress"); }
};

// A free function has no fixture to write to, so it reaches the list through this pointer. SetUp
// points it at the current fixture's list, and it is valid only while that fixture lives.
std::vector<std::string>* gHeard = nullptr;
void HeardFreely(int value) { gHeard->push_back("free " + std::to_string(value)); }

class InspectorEventTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterContentTestTypes();
        RegisterType<TestDoor>("TestDoor");
        RegisterType<TestButton>("TestButton");
        // Content can call only operations registered by name for the target's type. 'Explode' is
        // not among them, which the first test relies on.
        RegisterInvokable<SceneObject>("SetActive", &SceneObject::SetActive);
        RegisterInvokable<TestDoor>("Open", &TestDoor::Open);
        RegisterInvokable<TestDoor>("SetCode", &TestDoor::SetCode);
        RegisterInvokable<TestDoor>("Greet", &TestDoor::Greet);
        RegisterInvokable<TestDoor>("Watch", &TestDoor::Watch);
        Resources::Initialize(kTestContent);
        gHeard = &heard;
    }
    std::vector<std::string> heard;
};

TEST_F(InspectorEventTest, AuthoredCallsRunFirstAndUnregisteredOnesAreSkipped) {
    LogCapture log;
    Scene* scene = SceneManager::LoadScene("Events");
    ASSERT_NE(scene, nullptr);
    // The unknown method is reported at load, with its place in the file, yet the scene still
    // loads.
    EXPECT_TRUE(log.Contains("Content error in scenes/Events.scene.json at objects[2].components[0].onPress.calls[3].method: "
                             "'Explode' is not an invokable operation of TestDoor"))
        << (log.Texts().empty() ? "" : log.Texts().front());
    auto* door = SceneObject::Find("Door")->GetComponent<TestDoor>();
    SceneObject* lamp = SceneObject::Find("Lamp");
    auto* button = SceneObject::Find("Button")->GetComponent<TestButton>();
    // The refused call stays in the list and counts. The seven are the five that reach the door,
    // the one that switches the lamp off, and 'Explode'.
    ASSERT_EQ(button->onPress.GetPersistentEventCount(), 7);

    button->onPress.AddListener(door, &TestDoor::Heard);
    // Drops the load error, so that the last check sees only what Invoke logs.
    log.Clear();
    button->onPress.Invoke(7);

    // SetCode 42 carries an authored argument, while SetCode 7 takes the event's own. Heard 7
    // comes last because listeners run after the authored calls, and the skipped 'Explode' does
    // not stop the calls after it.
    EXPECT_EQ(door->calls, (std::vector<std::string>{"SetCode 42", "SetCode 7", "Open", "Greet hello", "Watch Lamp", "Heard 7"}));
    EXPECT_FALSE(lamp->activeSelf());
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"Inspector event: skipped the call to 'Explode' on Door (TestDoor): "
                                        "no invokable operation of that name on TestDoor"}));
}

TEST_F(InspectorEventTest, DeadTargetIsSkippedWithAnError) {
    SceneManager::CreateScene("Play");
    SceneObject* target = SceneObject::Create("Target");
    auto* door = target->AddComponent<TestDoor>();
    IntegerEvent event;
    // The members are the target, the operation's name and the first argument; empty braces mean
    // that no argument is authored.
    event.AddPersistentCall({Ref<Object>(door), "Open", {}});
    // Destroying the object takes its component along, so the call's reference no longer finds a
    // target when the event runs.
    Object::DestroyImmediate(target);
    LogCapture log;
    event.Invoke(1);
    EXPECT_TRUE(log.Contains("Inspector event: skipped the call to 'Open': its target is missing"));
}

TEST_F(InspectorEventTest, ListenersAreRemovedByIdentityAndRunOverASnapshot) {
    SceneManager::CreateScene("Play");
    auto* door = SceneObject::Create("Door")->AddComponent<TestDoor>();
    IntegerEvent event;
    event.AddListener(&HeardFreely);
    event.AddListener(&HeardFreely); // twice: runs twice
    event.AddListener(door, &TestDoor::Heard);
    // Two lambdas can't be compared, so the returned handle is what names this listener for
    // removal.
    ListenerHandle lambda = event.AddListener([this](int value) { heard.push_back("lambda " + std::to_string(value)); });
    // Added while invoking: not run by this Invoke.
    event.AddListener([&event, this](int) { event.AddListener([this](int) { heard.push_back("late"); }); });

    // Runs the five listeners present at the start. One of them adds a sixth, which stays silent
    // until the next Invoke.
    event.Invoke(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"free 1", "free 1", "lambda 1"}));
    EXPECT_EQ(door->calls, (std::vector<std::string>{"Heard 1"}));

    heard.clear();
    event.RemoveListener(&HeardFreely); // the last equal entry only
    event.RemoveListener(door, &TestDoor::Heard);
    event.RemoveListener(lambda);
    // Left are one HeardFreely, the adding listener and the "late" one from the first Invoke. The
    // adding listener adds another "late" here, but this pass records just one.
    event.Invoke(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"free 2", "late"}));
    // Still the single entry from the first Invoke, so the removed member listener did not run.
    EXPECT_EQ(door->calls.size(), 1u);

    event.RemoveAllListeners();
    EXPECT_EQ(event.listenerCount(), 0);
}

TEST_F(InspectorEventTest, ListenerOfADestroyedObjectIsSkipped) {
    SceneManager::CreateScene("Play");
    SceneObject* object = SceneObject::Create("Door");
    auto* door = object->AddComponent<TestDoor>();
    InspectorEvent<> event;
    RegisterInvokable<TestDoor>("Open", &TestDoor::Open);
    event.AddListener(door, &TestDoor::Open);
    Object::DestroyImmediate(object);
    event.Invoke(); // must not touch the freed door
    // The dead listener is passed over but not taken out, so it still counts.
    EXPECT_EQ(event.listenerCount(), 1);
}

TEST_F(InspectorEventTest, CopyKeepsAuthoredCallsOnly) {
    SceneManager::CreateScene("Play");
    auto* door = SceneObject::Create("Door")->AddComponent<TestDoor>();
    IntegerEvent event;
    event.AddPersistentCall({Ref<Object>(door), "SetCode", {}});
    event.AddListener(door, &TestDoor::Heard);
    IntegerEvent copy = event;
    EXPECT_EQ(copy.GetPersistentEventCount(), 1);
    EXPECT_EQ(copy.listenerCount(), 0);
    // The copied call writes no argument, so the event's 3 fills it. A copied listener would have
    // added "Heard 3".
    copy.Invoke(3);
    EXPECT_EQ(door->calls, (std::vector<std::string>{"SetCode 3"}));
}

// Any member whose parameters content can write registers; trailing
// defaults fill what a call leaves out, and the event's own argument stands
// in for the first parameter when the call writes none.
TEST_F(InspectorEventTest, SeveralParametersAndDefaultsAreCallable) {
    // The defaults belong to the last parameters: 1.5 is the speed and "slow" the label, while
    // steps has none. They are given here because a pointer to a member function does not carry
    // C++ default arguments.
    RegisterInvokable<TestDoor>("Move", &TestDoor::Move, 1.5f, std::string("slow"));
    RegisterInvokable<TestDoor>("Raise", &TestDoor::Raise, Boxed{});
    SceneManager::CreateScene("Play");
    auto* door = SceneObject::Create("Door")->AddComponent<TestDoor>();
    const Invokable* move = Invokables::Find(*door, "Move");
    ASSERT_NE(move, nullptr);
    // The signature marks which parameters a call may leave out.
    EXPECT_EQ(move->Signature(), "Move(Int32, Single = default, String = default)");
    EXPECT_EQ(Invokables::Find(*door, "Raise")->Signature(), "Raise(any = default)");

    IntegerEvent event;
    event.AddPersistentCall({Ref<Object>(door), "Move", 3});
    // The fourth member holds the arguments after the first, so this call writes all three and
    // uses no default.
    event.AddPersistentCall({Ref<Object>(door), "Move", 3, {2.0f, std::string("fast")}});
    event.AddPersistentCall({Ref<Object>(door), "Move", {}});       // the event's 7
    event.AddPersistentCall({Ref<Object>(door), "Move", 1, {1.0f, std::string("x"), true}}); // one too many
    event.AddPersistentCall({Ref<Object>(door), "Raise", {}});      // the event's 7, boxed
    event.AddPersistentCall({Ref<Object>(door), "Raise", std::string("text")});
    LogCapture log;
    // Six calls give five entries. The one with four arguments for three parameters is refused
    // whole rather than cut short, and the calls after it still run.
    event.Invoke(7);
    EXPECT_EQ(door->calls, (std::vector<std::string>{"Move 3 1.500000 slow", "Move 3 2.000000 fast", "Move 7 1.500000 slow",
                                                     "Raise Int32", "Raise String"}));
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"Inspector event: skipped the call to 'Move' on Door (TestDoor): the argument does "
                                        "not fit the operation"}));
    door->calls.clear();
    // An event without an argument has nothing to stand in for the missing payload, so the
    // registered empty Boxed is used and the door records "Raise none".
    InspectorEvent<> plain;
    plain.AddPersistentCall({Ref<Object>(door), "Raise", {}});
    plain.Invoke();
    EXPECT_EQ(door->calls, (std::vector<std::string>{"Raise none"}));
}

} // namespace
} // namespace engine::test
