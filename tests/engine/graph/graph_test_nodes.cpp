/*
 * Carries out the behaviour of the test nodes and tasks and makes them available to graphs written
 * as JSON. Port registration binds a flow input to a member function; that function does its work
 * and then calls the flow outputs. Hooks, routine steps and task callbacks append lines to one
 * shared list, whose order the tests compare. The setup object at the end registers the classes by
 * name.
 */
#include "graph_test_nodes.h"

#include "engine/core/loop/routine.h"
#include "engine/core/scene/scene_object.h"
#include "engine/graph/graph.h"
#include "engine/graph/graph_owner.h"
#include "engine/graph/graph_types.h"
#include "engine/graph/node_class_registry.h"
#include "test_setup.h"

namespace graph_test {

std::vector<std::string>& Trace() {
    // Created on the first call and shared by all callers, so it exists no matter which file uses
    // it first.
    static std::vector<std::string> trace;
    return trace;
}

void CasesNode::RegisterPorts() {
    AddFlowInput<&CasesNode::In>("In");
    // Both lists start empty, so registering the ports again, say after caseCount changed, does
    // not add to the old handles.
    cases.clear();
    outs_.clear();
    for (int i = 0; i < caseCount; ++i) cases.push_back(AddValueInput<int>("Case " + std::to_string(i)));
    for (int i = 0; i < caseCount; ++i) outs_.push_back(AddFlowOutput("Out " + std::to_string(i)));
}

void CasesNode::In(Flow& flow) {
    // Calls each output in index order and ignores the "Case" values.
    for (const FlowOutput& out : outs_) out.Call(flow);
}

void RequiredNode::RegisterPorts() {
    AddFlowInput<&RequiredNode::In>("In");
    target_ = AddValueInput<engine::Ref<engine::Transform>>("Target");
    // The lambda reads the field when the output is pulled, so it gives "nothing yet" until the
    // flow has passed through In.
    AddValueOutput<std::string>("Stored", [this] { return stored; });
    out_ = AddFlowOutput("Out");
}

void RequiredNode::In(Flow& flow) {
    engine::Ref<engine::Transform> target = target_.Required();
    // Stored before "Out" is called, so a node further down the flow already pulls the new name.
    stored = target->name();
    out_.Call(flow);
}

void SourceNode::RegisterPorts() {
    AddValueOutput<int>("Value", [this] { return value; });
    AddValueOutput<engine::Ref<engine::Transform>>("Transform", [this] { return transform; });
}

void SinkNode::RegisterPorts() {
    text = AddValueInput<std::string>("Text");
    component = AddValueInput<engine::Ref<engine::Component>>("Component");
    any = AddValueInput<engine::GraphObject>("Any");
}

void HooksNode::OnGraphStarted() {
    Trace().push_back(label + " started");
    if (!ticking) return;
    // The step returns Continue each time, so the routine does not end by itself.
    StartRoutine([this] {
        Trace().push_back(label + " tick");
        return engine::RoutineStep::Continue;
    });
}

void HooksNode::OnGraphStopped() { Trace().push_back(label + " stopped"); }

void SetIntNode::RegisterPorts() {
    AddFlowInput<&SetIntNode::In>("In");
    value_ = AddValueInput<int>("Value");
    out_ = AddFlowOutput("Out");
}

void SetIntNode::In(Flow& flow) {
    target.SetValue(value_.Value());
    out_.Call(flow);
}

void DestroyOwnerNode::In(Flow& flow) {
    // The graph's stop hooks run inside this call, before "Out" continues the flow.
    engine::Object::DestroyImmediate(graph()->owner()->sceneObject());
    out_.Call(flow);
}

void TraceAction::OnExecute() {
    Trace().push_back(label + " execute");
    // One counter serves both modes, and steps takes precedence: with steps 2 and frames 5 it
    // starts at 2 and frames is ignored.
    left_ = steps > 0 ? steps : frames;
    if (steps > 0) {
        StartRoutine([this] {
            Trace().push_back(label + " step");
            // With steps 2, the first step leaves 1 and continues; the second leaves 0 and ends
            // the task.
            if (--left_ > 0) return engine::RoutineStep::Continue;
            EndAction(success);
            EndAction(!success); // ending twice is harmless
            return engine::RoutineStep::Done;
        });
    } else if (left_ == 0) {
        EndAction(success);
    }
}

void TraceAction::OnUpdate() {
    Trace().push_back(label + " update");
    // The test of steps comes first so that updates do not count down the routine's counter. With
    // frames 2, the first update leaves 1 and the second ends the task.
    if (steps == 0 && --left_ <= 0) EndAction(success);
}

void TraceAction::OnStop() { Trace().push_back(label + " stop"); }

void TraceCondition::OnEnable() {
    // Each enable starts the count afresh, so an earlier run does not bring the pass forward.
    checks_ = 0;
    Trace().push_back(label + " enable");
}

void TraceCondition::OnDisable() { Trace().push_back(label + " disable"); }

bool TraceCondition::OnCheck() {
    Trace().push_back(label + " check");
    // With passOn 2 the first check fails and the second passes; further checks keep passing until
    // the next enable.
    return ++checks_ >= passOn;
}

namespace {

const test::Setup setup([] {
    engine::RegisterGraphTypes();
    using engine::NodeClassRegistry;
    // The string is what "class" must say in a graph's JSON, so renaming one breaks the graphs
    // that use it.
    NodeClassRegistry::Register<RecordNode>("Record");
    NodeClassRegistry::Register<CasesNode>("Cases");
    NodeClassRegistry::Register<RequiredNode>("Required");
    NodeClassRegistry::Register<SourceNode>("Source");
    NodeClassRegistry::Register<SinkNode>("Sink");
    NodeClassRegistry::Register<HooksNode>("Hooks");
    NodeClassRegistry::Register<SetIntNode>("SetInt");
    NodeClassRegistry::Register<DestroyOwnerNode>("DestroyOwner");
    NodeClassRegistry::Register<TraceAction>("TraceAction");
    NodeClassRegistry::Register<TraceCondition>("TraceCondition");
});

} // namespace
} // namespace graph_test
