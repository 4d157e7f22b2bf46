// The appliers: the actor applier at once or exactly once during the
// actor's initialisation, the hierarchy applier's choice of blackboard and
// its error, the global applier with and without a registration.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "framework/blackboards/overriders/actor_vbo_applier.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/blackboards/overriders/global_vbo_applier.h"
#include "framework/blackboards/overriders/hierarchy_vbo_applier.h"
#include "blackboard_test_support.h"
#include "overrider_test_support.h"

namespace kestrun {
namespace {

using engine::LogCapture;
using engine::SceneObject;
using test_support::AddRecorder;
using test_support::ListedBlackboard;
using test_support::MakeBoard;

// An actor that initialises as the actor layer does: prepare the
// blackboard, raise the event, run the initialize action, then count as
// initialised.
class PreparingActor : public engine::Component, public IInitializingActor {
public:
    // Turns true only at the end of Initialize(), so a listener of the blackboard event still sees
    // an actor that is not initialised.
    bool IsInitialized() const override { return initialized; }
    // Hands out the member itself. Appliers subscribe and unsubscribe on the same event that
    // Initialize() raises and that the tests ask for subscribers.
    MulticastAction<>& onActorInitializedBlackboardBeforeInitializeAction() override { return blackboardPrepared; }
    IVariableBlackboard* VariableBlackboard() const override { return blackboard; }

    // The order is what the appliers depend on: what listens to the event has written to the
    // blackboard before the initialize action runs. The action is just a log entry, so the log
    // shows which came first. The log pointer must be set beforehand, as it is used unchecked.
    void Initialize() {
        blackboardPrepared.Invoke();
        log->push_back("initialize action");
        initialized = true;
    }

    bool initialized = false;
    IVariableBlackboard* blackboard = nullptr;
    MulticastAction<> blackboardPrepared;
    std::vector<std::string>* log = nullptr;
};

// Adds component C to a new inactive object, lets configure set it up, then
// activates the object so that C is created with its settings.
template <class C, class Configure>
C* Created(const std::string& name, Configure configure, engine::Transform* parent = nullptr) {
    // The parent is set before the object wakes, because a component that looks up the hierarchy
    // at its creation, as HierarchyVBOApplier does, has to find the parent already in place.
    SceneObject* object = SceneObject::Create(name);
    if (parent != nullptr) object->transform()->SetParent(parent);
    object->SetActive(false);
    C* component = object->AddComponent<C>();
    configure(*component);
    object->SetActive(true);
    return component;
}

// Fixture with one actor, one blackboard and an object carrying two recorders, a and b. The
// recorders and the actor write to one log, so the tests can compare the order of applied
// overriders and of the actor's own step.
class ApplierTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only a is told to record its interface entry as well. That extra mark, "a~Board", is
        // expected from the global applier and is absent from what the actor applier leaves in the
        // log.
        AddRecorder(overriders, "a", log)->recordInterfaceEntry = true;
        AddRecorder(overriders, "b", log);
        actor->blackboard = board;
        actor->log = &log;
    }

    std::vector<std::string> log;
    SceneObject* overriders = SceneObject::Create("Overriders");
    ListedBlackboard* board = MakeBoard("Board");
    PreparingActor* actor = SceneObject::Create("Actor")->AddComponent<PreparingActor>();
};

// --- ActorVBOApplier

TEST_F(ApplierTest, OnAnInitialisedActorTheActorApplierAppliesAtCreation) {
    // The flag is set directly and Initialize() is not called, so the event is never raised here.
    // An applier that waited for it would leave the log empty.
    actor->initialized = true;
    auto* applier = Created<ActorVBOApplier>("Applier", [&](ActorVBOApplier& a) {
        a.SetActor(actor);
        a.SetOverriderObject(overriders);
    });

    EXPECT_EQ(log, (std::vector<std::string>{"a@Board", "b@Board"}));
    EXPECT_FALSE(applier->IsListening());
    EXPECT_EQ(applier->Blackboard(), board);
    // An applier that has applied at creation must not subscribe too, or a later raise of the
    // event would apply the overriders a second time.
    EXPECT_FALSE(actor->blackboardPrepared.HasSubscribers());
}

// The actor is not initialised yet, so the applier subscribes and the log stays empty until
// Initialize() raises the event. The applier then ends its own subscription, which is why the
// second raise adds no further entries.
TEST_F(ApplierTest, OtherwiseItAppliesOnceBeforeTheInitializeAction) {
    auto* applier = Created<ActorVBOApplier>("Applier", [&](ActorVBOApplier& a) {
        a.SetActor(actor);
        a.SetOverriderObject(overriders);
    });
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(applier->IsListening());

    actor->Initialize();
    actor->blackboardPrepared.Invoke(); // raised again: no second application
    EXPECT_EQ(log, (std::vector<std::string>{"a@Board", "b@Board", "initialize action"}));
    EXPECT_FALSE(applier->IsListening());
    EXPECT_FALSE(actor->blackboardPrepared.HasSubscribers());
}

TEST_F(ApplierTest, AnActorApplierDestroyedWhileWaitingStopsListening) {
    auto* applier = Created<ActorVBOApplier>("Applier", [&](ActorVBOApplier& a) {
        a.SetActor(actor);
        a.SetOverriderObject(overriders);
    });
    ASSERT_TRUE(actor->blackboardPrepared.HasSubscribers());
    // The immediate form is used so that the next line can already check the subscription. Had it
    // stayed, Initialize() would call into a destroyed component.
    engine::Object::DestroyImmediate(applier);
    EXPECT_FALSE(actor->blackboardPrepared.HasSubscribers());
    actor->Initialize();
    EXPECT_EQ(log, (std::vector<std::string>{"initialize action"}));
}

TEST_F(ApplierTest, AnActorApplierWithoutAnActorOrOverriderObjectAppliesNothing) {
    // Capture starts before the applier is made, since the missing actor is reported during its
    // creation.
    LogCapture captured;
    Created<ActorVBOApplier>("NoActor", [&](ActorVBOApplier& a) { a.SetOverriderObject(overriders); });
    EXPECT_TRUE(captured.Contains("No Actor set! Applier = NoActor"));

    // With an initialised actor the second applier goes ahead at creation and finds its
    // blackboard, but it has no overrider object to take overriders from. The empty log below
    // holds for both appliers.
    actor->initialized = true;
    auto* applier = Created<ActorVBOApplier>("NoOverriders", [&](ActorVBOApplier& a) { a.SetActor(actor); });
    EXPECT_EQ(applier->Blackboard(), board);
    EXPECT_TRUE(log.empty());
}

// --- HierarchyVBOApplier

struct HierarchyCase {
    // When true, the blackboard is searched from the applier's own object upwards, and the result
    // replaces the author's choice.
    bool firstInParents;
    bool authorSet;   // the author's blackboard is "Authored"
    bool parentBoard; // the parent object holds "Parent"
    bool ownBoard;    // the applier's own object holds "Own"
    bool optional;
    // The log expected after creation. The name behind the @ tells which blackboard was chosen.
    std::vector<std::string> applied;
    bool errorLogged;
};

class HierarchyVBOApplierTest : public ApplierTest, public ::testing::WithParamInterface<HierarchyCase> {};

// The parent object and the authored blackboard exist in all cases. What varies is whether the
// parent holds a blackboard and whether the applier is given the authored one.
TEST_P(HierarchyVBOApplierTest, ChoosesItsBlackboardAtCreation) {
    const HierarchyCase& c = GetParam();
    auto* authored = MakeBoard("Authored");
    auto* parent = SceneObject::Create("Parent");
    if (c.parentBoard) {
        parent->SetActive(false);
        parent->AddComponent<ListedBlackboard>();
        parent->SetActive(true);
    }

    LogCapture captured;
    Created<HierarchyVBOApplier>(
        "Applier",
        [&](HierarchyVBOApplier& a) {
            // Added while the applier's object is still inactive, so the blackboard is there when
            // activation makes the applier choose.
            if (c.ownBoard) a.sceneObject()->AddComponent<ListedBlackboard>();
            a.SetFirstInParents(c.firstInParents);
            a.SetMarkAsOptional(c.optional);
            if (c.authorSet) a.SetKestrunBlackboard(authored);
            a.SetOverriderObject(overriders);
        },
        parent->transform());

    // The own object's blackboard is named after the object: "Applier".
    EXPECT_EQ(log, c.applied);
    EXPECT_EQ(captured.Contains("No Blackboard Found! Applier = Applier"), c.errorLogged);
    // The exact count matters besides the text: an applier marked optional must stay quiet, and a
    // required one reports its miss once.
    EXPECT_EQ(captured.Count(engine::LogLevel::Error), c.errorLogged ? 1u : 0u);
}

// The second row has a blackboard on the parent but no search and no author's choice: the parent's
// is ignored, and an error is logged. In the fifth row both the own object and the parent hold
// one, and the own one wins because the search starts there.
INSTANTIATE_TEST_SUITE_P(
    Choices, HierarchyVBOApplierTest,
    ::testing::Values(
        HierarchyCase{false, true, true, false, false, {"a@Authored", "b@Authored"}, false},
        HierarchyCase{false, false, true, false, false, {}, true},
        HierarchyCase{false, false, true, false, true, {}, false},
        HierarchyCase{true, true, true, false, false, {"a@Parent", "b@Parent"}, false},
        HierarchyCase{true, true, true, true, false, {"a@Applier", "b@Applier"}, false},
        // Looking in the parents replaces the author's blackboard even when none is found.
        HierarchyCase{true, true, false, false, false, {}, true},
        HierarchyCase{true, true, false, false, true, {}, false}));

// --- GlobalVBOApplier

TEST_F(ApplierTest, TheGlobalApplierWritesIntoTheRegisteredBlackboardAtItsFirstFrame) {
    // The key gets an ID and a different name, so that the miss logged further down shows which of
    // the two the message uses: it is the ID, "Game".
    auto* key = engine::DataAsset::Create<BlackboardKey>();
    key->SetVariableConfigKeyID("Game");
    key->SetName("GameKey");
    GlobalBlackboardKeeper::Add(key, board);
    auto* applier = Created<GlobalVBOApplier>("Applier", [&](GlobalVBOApplier& a) {
        a.SetBlackboardKey(key);
        a.SetOverriderObject(overriders);
    });
    // Creation alone applies nothing, although the blackboard is already registered. The lookup
    // waits for the first frame, which the step below runs.
    EXPECT_TRUE(log.empty());

    engine::Application::Step(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"a@Board", "a~Board", "b@Board"}));

    // Unregistered: a logged miss, nothing applied.
    log.clear();
    // The keeper is reached through static calls and is not part of the fixture, so this removal
    // also keeps the registration from outlasting the test.
    GlobalBlackboardKeeper::Remove(key);
    LogCapture captured;
    Created<GlobalVBOApplier>("Late", [&](GlobalVBOApplier& a) {
        a.SetBlackboardKey(key);
        a.SetOverriderObject(overriders);
    });
    engine::Application::Step(0.02f);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(captured.Contains("No global blackboard registered under Game! Applier = Late"));
    (void)applier;
}

} // namespace
} // namespace kestrun
