#pragma once
// The context one flow carries from node to node. Nodes never read it:
// through nodes pass the incoming flow on, event nodes start a new one.

namespace engine {

class Flow {
public:
    Flow() = default;
    Flow(const Flow&) = delete;
    Flow& operator=(const Flow&) = delete;
};

} // namespace engine
