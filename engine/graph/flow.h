#pragma once
// The context one flow carries from node to node. Nodes never read it:
// through nodes pass the incoming flow on, event nodes start a new one.
//
// A node passes its flow on as its last step, so a chain of nodes runs as a
// chain of tail calls, and the flow's guards need nothing after a call
// returns. It keeps the node entered last, which a fault leaving the flow
// names, the stack address it started at and the nodes it entered, so that
// a loop in the wiring faults once it is kMaxStackBytes deep (when its calls
// nest) or has entered kMaxSteps nodes (when they are all tail calls)
// instead of overflowing or running for good.

#include <cstdint>

namespace engine {

class FlowNode;

class Flow {
public:
    static constexpr intptr_t kMaxStackBytes = intptr_t{1} << 20;
    static constexpr uint32_t kMaxSteps = 10'000'000;

    Flow() : base_(StackMark()) {}
    Flow(const Flow&) = delete;
    Flow& operator=(const Flow&) = delete;

    // Counts one node entered; every 64th looks at the bounds (a loop then
    // goes at most 64 nodes past them). The stack grows down; a flow carried
    // into a shallower call is not deep.
    bool Loops() { return (++steps_ & 63u) == 0 && (steps_ > kMaxSteps || base_ - StackMark() > kMaxStackBytes); }

    FlowNode* current = nullptr;

private:
    static intptr_t StackMark() { return reinterpret_cast<intptr_t>(__builtin_frame_address(0)); }

    intptr_t base_;
    uint32_t steps_ = 0;
};

} // namespace engine
