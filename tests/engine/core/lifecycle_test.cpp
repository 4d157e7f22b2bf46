/*
 * Drives components through frames with Application::Step and checks which hooks run, in what
 * order, and how often. Recorder components write their label and hook name to one shared Journal,
 * which the tests compare with the expected lines; many clear it after the setup so that creation
 * lines do not count. Other tests use small components with counters, or components that throw,
 * together with a LogCapture that collects the resulting errors. The ComponentHooks tests do not
 * use the fixture and reset the engine state themselves before and after.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/player_loop.h"
#include "engine/core/loop/time.h"
#include "engine/core/types/type_registry.h"
#include "recorder.h"

using engine::Application;
using engine::Ref;
using engine::SceneObject;
using test::Journal;
using test::Recorder;
using Lines = std::vector<std::string>;

namespace {

class Lifecycle : public testing::Test {
protected:
    // The journal is shared by all recorders, so lines from an earlier test would otherwise turn
    // up in the next comparison.
    void SetUp() override { Journal().clear(); }

    // Creates an object named after the label unless one is passed in. The label is set only after
    // AddComponent returns, so on an active object Awake and OnEnable are still recorded under the
    // default "r", while on an inactive one they run later and carry the label.
    Recorder* Make(const std::string& label, SceneObject* object = nullptr) {
        if (object == nullptr) object = SceneObject::Create(label);
        auto* r = object->AddComponent<Recorder>();
        r->label = label;
        return r;
    }
};

TEST_F(Lifecycle, AddComponentRunsCreationAndEnableInsideTheCall) {
    Make("a");
    // The label is set after the add, so the hooks inside it carry the default.
    EXPECT_EQ(Journal(), (Lines{"r.Awake", "r.OnEnable"}));
}

TEST_F(Lifecycle, OrderWithinAndAcrossFrames) {
    Make("a");
    Journal().clear();
    // Exactly one physics step is due. Start comes before the first FixedUpdate, and it is absent
    // from the later frames because it runs once.
    Application::Step(0.02f);
    EXPECT_EQ(Journal(), (Lines{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    Journal().clear();
    Application::Step(0.01f); // half a physics step: none due
    EXPECT_EQ(Journal(), (Lines{"a.Update", "a.LateUpdate"}));
    Journal().clear();
    Application::Step(0.05f); // 0.06 accumulated: three steps
    EXPECT_EQ(Journal(), (Lines{"a.FixedUpdate", "a.FixedUpdate", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectDefersCreationUntilActivated) {
    SceneObject* object = SceneObject::Create("held");
    // Must come before the component is added; on an active object Awake and OnEnable would run
    // inside the add.
    object->SetActive(false);
    Recorder* r = Make("x", object);
    r->label = "x";
    EXPECT_TRUE(Journal().empty());
    // Both hooks run inside this call, without waiting for a frame.
    object->SetActive(true);
    EXPECT_EQ(Journal(), (Lines{"x.Awake", "x.OnEnable"}));
    Journal().clear();
    object->SetActive(false);
    EXPECT_EQ(Journal(), (Lines{"x.OnDisable"}));
    Journal().clear();
    // Start has not run yet either, and it stays pending: the object was active for a moment but
    // never during a frame.
    Application::Step(0.02f);
    EXPECT_TRUE(Journal().empty());
}

TEST_F(Lifecycle, DisabledComponentIsNotUpdatedAndStartWaitsForEnable) {
    Recorder* r = Make("a");
    r->label = "a";
    // Disabled before its first frame, so the component has been awoken and enabled but not
    // started.
    r->SetEnabled(false);
    Journal().clear();
    Application::Step(0.02f);
    EXPECT_TRUE(Journal().empty());
    r->SetEnabled(true);
    // Far below the 0.02 physics step, so no FixedUpdate line shows up between Start and Update.
    Application::Step(0.001f);
    EXPECT_EQ(Journal(), (Lines{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, ChildrenFollowParentActivation) {
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* child = SceneObject::Create("child");
    child->transform()->SetParent(parent->transform());
    Make("c", child)->label = "c";
    Journal().clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // activeSelf is the child's own flag and is not touched by the parent; activeInHierarchy also
    // takes the parents into account.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(Journal(), (Lines{"c.OnDisable"}));
    parent->SetActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
    Recorder* r = Make("a");
    r->label = "a";
    Ref<Recorder> ref(r);
    Ref<SceneObject> object(r->sceneObject());
    // Gets Start out of the way, so the journal of the next frame holds only the updates and the
    // teardown.
    Application::Step(0.001f);
    Journal().clear();
    // Only schedules the destruction: the object still gets Update and LateUpdate in the coming
    // frame, and OnDisable and OnDestroy follow after them.
    engine::Object::Destroy(r->sceneObject());
    EXPECT_TRUE(ref); // still reachable until the frame ends
    Application::Step(0.001f);
    EXPECT_EQ(Journal(), (Lines{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(object);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_TRUE(ref == Ref<Recorder>()); // two dead handles compare equal
}

TEST_F(Lifecycle, DestroyInEditModeIsImmediate) {
    Application::SetPlaying(false);
    Ref<Recorder> ref(Make("a"));
    // While not playing, Destroy does not wait for the end of a frame, so the handle is dead as
    // soon as the call returns.
    engine::Object::Destroy(ref.get());
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DestroyingOneComponentLeavesTheObject) {
    Recorder* r = Make("a");
    SceneObject* object = r->sceneObject();
    engine::Object::DestroyImmediate(r);
    ASSERT_EQ(object->components().size(), 1u); // the transform stays
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    engine::LogCapture log;
    engine::Object::DestroyImmediate(object->transform()); // refused: it goes with its object
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_NE(object->transform(), nullptr);
    engine::Object::DestroyImmediate(object);
}

// AddComponent normally goes on from Awake to OnEnable. Here the object is gone by then, so any
// journal line means that a hook ran on a destroyed component.
class SelfDestroyer : public engine::Component {
public:
    void Awake() override { engine::Object::DestroyImmediate(sceneObject()); }
    void OnEnable() override { Journal().push_back("enabled after destroy"); }
};

TEST_F(Lifecycle, DestroyingItsOwnObjectInAwakeIsSafe) {
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* child = SceneObject::Create("child");
    child->transform()->SetParent(parent->transform());
    Ref<SceneObject> ref(child);
    // The returned pointer is left unused, because the component has already been destroyed when
    // the call returns.
    child->AddComponent<SelfDestroyer>();
    EXPECT_FALSE(ref);
    // The parent must drop the child at once, not only when the memory is released in the next
    // frame.
    EXPECT_EQ(parent->transform()->childCount(), 0);
    EXPECT_TRUE(Journal().empty());
    Application::Step(0.01f); // frees the memory
}

TEST_F(Lifecycle, QuitNotifiesThenDestroysTellingTheHooks) {
    Make("a")->label = "a";
    Journal().clear();
    Application::Quit();
    EXPECT_EQ(Journal(), (Lines{"a.OnApplicationQuit", "a.OnDisable", "a.OnDestroy(quit)"}));
}

class Thrower : public engine::Component {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(Lifecycle, ExceptionInOneUpdateIsLoggedAndTheNextStillRuns) {
    SceneObject* bad = SceneObject::Create("bad");
    // Created before the recorder so that its Update is expected to throw first; an exception that
    // escaped the pass would cost "next" its lines.
    bad->AddComponent<Thrower>();
    Make("next")->label = "next";
    engine::LogCapture log;
    Journal().clear();
    Application::Step(0.001f);
    EXPECT_EQ(Journal(), (Lines{"next.Start", "next.Update", "next.LateUpdate"}));
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(log.Lines()[0].text, "Exception: boom");
    // The log entry points at the component that threw, not at its scene object.
    EXPECT_EQ(log.Lines()[0].contextId, bad->GetComponent<Thrower>()->GetInstanceID());
}

// An int is not a std::exception, so only a catch-all handler stops it. The standard exception
// from LateUpdate shows that the component still gets its later phase after failing in Update.
class OddThrower : public engine::Component {
public:
    void Update() override { throw 42; }
    void LateUpdate() override { throw std::runtime_error("late"); }
};

// Anything thrown is logged, not only standard exceptions, and the phase
// lists stay usable: the next frame walks them again.
TEST_F(Lifecycle, ANonStandardExceptionIsLoggedAsUnknownAndTheFrameGoesOn) {
    SceneObject* bad = SceneObject::Create("bad");
    bad->AddComponent<OddThrower>();
    Make("next")->label = "next";
    engine::LogCapture log;
    Journal().clear();
    Application::Step(0.001f);
    Application::Step(0.001f);
    EXPECT_EQ(Journal(), (Lines{"next.Start", "next.Update", "next.LateUpdate", "next.Update", "next.LateUpdate"}));
    // Two frames with two throwing phases each give four errors in this order, so a component that
    // throws is not dropped from the lists.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"Exception: unknown", "Exception: late", "Exception: unknown", "Exception: late"}));
}

TEST_F(Lifecycle, AQuitHookThatThrowsDoesNotSkipTheOthersOrTheTeardown) {
    Make("a")->label = "a";
    std::vector<std::string> hooks;
    // The throwing hook is added first, so the second one running proves that the exception did
    // not end the round of hooks.
    Application::AddQuitHook([] { throw std::runtime_error("hook"); });
    Application::AddQuitHook([&] { hooks.push_back("second"); });
    engine::LogCapture log;
    Journal().clear();
    Application::Quit();
    EXPECT_EQ(hooks, (std::vector<std::string>{"second"}));
    EXPECT_TRUE(log.Contains("Exception: hook"));
    EXPECT_EQ(Journal(), (Lines{"a.OnApplicationQuit", "a.OnDisable", "a.OnDestroy(quit)"}));
}

// Disables the component in other, not itself, and counts its own updates. With other left null it
// only counts.
class SelfDisabler : public engine::Component {
public:
    engine::Component* other = nullptr;
    void Update() override {
        ++updates;
        if (other) other->SetEnabled(false);
    }
    int updates = 0;
};

TEST_F(Lifecycle, UpdateListToleratesChangesDuringThePass) {
    auto* first = SceneObject::Create("1")->AddComponent<SelfDisabler>();
    auto* second = SceneObject::Create("2")->AddComponent<SelfDisabler>();
    // Makes the first component disable the second while the update pass is under way. The second
    // must be skipped in that same pass, not only from the next frame on.
    first->other = second;
    Application::Step(0.001f);
    EXPECT_EQ(first->updates, 1);
    EXPECT_EQ(second->updates, 0); // disabled before its turn
    second->SetEnabled(true);
    // Without this the first component would disable the second again before its turn, and its
    // count would stay at 0.
    first->other = nullptr;
    Application::Step(0.001f);
    EXPECT_EQ(second->updates, 1);
}

// Expects clocks that start at zero, since the totals are compared after a single frame. With a
// scale of 0.5, a step of 0.1 advances the scaled clock by 0.05 and the unscaled one by 0.1.
TEST(Time, ScaledAndUnscaledClocks) {
    engine::Time::SetTimeScale(0.5f);
    Application::Step(0.1f);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(engine::Time::time(), 0.05f);
    EXPECT_FLOAT_EQ(engine::Time::unscaledTime(), 0.1f);
    EXPECT_EQ(engine::Time::frameCount(), 1);
}

} // namespace

namespace {

// An override that calls the base form, as a subclass of a framework
// component might; and one declared out of public reach.
struct CallsBaseUpdate : engine::Component {
    int updates = 0;
    void Update() override {
        // Calling the base form must not take the component off the Update list; if it did, the
        // count would fall behind the number of frames.
        Component::Update();
        ++updates;
    }
};

class PrivateLateUpdate : public engine::Component {
public:
    int lates = 0;

private:
    // Private here, yet still reachable through a call on the base class, as C++ checks access
    // against the static type. Finding out that it is overridden must work without naming it from
    // outside.
    void LateUpdate() override {
        Component::LateUpdate();
        ++lates;
    }
};

struct NoHooks : engine::Component {};

} // namespace

TEST(ComponentHooks, AnOverrideCallingTheBaseFormKeepsItsPhase) {
    engine::ResetEngineState();
    SceneObject* object = SceneObject::Create("hooks");
    auto* update = object->AddComponent<CallsBaseUpdate>();
    auto* late = object->AddComponent<PrivateLateUpdate>();
    for (int i = 0; i < 3; ++i) Application::Step(0.02f);
    EXPECT_EQ(update->updates, 3);
    EXPECT_EQ(late->lates, 3);
    engine::ResetEngineState();
}

TEST(ComponentHooks, AClassMadeByTypeIsListedByWhatItOverrides) {
    engine::ResetEngineState();
    engine::RegisterType<CallsBaseUpdate>("CallsBaseUpdate");
    // Taken before anything is added, so the final check measures this test alone: nothing for
    // NoHooks and one entry for the other component.
    const size_t before = engine::PlayerLoop::Count(engine::UpdatePhase::Update);
    SceneObject* object = SceneObject::Create("hooks");
    object->AddComponent<NoHooks>(); // overrides nothing: never listed
    // Made through the type information rather than by AddComponent, so the instance has to be
    // adopted and then attached in separate steps.
    auto* made = static_cast<CallsBaseUpdate*>(engine::TypeOf<CallsBaseUpdate>().create());
    engine::Object::Adopt(made);
    object->AddComponentInstance(made);
    Application::Step(0.02f);
    Application::Step(0.02f);
    // Two frames give two updates; a component listed twice would reach 4.
    EXPECT_EQ(made->updates, 2);
    EXPECT_EQ(engine::PlayerLoop::Count(engine::UpdatePhase::Update), before + 1);
    engine::ResetEngineState();
}

namespace {

class PrivateToggle : public engine::Component {
public:
    int enables = 0;
    int disables = 0;

private:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

// Overrides nothing itself and gets its hooks from PrivateToggle, so looking only at what the
// class itself declares would miss them.
class InheritsToggle : public PrivateToggle {};

} // namespace

// Components that skip the enable hooks must not take the ones that have them along.
TEST(ComponentHooks, EnableHooksRunHoweverTheComponentWasMade) {
    engine::ResetEngineState();
    engine::RegisterType<InheritsToggle>("InheritsToggle");
    SceneObject* object = SceneObject::Create("toggled");
    object->AddComponent<NoHooks>();
    // Collects toggles made in different ways: by AddComponent for the class and its subclass
    // here, then through the type's create function and by Object::New below. All must behave
    // alike.
    std::vector<PrivateToggle*> toggles = {object->AddComponent<PrivateToggle>(),
                                           object->AddComponent<InheritsToggle>()};
    auto* byType = static_cast<InheritsToggle*>(engine::TypeOf<InheritsToggle>().create());
    engine::Object::Adopt(byType);
    object->AddComponentInstance(byType);
    auto* unknown = engine::Object::New<InheritsToggle>(); // its hooks never declared
    object->AddComponentInstance(unknown);
    toggles.push_back(byType);
    toggles.push_back(unknown);
    // Attaching to the active object enabled each toggle once. Switching off and on adds one
    // disable and one more enable, which gives the expected 2 and 1.
    object->SetActive(false);
    object->SetActive(true);
    for (size_t i = 0; i < toggles.size(); ++i) {
        EXPECT_EQ(toggles[i]->enables, 2) << i;
        EXPECT_EQ(toggles[i]->disables, 1) << i;
        EXPECT_TRUE(toggles[i]->isActiveAndEnabled()) << i;
    }
    engine::ResetEngineState();
}
