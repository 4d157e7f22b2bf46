/*
 * Turns the JSON record of a tree into owned nodes and ticks them once per update. Parse recurses
 * from the constructor and leaves out what it cannot read, so a tree can be smaller than its
 * record or have no root at all. Tick descends from the root and answers a status, while each
 * composite remembers which child held it, so the next update goes on from there. Start and Stop
 * both go through Reset, which clears that memory and stops the actions.
 */
#include "engine/graph/behaviour_tree.h"

#include <nlohmann/json.hpp>

#include "engine/content/content_error.h"
#include "engine/graph/graph.h"
#include "engine/graph/graph_asset.h"
#include "engine/graph/graph_record.h"

namespace engine {

struct BehaviourTree::Node {
    enum class Kind : uint8_t { Action, Condition, Sequence, Selector } kind = Kind::Action;
    // Node never frees the task; these pointers only refer to it.
    ActionTask* action = nullptr;
    ConditionTask* condition = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    size_t current = 0;   // the composite's running child
    bool started = false; // the action runs in this activation
};

BehaviourTree::BehaviourTree(const nlohmann::json& root, Graph& graph) : root_(Parse(root, graph, "tree", 0)) {}
BehaviourTree::~BehaviourTree() = default;

std::unique_ptr<BehaviourTree::Node> BehaviourTree::Parse(const nlohmann::json& record, Graph& graph,
                                                          const std::string& where, int depth) {
    // Nesting deeper than this is made by a generator gone wrong, and would
    // run the tick out of stack.
    constexpr int kMaxDepth = 64;
    auto node = std::make_unique<Node>();
    bool ok = true;
    const std::string type = GraphText(record, "type", graph.asset().path(), where, ok);
    if (!ok) return nullptr;
    if (type == "Sequence" || type == "Selector") {
        // depth counts the composites above this one, the root being 0. Composites at depths 0 to
        // 63 load and one at 64 is dropped, but an action or condition at 64 still loads, because
        // only this branch tests the depth.
        if (depth >= kMaxDepth) {
            LogContentError(graph.asset().path(), where, "nested deeper than " + std::to_string(kMaxDepth) + " composites; skipped");
            return nullptr;
        }
        node->kind = type == "Sequence" ? Node::Kind::Sequence : Node::Kind::Selector;
        const nlohmann::json& children = GraphArray(record, "children", graph.asset().path(), where);
        // A child that fails to parse is left out and the later ones close up: if record 1 of
        // three is bad, records 0 and 2 become children 0 and 1. Log paths keep the index of the
        // file.
        for (size_t i = 0; i < children.size(); ++i)
            if (auto child = Parse(children[i], graph, where + ".children[" + std::to_string(i) + "]", depth + 1))
                node->children.push_back(std::move(child));
        return node;
    }
    if (type == "Action" || type == "Condition") {
        // Without a "task" entry the node's own record is read as the task.
        const nlohmann::json& task = record.contains("task") ? record["task"] : record;
        GraphTask* made = MakeTask(task, graph, where + ".task");
        node->kind = type == "Action" ? Node::Kind::Action : Node::Kind::Condition;
        node->action = dynamic_cast<ActionTask*>(made);
        node->condition = dynamic_cast<ConditionTask*>(made);
        if (node->action != nullptr || node->condition != nullptr) return node;
        if (made != nullptr) LogContentError(graph.asset().path(), where, "the task is not an " + type + " task");
        return nullptr;
    }
    LogContentError(graph.asset().path(), where, "unknown tree node type '" + type + "'");
    return nullptr;
}

TaskStatus BehaviourTree::Tick(Node& node) {
    switch (node.kind) {
    case Node::Kind::Action: {
        if (node.action == nullptr) return TaskStatus::Failure;
        // An action that ended between ticks (a routine ended it) answers
        // its result without running again.
        TaskStatus status = TaskStatus::Running;
        if (!node.started) status = node.action->Execute();
        else status = node.action->IsRunning() ? node.action->Update() : node.action->status();
        // Once the action has ended, the next visit calls Execute again and not Update.
        node.started = status == TaskStatus::Running;
        return status;
    }
    case Node::Kind::Condition: {
        if (node.condition == nullptr) return TaskStatus::Failure;
        node.condition->Enable();
        const bool passed = node.condition->Check();
        node.condition->Disable();
        return passed ? TaskStatus::Success : TaskStatus::Failure;
    }
    case Node::Kind::Sequence:
    case Node::Kind::Selector: break;
    }
    // A sequence goes on while its children succeed, a selector while they fail.
    const TaskStatus goOn = node.kind == Node::Kind::Sequence ? TaskStatus::Success : TaskStatus::Failure;
    // Children that end at once are passed in the same tick. In a sequence of a passing condition
    // and a long action, the first tick moves current from 0 to 1 and answers Running; the next
    // starts at 1, so the condition is not checked again.
    while (node.current < node.children.size()) {
        const TaskStatus status = Tick(*node.children[node.current]);
        if (status == TaskStatus::Running) return status;
        if (status != goOn) {
            node.current = 0;
            return status;
        }
        ++node.current;
    }
    // Every child let the composite go on. An empty one lands here too: an empty sequence
    // succeeds, an empty selector fails.
    node.current = 0;
    return goOn;
}

void BehaviourTree::Reset(Node& node) {
    node.current = 0;
    node.started = false;
    if (node.action != nullptr) node.action->Stop();
    for (auto& child : node.children) Reset(*child);
}

void BehaviourTree::Start() {
    if (root_ != nullptr) Reset(*root_);
}

void BehaviourTree::Stop() {
    if (root_ != nullptr) Reset(*root_);
}

void BehaviourTree::Pause() {
    for (const MadeTask& made : tasks())
        if (auto* action = dynamic_cast<ActionTask*>(made.task)) action->Pause();
}

bool BehaviourTree::Update(bool& succeeded) {
    // A tree without a root never finishes. succeeded is written only when the root has ended.
    if (root_ == nullptr) return false;
    const TaskStatus status = Tick(*root_);
    if (status == TaskStatus::Running) return false;
    succeeded = status == TaskStatus::Success;
    return true;
}

} // namespace engine
