// The actor, state and trigger nodes on a graph loaded from content: the
// DetectActor filter table, group counts and removals, states started and
// stopped, and the trigger and trigger-list flows, which end with the graph
// and leave nothing behind when the node is destroyed.

#include <gtest/gtest.h>

#include "engine/core/diagnostics/debug.h"
#include "engine/graph/graph_blackboard.h"
#include "engine/physics/collider.h"
#include "engine/physics/sphere_collider.h"
#include "framework/actors/core/groups/actor_group.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "framework/detection/ownership/collider_owner_pointer.h"
#include "framework/detection/triggers/trigger_detector.h"
#include "framework/detection/triggers/trigger_detector_list.h"
#include "framework/foundation/events/scene_object_events.h"
#include "framework/foundation/services/tag_container.h"
#include "framework/graph_nodes/triggers/trigger_nodes.h"
#include "framework/variables/core/custom_variable.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "graph_nodes_test_support.h"
#include "test_setup.h"
#include "framework/variables/collections/list_variables.h"

namespace kestrun::graph_nodes_test {
namespace {

using engine::Resources;

// Exercises actor, state and trigger nodes by feeding them through two routes:
// ObjectSourceNode::Values() supplies what input ports pull, while Bind writes graph blackboard
// variables for nodes that listen to a component. The base fixture leaves the graph stopped so
// that a test can bind first; the trigger fixture binds its detector and list and then starts it.
// Results are read back from Trace() for flows and from Pull for output ports. PlainState adds no
// behaviour of its own and serves as a state that can be started and stopped.
class PlainState final : public MonoStateComponent {
public:
    static void Describe(engine::TypeBuilder<PlainState>& t) { t.Base<MonoStateComponent>(); }
};

// Registers the test's component type under a name that belongs to this file, apart from the
// framework's own state types.
const test::Setup setup([] { engine::RegisterType<PlainState>("ActorNodesTestPlainState"); });

// The blackboard is initialized before the actor receives it. It sits on the actor's own object,
// which is where SetFaction looks for it later.
StrippedActor* MakeActor(const std::string& name) {
    auto* actor = engine::SceneObject::Create(name)->AddComponent<StrippedActor>();
    auto* board = actor->sceneObject()->AddComponent<VariableBlackboard>();
    board->InitializeStandard();
    actor->SetBlackboard(board);
    return actor;
}

// Expects an actor from MakeActor, because the VariableBlackboard component is used without a null
// check. A fresh variable replaces one already stored under the faction key, so calling it twice
// leaves the last value.
void SetFaction(StrippedActor* actor, const std::string& faction) {
    auto variable = std::make_shared<CustomVariable<std::string>>();
    variable->SetValue(faction);
    actor->sceneObject()->GetComponent<VariableBlackboard>()->ReplaceOrCreateAdd(
        *Resources::Load<stringCVK>("keys/faction.asset.json"), variable);
}

// The graph is found here but not started, since listening nodes need their variables bound
// beforehand. Each test calls StartGraph itself or uses the derived fixture, which does so.
class ActorNodesTest : public GraphNodesTest {
protected:
    void SetUp() override {
        GraphNodesTest::SetUp();
        ASSERT_NE(Load("Signals"), nullptr);
        owner = OwnerOf("Graph", "graphs/actors.graph.json");
        board = engine::SceneObject::Find("Graph")->GetComponent<engine::GraphBlackboard>();
    }
    // The variable is declared with the type Ref<T> and looked up with that same type, so the two
    // must stay in step. A null component is allowed and gives a variable that exists but refers
    // to nothing. Bind before StartGraph, or stop and restart the graph around it.
    template <class T>
    void Bind(const std::string& name, T* component) {
        board->AddVariable(name, engine::TypeOf<engine::Ref<T>>());
        board->FindVariable<engine::Ref<T>>(name)->Write(engine::Ref<T>(component));
    }
    // Pulls the output port without sending an event, so it shows what the node kept from its last
    // accepted detection, or null if there was none.
    IActor* Detected(const std::string& node) {
        return Pull<engine::InterfaceRef<IActor>>(Node(owner, node), "Detected Actor").get();
    }
    engine::GraphOwner* owner = nullptr;
    engine::GraphBlackboard* board = nullptr;
};

TEST_F(ActorNodesTest, DetectActorFilterTable) {
    owner->StartGraph();
    StrippedActor* enemy = MakeActor("Enemy");
    SetFaction(enemy, "Enemy");
    // The source values are shared with the graph's nodes and must be set before the event,
    // because the flow reads them while SendEvent runs.
    ObjectSourceNode::Values().sceneObject = enemy->sceneObject();
    owner->SendEvent("Detect");
    EXPECT_EQ(Trace(), Lines({"plain"})) << "no tag container: only the node that does not ask for one";
    EXPECT_EQ(Detected("detect"), enemy);
    EXPECT_EQ(Detected("detectTagged"), nullptr);

    auto* tags = enemy->sceneObject()->AddComponent<TagContainer>();
    // Adding the matching tag is the sole change since the previous event, so the extra "tagged"
    // line can be put down to it.
    tags->tagList() = {"Body"};
    Trace().clear();
    owner->SendEvent("Detect");
    EXPECT_EQ(Trace(), Lines({"plain", "tagged"}));

    struct Case {
        const char* what;
        bool hasActor;
        const char* faction; // none: no variable
    };
    // Each refused object also gets the Body tag below. The tag therefore cannot be the reason for
    // a refusal, which leaves the missing actor, the missing variable or the letter case of the
    // faction.
    const Case refused[] = {{"an object without an actor", false, "Enemy"},
                            {"an actor without the faction variable", true, nullptr},
                            {"a faction differing in case", true, "enemy"}};
    for (const Case& c : refused) {
        Trace().clear();
        engine::SceneObject* object = nullptr;
        if (c.hasActor) {
            StrippedActor* actor = MakeActor(c.what);
            if (c.faction != nullptr) SetFaction(actor, c.faction);
            object = actor->sceneObject();
        } else {
            object = engine::SceneObject::Create(c.what);
        }
        object->AddComponent<TagContainer>()->tagList() = {"Body"};
        ObjectSourceNode::Values().sceneObject = object;
        owner->SendEvent("Detect");
        EXPECT_TRUE(Trace().empty()) << c.what;
        // A refusal must not clear the output: after three refused objects both nodes still return
        // the enemy that passed earlier.
        EXPECT_EQ(Detected("detect"), enemy) << c.what << ": the last actor that passed stays";
        EXPECT_EQ(Detected("detectTagged"), enemy) << c.what;
    }

    // This actor has the right faction and a container, but its tag is Head instead of Body. The
    // plain node accepts it and the tagged one does not.
    StrippedActor* untagged = MakeActor("Untagged");
    SetFaction(untagged, "Enemy");
    untagged->sceneObject()->AddComponent<TagContainer>()->tagList() = {"Head"};
    ObjectSourceNode::Values().sceneObject = untagged->sceneObject();
    Trace().clear();
    owner->SendEvent("Detect");
    EXPECT_EQ(Trace(), Lines({"plain"})) << "the required tag is read only when a container is required";
    // The getter has no faction or tag input, so it returns the actor of whatever object the
    // source currently holds.
    EXPECT_EQ(Pull<engine::InterfaceRef<IActor>>(Node(owner, "getActor"), "Actor").get(), untagged);
}

TEST_F(ActorNodesTest, GroupCountsAndRemovalsStatesAndColliderTags) {
    auto* group = engine::SceneObject::Create("Group")->AddComponent<ActorGroup>();
    StrippedActor* a = MakeActor("A");
    StrippedActor* b = MakeActor("B");
    group->AddActor(a);
    group->AddActor(b);
    Bind("group", group);
    owner->StartGraph();
    // The group is supplied twice: the bound variable serves the removal listener, which has no
    // group input, and the source value serves the count node's input port.
    ObjectSourceNode::Values().group = group;
    // Two actors give 2. Removing one gives 1 on the next pull with no event sent, and the same
    // removal starts the "removed" flow.
    EXPECT_EQ(Pull<int>(Node(owner, "count"), "Count"), 2);
    group->RemoveActor(a);
    EXPECT_EQ(Pull<int>(Node(owner, "count"), "Count"), 1) << "read on every pull";
    EXPECT_EQ(Trace(), Lines({"removed"}));
    EXPECT_EQ(Pull<engine::InterfaceRef<IActor>>(Node(owner, "removed"), "Latest Removed IActor").get(), a);

    auto* state = engine::SceneObject::Create("State")->AddComponent<PlainState>();
    ObjectSourceNode::Values().state = engine::InterfaceRef<IActorState>(state);
    ObjectSourceNode::Values().owner = b;
    owner->SendEvent("StartState");
    EXPECT_TRUE(state->IsRunning());
    // The owner input becomes the state's main behaviour; the cast makes both sides the same
    // interface pointer for the comparison.
    EXPECT_EQ(state->Main(), static_cast<IMainBehaviour*>(b));
    owner->SendEvent("StopState");
    EXPECT_FALSE(state->IsRunning());
    EXPECT_EQ(Trace(), Lines({"removed", "started", "stopped"}));

    auto* collider = engine::SceneObject::Create("Hand")->AddComponent<engine::SphereCollider>();
    ObjectSourceNode::Values().collider = collider;
    // The collider's object has not been tagged yet, so the first pull is false. Setting the tag
    // turns the next pull true without restarting the graph.
    EXPECT_FALSE(Pull<bool>(Node(owner, "compare"), "Is Matching"));
    collider->sceneObject()->SetTag("Player");
    EXPECT_TRUE(Pull<bool>(Node(owner, "compare"), "Is Matching"));

    owner->StopGraph(true);
    // Removing the second actor would add a fourth line if the listener were still subscribed; the
    // count stays at removed, started and stopped.
    group->RemoveActor(b);
    EXPECT_EQ(Trace().size(), 3u) << "a stopped graph hears no removal";
}

// A trigger zone with its list, and bodies that enter it through the
// detector's own reports.
class TriggerNodesTest : public ActorNodesTest {
protected:
    // The list is initialized and begun by hand, then both components are bound, and the graph
    // starts last. Starting earlier would make the listening nodes look at variables that do not
    // exist yet.
    void SetUp() override {
        ActorNodesTest::SetUp();
        auto* zone = engine::SceneObject::Create("Zone")->AddComponent<engine::BoxCollider>();
        zone->isTrigger = true;
        detector = zone->sceneObject()->AddComponent<TriggerDetector>();
        list = zone->sceneObject()->AddComponent<TriggerDetectorList>();
        list->SetHandlesCollider(false);
        list->InitializeIfNot();
        list->BeginIfNot(nullptr);
        Bind("detector", detector);
        Bind("list", list);
        owner->StartGraph();
    }
    // Returns the collider instead of the object because the detector's enter and exit reports
    // take a collider.
    engine::Collider* Body(const std::string& name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->AddComponent<SceneObjectEvents>();
        return object->AddComponent<engine::SphereCollider>();
    }
    TriggerDetector* detector = nullptr;
    TriggerDetectorList* list = nullptr;
};

TEST_F(TriggerNodesTest, FlowsFollowTheListsOrder) {
    engine::Collider* a = Body("A");
    engine::Collider* b = Body("B");
    detector->OnTriggerEnter(*a);
    detector->OnTriggerEnter(*b);
    // The list's flows run before the detector's own for the same body. "first" appears for A,
    // which finds the list empty, and is missing for B, because A is already inside.
    EXPECT_EQ(Trace(), Lines({"unique=A", "first", "enter=A", "unique=B", "enter=B"}));
    // The "first" flow ran when A was alone, yet the pull now gives two objects: the output
    // follows the list's present content and not a copy from that moment.
    const auto objects = Pull<ListOf<SceneObjectRef>>(Node(owner, "first"), "Detected Objects");
    ASSERT_EQ(objects->size(), 2u);
    EXPECT_EQ((*objects)[1].get(), b->sceneObject());
    // On this node the port named "Detected Objects" carries a single collider, the latest one to
    // enter.
    EXPECT_EQ(Pull<engine::Ref<engine::Collider>>(Node(owner, "enter"), "Detected Objects").get(), b);

    Trace().clear();
    detector->OnTriggerExit(*a);
    detector->OnTriggerExit(*b);
    // Leaving mirrors entering: A's exit leaves one body behind, so "last" waits for B and comes
    // between the list's and the detector's lines.
    EXPECT_EQ(Trace(), Lines({"uniqueExit=A", "exit=A", "uniqueExit=B", "last", "exit=B"}));
    EXPECT_TRUE(Pull<ListOf<SceneObjectRef>>(Node(owner, "last"), "Detected Objects")->empty());
    EXPECT_EQ(Node(owner, "enter").Title(), "Trigger Detector - Enter\n[$detector]");
    // The list node's title is upper case throughout, including the variable name, which was bound
    // as "list".
    EXPECT_EQ(Node(owner, "unique").Title(), "TRIGGER DETECTOR LIST - UNIQUE ENTER\n[$LIST]");
}

TEST_F(TriggerNodesTest, AStoppedGraphStartsNoFlowAndARestartListensOnce) {
    engine::Collider* a = Body("A");
    owner->StopGraph(true);
    detector->OnTriggerEnter(*a);
    // The exit pairs with the enter so that the zone is empty again at the restart. Otherwise the
    // second enter of A would not count as the first body.
    detector->OnTriggerExit(*a);
    EXPECT_TRUE(Trace().empty());
    owner->StartGraph();
    detector->OnTriggerEnter(*a);
    // One line per flow also shows that the restart did not subscribe a second time; a doubled
    // listener would repeat its line.
    EXPECT_EQ(Trace(), Lines({"unique=A", "first", "enter=A"}));
}

TEST_F(TriggerNodesTest, DestroyedNodesLeaveNoCallbackOnTheDetectorTheListOrTheGroup) {
    auto* group = engine::SceneObject::Create("Group")->AddComponent<ActorGroup>();
    StrippedActor* a = MakeActor("A");
    group->AddActor(a);
    // The fixture has already started the graph without a group. Stopping it before the bind and
    // starting it afterwards gives the removal node a group to listen to.
    owner->StopGraph(true);
    Bind("group", group);
    owner->StartGraph();
    // Destroyed while running, with no StopGraph first, so the nodes themselves have to give up
    // their subscriptions. The enter, exit and removal that follow reach the three sources, and a
    // callback left behind would write to the trace.
    engine::Object::DestroyImmediate(owner->sceneObject());
    engine::Collider* body = Body("Body");
    detector->OnTriggerEnter(*body);
    detector->OnTriggerExit(*body);
    group->RemoveActor(a);
    EXPECT_TRUE(Trace().empty());
}

TEST_F(ActorNodesTest, PortsAreNamedAndOrderedAsGraphFilesConnectThem) {
    // Null references suffice here: the variables exist with the right types, so the graph starts
    // without an error and the nodes can be asked for their ports.
    Bind<ActorGroup>("group", nullptr);
    Bind<TriggerDetector>("detector", nullptr);
    Bind<TriggerDetectorList>("list", nullptr);
    engine::LogCapture log;
    owner->StartGraph();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    // Names and order are compared together, so renaming a port or registering it in another place
    // fails the row. Saved graphs refer to these names, and changing one means changing the
    // content as well.
    const std::pair<const char*, Lines> table[] = {
        {"detect", {"Out", "In", "SceneObject", "FactionCVK", "Faction", "Required Object Tag", "Detected Actor"}},
        {"getActor", {"SceneObject", "Actor"}},
        {"count", {"Actor Group", "Count"}},
        {"removed", {"Latest Removed IActor", "Out Removed"}},
        {"start", {"Out", "In", "IActorState", "Owner"}},
        {"stop", {"Out", "In", "IActorState"}},
        {"compare", {"Collider", "Required Tag", "Is Matching"}},
        {"enter", {"Out Invoked", "Detected Objects"}},
        {"first", {"Out Invoked", "Detected Objects"}},
        {"unique", {"Out Invoked", "Detected Objects", "Entered Scene Object"}},
        {"uniqueExit", {"Out Invoked", "Detected Objects", "Exited Scene Object"}},
    };
    for (const auto& [node, ports] : table) EXPECT_EQ(PortNames(Node(owner, node)), ports) << node;
}

TEST_F(ActorNodesTest, UnsetParametersListenOnTheGraphOwnersObject) {
    engine::SceneObject* graph = engine::SceneObject::Find("Graph");
    auto* zone = graph->AddComponent<engine::BoxCollider>();
    zone->isTrigger = true;
    auto* detector = graph->AddComponent<TriggerDetector>();
    auto* list = graph->AddComponent<TriggerDetectorList>();
    list->SetHandlesCollider(false);
    list->InitializeIfNot();
    list->BeginIfNot(nullptr);
    // Replaces the owner from SetUp, whose graph was never started, so just the flows of this
    // second graph can reach the trace.
    owner = OwnerOf("Graph", "graphs/owner_triggers.graph.json");
    engine::LogCapture log;
    owner->StartGraph();
    engine::SceneObject* visitor = engine::SceneObject::Create("Visitor");
    visitor->AddComponent<SceneObjectEvents>();
    detector->OnTriggerEnter(*visitor->AddComponent<engine::SphereCollider>());
    // Nothing was bound through Bind. The flows can come only from the detector and list that sit
    // on the same object as the graph.
    EXPECT_EQ(Trace(), Lines({"unique=Visitor", "enter=Visitor"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

} // namespace
} // namespace kestrun::graph_nodes_test
