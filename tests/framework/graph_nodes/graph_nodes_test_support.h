#pragma once
// What the graph-node tests share: the test data root, a recording node
// that graphs route their flows into, and reads of a node's outputs.
//
//   {"id": "seen", "class": "Record", "fields": {"label": "set"}}   // "In" -> Trace() gets "set=<value>"
//
// Graphs, scenes, keys and event assets are content under data/.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/graph/flow_node.h"
#include "engine/graph/graph.h"
#include "engine/graph/graph_asset.h"
#include "engine/graph/graph_object.h"
#include "engine/graph/graph_owner.h"
#include "engine/math/vector3.h"
#include "engine/core/objects/data_asset.h"
#include "framework/actors/flow/application_level_list.h"
#include "framework/foundation/collections/callbacked_list.h"
#include "framework/foundation/events/action_key.h"
#include "engine/core/objects/component.h"
#include "engine/core/objects/interface_ref.h"
#include "engine/physics/collider.h"
#include "framework/actors/core/mains/actor.h"
#include "framework/actors/core/groups/actor_group.h"
#include "framework/fields/states/actor_state.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun::graph_nodes_test {

using Lines = std::vector<std::string>;
Lines& Trace();
// Called with every line a RecordNode appends (tests that act inside a flow).
std::function<void(const std::string&)>& OnRecord();

// A level list authored as a data asset: {"type": "TestLevelList", "fields": {"levels": [...]}}.
class TestLevelList : public engine::DataAsset, public ILevelListConfig {
public:
    int TotalLevelCount() const override { return static_cast<int>(levels.size()); }
    std::string GetLevel(int index) const override { return levels.at(static_cast<size_t>(index)); }
    std::vector<std::string> levels;
    static void Describe(engine::TypeBuilder<TestLevelList>& t) {
        t.Base<engine::DataAsset>().Field<&TestLevelList::levels>("levels");
    }
};

// "In": appends its label, with "=" and the value of the first connected
// value input, to Trace(); then "Out".
class RecordNode : public engine::FlowNode {
public:
    void RegisterPorts() override;
    std::string label;
    static void Describe(engine::TypeBuilder<RecordNode>& t) { t.Base<engine::FlowNode>().Field<&RecordNode::label>("label"); }

private:
    void In(engine::Flow& flow);
    engine::ValueInput<bool> bool_;
    engine::ValueInput<int> int_;
    engine::ValueInput<float> float_;
    engine::ValueInput<engine::Vector3> vector3_;
    engine::ValueInput<engine::GraphObject> object_;
    engine::FlowOutput out_;
};

// "List": the list a test hands its graph (Source() holds it).
class IntListSourceNode : public engine::FlowNode {
public:
    static std::shared_ptr<ICallbackedList<int>>& Source();
    void RegisterPorts() override {
        AddValueOutput<std::shared_ptr<ICallbackedList<int>>>("List", [] { return Source(); });
    }
    static void Describe(engine::TypeBuilder<IntListSourceNode>& t) { t.Base<engine::FlowNode>(); }
};

// "Key": the float key asset of its field "key", as a key class.
class FloatKeySourceNode : public engine::FlowNode {
public:
    engine::Ref<floatCVK> key;
    void RegisterPorts() override {
        AddValueOutput<engine::Ref<floatCVK>>("Key", [this] { return key; });
    }
    static void Describe(engine::TypeBuilder<FloatKeySourceNode>& t) {
        t.Base<engine::FlowNode>().Field<&FloatKeySourceNode::key>("key");
    }
};

// "SceneObject", "Group", "State", "Owner", "Collider", "Other",
// "SceneObjects": the objects a test
// hands its graph (Values() holds them).
class ObjectSourceNode : public engine::FlowNode {
public:
    struct Objects {
        engine::Ref<engine::SceneObject> sceneObject;
        engine::Ref<ActorGroup> group;
        engine::InterfaceRef<IActorState> state;
        engine::Ref<Actor> owner;
        engine::Ref<engine::Collider> collider;
        engine::Ref<engine::SceneObject> other;
        std::shared_ptr<ICallbackedList<engine::Ref<engine::SceneObject>>> sceneObjects;
    };
    static Objects& Values();
    void RegisterPorts() override;
    static void Describe(engine::TypeBuilder<ObjectSourceNode>& t) { t.Base<engine::FlowNode>(); }
};

// A component that takes action keys: appends "<label>:<key>" to Trace().
class RecordingInvokable : public engine::Component, public IActionKeyInvokable<> {
public:
    void Invoke(ActionKey<>* key) override { Trace().push_back(label + ":" + (key != nullptr ? key->name() : "none")); }
    std::string label;
    static void Describe(engine::TypeBuilder<RecordingInvokable>& t) {
        t.Base<engine::Component>().Field<&RecordingInvokable::label>("label");
    }
};

class GraphNodesTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Resources::Initialize("tests/framework/graph_nodes/data");
        Trace().clear();
        IntListSourceNode::Source() = nullptr;
        ObjectSourceNode::Values() = {};
        OnRecord() = nullptr;
    }
    void TearDown() override {
        ObjectSourceNode::Values() = {};
        IntListSourceNode::Source() = nullptr;
        OnRecord() = nullptr;
    }
    static engine::Scene* Load(const std::string& scene) { return engine::SceneManager::LoadScene(scene); }
    // The graph owner on the scene object named object, running graph.
    static engine::GraphOwner* OwnerOf(const std::string& object, const std::string& graph);
    static engine::FlowNode& Node(engine::GraphOwner* owner, const std::string& id);

    // A value output of node, pulled now.
    template <class T>
    static T Pull(engine::FlowNode& node, const std::string& port) {
        T out{};
        const engine::ValueOutputPort* output = node.FindValueOutput(port);
        EXPECT_NE(output, nullptr) << port;
        if (output != nullptr) output->get(&out);
        return out;
    }
    // The names of node's ports in registration order.
    static Lines PortNames(const engine::FlowNode& node);
};

} // namespace kestrun::graph_nodes_test
