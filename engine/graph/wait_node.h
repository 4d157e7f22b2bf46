#pragma once
// "Wait": "In", then "Out" once "Time" seconds passed (scaled time, or
// unscaled with the field "unscaled"), counted from the frame after the
// flow entered. Each entry waits on its own; a stopped graph ends its waits
// and a paused one holds them.
//
//   {"id": "wait", "class": "Wait", "fields": {"unscaled": false}, "constants": {"Time": 0.5}}
//
// A negative or non-finite time is logged against the node and waits 0 s.

#include <string>

#include "engine/graph/builtin_nodes.h"

namespace engine {

class WaitNode : public FlowControlNode {
public:
    std::string Title() const override { return unscaled ? "Wait (unscaled)" : "Wait"; }
    void RegisterPorts() override;

    bool unscaled = false;
    static void Describe(TypeBuilder<WaitNode>& t) { t.Base<FlowControlNode>().Field<&WaitNode::unscaled>("unscaled"); }

private:
    void In(Flow& flow);
    float CheckedTime() const;
    ValueInput<float> time_;
    FlowOutput out_;
};

} // namespace engine
