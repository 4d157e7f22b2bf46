#pragma once
// Node and task classes the graph tests author graphs with, and the trace
// they write to.

#include <string>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/scene/transform.h"
#include "engine/graph/blackboard_param.h"
#include "engine/graph/flow_node.h"
#include "engine/graph/graph_object.h"
#include "engine/graph/graph_task.h"

namespace graph_test {

using engine::Flow;
using engine::FlowOutput;
using engine::ValueInput;

// What the test nodes did, in order; cleared by each fixture.
std::vector<std::string>& Trace();

// "In" -> appends label, or the "Text" input when connected -> "Out".
class RecordNode : public engine::FlowNode {
public:
    std::string label;
    void RegisterPorts() override {
        AddFlowInput<&RecordNode::In>("In");
        text_ = AddValueInput<std::string>("Text");
        out_ = AddFlowOutput("Out");
    }
    static void Describe(engine::TypeBuilder<RecordNode>& t) { t.Base<FlowNode>().Field<&RecordNode::label>("label"); }

private:
    void In(Flow& flow) {
        Trace().push_back(text_.IsConnected() ? text_.Value() : label);
        out_.Call(flow);
    }
    ValueInput<std::string> text_;
    FlowOutput out_;
};

// "In", then "Case 0".."Case n-1" (int inputs) and "Out 0".."Out n-1".
class CasesNode : public engine::FlowNode {
public:
    int caseCount = 2;
    void RegisterPorts() override;
    std::vector<ValueInput<int>> cases;
    static void Describe(engine::TypeBuilder<CasesNode>& t) {
        t.Base<FlowNode>().Field<&CasesNode::caseCount>("caseCount");
    }

private:
    void In(Flow& flow);
    std::vector<FlowOutput> outs_;
};

// "In" -> reads the required "Target" (a transform), stores its name in
// the "Stored" output -> "Out".
class RequiredNode : public engine::FlowNode {
public:
    void RegisterPorts() override;
    std::string stored = "nothing yet";
    static void Describe(engine::TypeBuilder<RequiredNode>& t) { t.Base<FlowNode>(); }

private:
    void In(Flow& flow);
    ValueInput<engine::Ref<engine::Transform>> target_;
    FlowOutput out_;
};

// Outputs "Value" of its field; "Transform" of its field.
class SourceNode : public engine::FlowNode {
public:
    int value = 0;
    engine::Ref<engine::Transform> transform;
    void RegisterPorts() override;
    static void Describe(engine::TypeBuilder<SourceNode>& t) {
        t.Base<FlowNode>().Field<&SourceNode::value>("value").Field<&SourceNode::transform>("transform");
    }
};

// Pulls "Text" (string), "Component" (a component) and "Any" (any object).
class SinkNode : public engine::FlowNode {
public:
    void RegisterPorts() override;
    ValueInput<std::string> text;
    ValueInput<engine::Ref<engine::Component>> component;
    ValueInput<engine::GraphObject> any;
    static void Describe(engine::TypeBuilder<SinkNode>& t) { t.Base<FlowNode>(); }
};

// Traces its graph hooks as "<label> started" and "<label> stopped"; with
// ticking on, starts a routine at graph start that traces "<label> tick".
class HooksNode : public engine::FlowNode {
public:
    std::string label;
    bool ticking = false;
    void OnGraphStarted() override;
    void OnGraphStopped() override;
    static void Describe(engine::TypeBuilder<HooksNode>& t) {
        t.Base<FlowNode>().Field<&HooksNode::label>("label").Field<&HooksNode::ticking>("ticking");
    }
};

// Sets the graph variable of "target" to its "Value" input.
class SetIntNode : public engine::FlowNode {
public:
    engine::BlackboardParam<int> target;
    void RegisterPorts() override;
    static void Describe(engine::TypeBuilder<SetIntNode>& t) {
        t.Base<FlowNode>().Field<&SetIntNode::target>("target");
    }

private:
    void In(Flow& flow);
    ValueInput<int> value_;
    FlowOutput out_;
};

// "In" -> destroys its graph owner's object at once -> "Out".
class DestroyOwnerNode : public engine::FlowNode {
public:
    void RegisterPorts() override {
        AddFlowInput<&DestroyOwnerNode::In>("In");
        out_ = AddFlowOutput("Out");
    }
    static void Describe(engine::TypeBuilder<DestroyOwnerNode>& t) { t.Base<FlowNode>(); }

private:
    void In(Flow& flow);
    FlowOutput out_;
};

// Traces "<label> execute", "<label> update", "<label> stop"; ends after
// frames updates (0: inside execute) with success. With steps, a routine on
// the owner traces "<label> step" that many frames and ends the task
// instead. A non-empty initError fails its initialisation.
class TraceAction : public engine::ActionTask {
public:
    std::string label;
    int frames = 0;
    int steps = 0;
    bool success = true;
    std::string initError;
    static void Describe(engine::TypeBuilder<TraceAction>& t) {
        t.Base<ActionTask>()
            .Field<&TraceAction::label>("label")
            .Field<&TraceAction::frames>("frames")
            .Field<&TraceAction::steps>("steps")
            .Field<&TraceAction::success>("success")
            .Field<&TraceAction::initError>("initError");
    }

protected:
    std::string OnInit() override { return initError; }
    void OnExecute() override;
    void OnUpdate() override;
    void OnStop() override;

private:
    int left_ = 0;
};

// Passes on the passOn-th check after each enable; traces enable, disable
// and each check.
class TraceCondition : public engine::ConditionTask {
public:
    std::string label;
    int passOn = 1;
    static void Describe(engine::TypeBuilder<TraceCondition>& t) {
        t.Base<ConditionTask>().Field<&TraceCondition::label>("label").Field<&TraceCondition::passOn>("passOn");
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool OnCheck() override;

private:
    int checks_ = 0;
};

} // namespace graph_test
