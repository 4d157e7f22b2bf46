/*
 * Feeds values into test graphs and records the flows that come back out. A test puts objects or a
 * list into the statics behind the source nodes, the graph pulls them through value outputs, and
 * the recording node turns each flow reaching it into one trace line. This state lives for the
 * whole process, so the fixture's SetUp has to reset it before each test. The fixture helpers then
 * find a graph's owner and nodes by name, for sending events and pulling outputs.
 */
#include "graph_nodes_test_support.h"

#include <sstream>

#include "engine/graph/node_class_registry.h"
#include "framework/actors/registration/actor_types.h"
#include "framework/blackboards/blackboard_types.h"
#include "framework/detection/detection_types.h"
#include "framework/fields/field_types.h"
#include "framework/foundation/events/event_types.h"
#include "framework/foundation/pools/pool_types.h"
#include "framework/foundation/scene/toolbox_types.h"
#include "framework/foundation/services/foundation_service_types.h"
#include "framework/graph_nodes/graph_node_types.h"
#include "framework/ui_panels/ui_panel_types.h"
#include "framework/variables/variable_types.h"
#include "test_setup.h"

namespace kestrun::graph_nodes_test {

Lines& Trace() {
    static Lines lines;
    return lines;
}

namespace {

std::string Text(const engine::Vector3& v) {
    std::ostringstream out;
    out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return out.str();
}

// The null check comes first, so an empty reference prints "none". Engine objects print by name,
// which lets expected traces use the names given in the scene content.
std::string Text(const engine::GraphObject& object) {
    if (object.IsNone()) return "none";
    if (engine::Object* engineObject = object.boxed().object()) return engineObject->name();
    return object.boxed().ToString();
}

// The strings passed to Register are the class names that graph content refers to, so renaming one
// here means changing the graphs under data/ too.
const test::Setup setup([] {
    RegisterToolboxTypes();
    RegisterEventTypes();
    RegisterPoolTypes();
    RegisterFoundationServiceTypes();
    RegisterVariableTypes();
    RegisterBlackboardTypes();
    RegisterFieldTypes();
    RegisterActorTypes();
    RegisterUIPanelTypes();
    RegisterDetectionTypes();
    RegisterGraphNodeTypes();
    engine::NodeClassRegistry::Register<RecordNode>("Record");
    engine::NodeClassRegistry::Register<IntListSourceNode>("IntListSource");
    engine::NodeClassRegistry::Register<FloatKeySourceNode>("FloatKeySource");
    engine::NodeClassRegistry::Register<ObjectSourceNode>("ObjectSource");
    engine::RegisterType<TestLevelList>("TestLevelList");
    engine::RegisterType<RecordingInvokable>("RecordingInvokable");
});

} // namespace

// An empty function means no hook. Tests install lambdas that capture their own locals by
// reference, so TearDown must clear it before the next test records.
std::function<void(const std::string&)>& OnRecord() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

ObjectSourceNode::Objects& ObjectSourceNode::Values() {
    static Objects objects;
    return objects;
}

// Each lambda reads Values() when the port is pulled, not when it is registered, so a test may
// fill in the objects after the graph has loaded.
void ObjectSourceNode::RegisterPorts() {
    AddValueOutput<engine::Ref<engine::SceneObject>>("SceneObject", [] { return Values().sceneObject; });
    AddValueOutput<engine::Ref<ActorGroup>>("Group", [] { return Values().group; });
    AddValueOutput<engine::InterfaceRef<IActorState>>("State", [] { return Values().state; });
    AddValueOutput<engine::Ref<Actor>>("Owner", [] { return Values().owner; });
    AddValueOutput<engine::Ref<engine::Collider>>("Collider", [] { return Values().collider; });
    AddValueOutput<engine::Ref<engine::SceneObject>>("Other", [] { return Values().other; });
    AddValueOutput<std::shared_ptr<ICallbackedList<engine::Ref<engine::SceneObject>>>>("SceneObjects",
                                                                                     [] { return Values().sceneObjects; });
}

std::shared_ptr<ICallbackedList<int>>& IntListSourceNode::Source() {
    static std::shared_ptr<ICallbackedList<int>> list;
    return list;
}

void RecordNode::RegisterPorts() {
    AddFlowInput<&RecordNode::In>("In");
    bool_ = AddValueInput<bool>("Bool");
    int_ = AddValueInput<int>("Int");
    float_ = AddValueInput<float>("Float");
    vector3_ = AddValueInput<engine::Vector3>("Vector3");
    object_ = AddValueInput<engine::GraphObject>("Object");
    out_ = AddFlowOutput("Out");
}

// The first connected input wins, in the order tested here, and with none connected the line is
// the bare label.
void RecordNode::In(engine::Flow& flow) {
    std::string line = label;
    if (bool_.IsConnected()) line += std::string("=") + (bool_.Value() ? "true" : "false");
    else if (int_.IsConnected()) line += "=" + std::to_string(int_.Value());
    else if (float_.IsConnected()) {
        // A stream prints 1.0f as "1", where std::to_string would give "1.000000" and break
        // expected lines such as "finished=1".
        std::ostringstream out;
        out << float_.Value();
        line += "=" + out.str();
    } else if (vector3_.IsConnected()) line += "=" + Text(vector3_.Value());
    else if (object_.IsConnected()) line += "=" + Text(object_.Value());
    Trace().push_back(line);
    // Runs after the line is in Trace() and before "Out", so a hook can read the trace and send
    // events from inside the flow.
    if (OnRecord()) OnRecord()(line);
    out_.Call(flow);
}

// An empty graph name keeps the asset the owner already has. The graph is not started here;
// callers do that.
engine::GraphOwner* GraphNodesTest::OwnerOf(const std::string& object, const std::string& graph) {
    engine::SceneObject* found = engine::SceneObject::Find(object);
    EXPECT_NE(found, nullptr) << object;
    if (found == nullptr) return nullptr;
    auto* owner = found->GetComponent<engine::GraphOwner>();
    if (!graph.empty()) owner->SetGraphAsset(dynamic_cast<engine::GraphAsset*>(engine::Resources::Load(graph)));
    return owner;
}

// Returns a reference, so a missing graph or id throws, which gtest reports as a failure of that
// test.
engine::FlowNode& GraphNodesTest::Node(engine::GraphOwner* owner, const std::string& id) {
    engine::FlowNode* node = owner->graph() != nullptr ? owner->graph()->FindNode(id) : nullptr;
    if (node == nullptr) throw std::runtime_error("no node " + id);
    return *node;
}

Lines GraphNodesTest::PortNames(const engine::FlowNode& node) {
    Lines names;
    for (const auto& entry : node.ports()) names.push_back(node.PortName(entry));
    return names;
}

} // namespace kestrun::graph_nodes_test
