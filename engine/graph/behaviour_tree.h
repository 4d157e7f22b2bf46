#pragma once
// A minimal behaviour tree over action and condition tasks:
//
//   {"tree": {"type": "Sequence", "children": [
//       {"type": "Condition", "task": {"class": "IsReady"}},
//       {"type": "Action", "task": {"class": "Jump", "fields": {...}}}]}}
//
// Each frame the tree ticks from its root until a running action holds it;
// a root that ends in success or failure finishes the graph with that
// result. A condition is enabled for its check and disabled after it.

#include <memory>
#include <string>
#include <vector>

#include "engine/graph/graph_task.h"
#include "engine/graph/task_host.h"

namespace engine {

class BehaviourTree : public TaskHost {
public:
    BehaviourTree(const nlohmann::json& root, Graph& graph);
    ~BehaviourTree() override;

    void Start() override;
    void Stop() override;
    void Pause() override;
    bool Update(bool& succeeded) override;

private:
    struct Node;
    std::unique_ptr<Node> Parse(const nlohmann::json& record, Graph& graph, const std::string& where, int depth);
    TaskStatus Tick(Node& node);
    void Reset(Node& node);

    std::unique_ptr<Node> root_;
};

} // namespace engine
