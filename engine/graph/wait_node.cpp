/*
 * Delays a flow by counting frame time in a routine. In checks the time once and starts a routine
 * with its own counter, which starts a new flow from "Out" when enough time has passed.
 */
#include "engine/graph/wait_node.h"

#include <cmath>
#include <memory>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/time.h"
#include "engine/graph/graph.h"
#include "engine/graph/graph_asset.h"
#include "engine/graph/node_routines.h"

namespace engine {

void WaitNode::RegisterPorts() {
    AddFlowInput<&WaitNode::In>("In");
    time_ = AddValueInput<float>("Time");
    out_ = AddFlowOutput("Out");
}

float WaitNode::CheckedTime() const {
    const float seconds = time_.Value();
    // The finite test matters: an infinite time would never be reached, and the wait would not
    // end.
    if (std::isfinite(seconds) && seconds >= 0) return seconds;
    const std::string file = graph() != nullptr ? graph()->asset().path() : std::string("?");
    Debug::LogError("Graph " + file + ": node " + id() + " (" + Title() + "): \"Time\" is " + std::to_string(seconds) +
                    " s; waiting 0 s");
    return 0;
}

void WaitNode::In(Flow&) {
    const float seconds = CheckedTime();
    // Held by pointer so the lambda can change it, and made per entry so overlapping waits count
    // separately.
    auto elapsed = std::make_shared<float>(-1.0f); // the entry frame counts nothing
    StartRoutine([this, seconds, elapsed]() {
        Graph* running = graph();
        if (running == nullptr || !running->IsRunning()) return RoutineStep::Done;
        // Returns before the counter is touched, so paused frames add nothing.
        if (running->IsPaused()) return RoutineStep::Continue;
        // The first unpaused step only turns -1 into 0. With a time of 0.5 and frames of 0.2 s the
        // steps give 0, 0.2, 0.4 and 0.6, so the fourth continues the flow; a time of 0 passes on
        // the first.
        if (*elapsed < 0) *elapsed = 0;
        else *elapsed += unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
        if (*elapsed < seconds) return RoutineStep::Continue;
        StartFlow(out_);
        return RoutineStep::Done;
    });
}

} // namespace engine
