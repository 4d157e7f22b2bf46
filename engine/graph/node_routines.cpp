/*
 * Steps flow nodes once a frame through coroutines that run on one shared component. Start wraps a
 * weak node pointer and a step function in a coroutine; it calls the step, waits for the next
 * frame and repeats until the step stops asking to continue or the node is gone.
 */
#include "engine/graph/node_routines.h"

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/graph/flow_node.h"

namespace engine {
namespace {

class NodeRoutineHost : public Component {};

Ref<NodeRoutineHost>& HostRef() {
    static Ref<NodeRoutineHost> host;
    return host;
}

NodeRoutineHost& Host() {
    // The host is made on demand: a null reference, as on the first call, creates and stores a new
    // one.
    if (HostRef().get() == nullptr) {
        SceneObject* object = SceneObject::Create("Graph Routines");
        Object::DontDestroyOnLoad(object);
        HostRef() = Ref<NodeRoutineHost>(object->AddComponent<NodeRoutineHost>());
    }
    return *HostRef().get();
}

// One step with the node held alive; false when the routine is over.
bool Step(const std::weak_ptr<FlowNode>& node, const std::function<RoutineStep()>& step) {
    std::shared_ptr<FlowNode> alive = node.lock();
    if (alive == nullptr) return false;
    // Set only once step returns, so a step that throws leaves it false and the loop in Drive
    // ends.
    bool more = false;
    alive->Guarded("routine step", [&] { more = step() == RoutineStep::Continue; });
    return more;
}

// Both parameters are taken by value because the coroutine outlives the call that made it;
// references would dangle after the first suspension.
Routine Drive(std::weak_ptr<FlowNode> node, std::function<RoutineStep()> step) {
    while (Step(node, step)) co_await NextFrame{};
}

} // namespace

RoutineHandle NodeRoutines::Start(std::weak_ptr<FlowNode> node, std::function<RoutineStep()> step) {
    return Host().StartRoutine(Drive(std::move(node), std::move(step)));
}

void NodeRoutines::Stop(RoutineHandle handle) { RoutineScheduler::Stop(handle); }

} // namespace engine
