#pragma once
// The one failure of a flow: a required input that yields none, or a list or
// registry access that fails. Raised inside a node, caught at the flow's
// entry point (graph hook, event callback, routine step, task execute),
// logged once there, naming the node that threw; the flow stops and runs
// no further output.

#include <stdexcept>
#include <string>

namespace engine {

class NodeFault : public std::runtime_error {
public:
    explicit NodeFault(const std::string& what) : std::runtime_error(what) {}
    // origin: the node that threw, "Title (node id)", added as the fault
    // leaves that node's handler or value getter.
    NodeFault(const std::string& what, std::string origin) : std::runtime_error(what), origin_(std::move(origin)) {}
    const std::string& origin() const { return origin_; }

private:
    std::string origin_;
};

} // namespace engine
