#pragma once
// The global host of node routines: one hidden scene object, kept across
// scene loads, whose routines step nodes frame by frame. The host holds
// each node weakly: a routine whose node (or graph) is gone ends instead of
// calling into it. A fault in a step is logged once and ends that routine.

#include <functional>
#include <memory>

#include "engine/core/loop/routine.h"

namespace engine {

class FlowNode;
enum class RoutineStep : uint8_t;

class NodeRoutines {
public:
    NodeRoutines() = delete;

    static RoutineHandle Start(std::weak_ptr<FlowNode> node, std::function<RoutineStep()> step);
    static void Stop(RoutineHandle handle);
};

} // namespace engine
