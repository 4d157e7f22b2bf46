/*
 * Builds a node graph from its JSON asset and drives it update by update. Loading creates
 * variables and nodes, then links ports, and keeps the connection and constant records so that
 * links can be made again when a node registers its ports anew. At run time the graph calls node
 * hooks, raises signals to subscribers and gives control to an optional host, a behaviour tree or
 * a state machine. Bad records are logged and left out. Busy scopes put off deletion while such a
 * call is on the stack.
 */
#include "engine/graph/graph.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/content/content_error.h"
#include "engine/content/content_read_context.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/types/field_json.h"
#include "engine/core/types/type_registry.h"
#include "engine/graph/behaviour_tree.h"
#include "engine/graph/blackboard_param.h"
#include "engine/graph/flow_node.h"
#include "engine/graph/graph_asset.h"
#include "engine/graph/graph_blackboard.h"
#include "engine/graph/graph_record.h"
#include "engine/graph/graph_variable_table.h"
#include "engine/graph/node_class_registry.h"
#include "engine/graph/port_conversion.h"
#include "engine/graph/state_machine.h"

namespace engine {

// Names, not pointers, because ports are replaced on each registration and the link is looked up
// again. reported limits a broken connection to one log line over the graph's life.
struct Graph::Connection {
    std::string from, output, to, input;
    bool reported = false;
};

// The value stays as JSON because its type is that of the port, which is known only after
// registration.
struct Graph::Constant {
    std::string node, port;
    nlohmann::json value;
    bool reported = false;
};

namespace {

bool NotObject(const nlohmann::json& record, const std::string& file, const std::string& where) {
    if (record.is_object()) return false;
    LogContentError(file, where, std::string("expected an object, found ") + record.type_name());
    return true;
}

} // namespace

Graph::Graph(const GraphAsset& asset, GraphOwner* owner, GraphBlackboard* blackboard)
    : asset_(asset), owner_(owner), blackboard_(blackboard) {
    // The order matters: fields must be read before ports are registered, since a node may derive
    // its ports from them (SequenceNode uses count), and ports must exist before anything is bound
    // to them.
    LoadVariables();
    LoadNodes();
    // If a registration throws, that node keeps the ports it had added so far and the others still
    // register.
    for (auto& node : nodes_)
        node->Guarded("port registration", [&] { node->RunPortRegistration(); });
    BindAll();
    LoadHost();
}

Graph::~Graph() {
    // A node kept alive by its routine step must not reach a freed graph.
    for (auto& node : nodes_) node->graph_ = nullptr;
}

Graph::Busy::~Busy() {
    // Scopes nest: Update holds one while Raise opens another, so only the outermost brings the
    // count to zero. The graph may be gone after this line, so a method must not touch its members
    // once its scope has closed.
    if (--graph_.busy_ == 0 && graph_.disposed_) delete &graph_;
}

void Graph::Dispose(std::unique_ptr<Graph> graph) {
    // An idle graph is freed right here, as the parameter goes out of scope.
    if (graph == nullptr || graph->busy_ == 0) return;
    graph->disposed_ = true;
    graph.release(); // freed by its outermost Busy scope
}

FlowNode& Graph::NodeAt(size_t i) const { return *nodes_.at(i); }

FlowNode* Graph::FindNode(const std::string& id) const {
    for (const auto& node : nodes_)
        if (node->id() == id) return node.get();
    return nullptr;
}

void Graph::LoadVariables() {
    const std::string& file = asset_.path();
    const auto& records = GraphArray(asset_.data(), "variables", file, "");
    // Tested before the blackboard, so an owner without one is an error only for a graph that
    // declares variables.
    if (records.empty()) return;
    if (blackboard_ == nullptr) {
        LogContentError(file, "variables", "the graph owner has no graph blackboard");
        return;
    }
    for (size_t i = 0; i < records.size(); ++i) {
        const nlohmann::json& record = records[i];
        const std::string where = "variables[" + std::to_string(i) + "]";
        if (NotObject(record, file, where)) continue;
        bool ok = true;
        const std::string name = GraphText(record, "name", file, where, ok);
        const std::string typeName = GraphText(record, "type", file, where, ok);
        if (!ok) continue;
        const TypeInfo* named = TypeRegistry::FindByName(typeName);
        if (named == nullptr) {
            LogContentError(file, where, "unknown value type '" + typeName + "'");
            continue;
        }
        const TypeInfo* type = &GraphVariableTable::VariableTypeOf(*named);
        // A variable that already exists with the same type is accepted, so the graph can share
        // it, and a value in the file is then written through AddVariable's result.
        if (GraphVariableBase* existing = blackboard_->FindVariable(name); existing != nullptr && &existing->valueType() != type) {
            LogContentError(file, where, "the variable '" + name + "' already holds " + existing->valueType().name +
                                             ", not " + type->name + "; skipped");
            continue;
        }
        GraphVariableBase* variable = blackboard_->AddVariable(name, *type);
        auto value = record.find("value");
        if (variable == nullptr || value == record.end()) continue;
        ContentReadContext context(file);
        context.path.push_back(where + ".value");
        // An exception while reading or writing one value costs only that value; the variable
        // stays declared and the loop goes on.
        try {
            Boxed boxed;
            if (type->holder == Holder::EngineRef) {
                // A reference (an asset path or none) is read into its holder.
                std::shared_ptr<void> held = type->createShared();
                if (!ReadJson(*type, held.get(), *value, context)) continue;
                boxed = Boxed::FromObject(type->getObject(held.get()));
            } else {
                boxed = Boxed::Create(*type);
                if (!ReadJson(*type, boxed.address(), *value, context)) continue;
            }
            variable->WriteBoxed(boxed);
        } catch (const std::exception& error) {
            LogContentError(file, where + ".value", error.what());
        }
    }
}

void Graph::LoadNodes() {
    const std::string& file = asset_.path();
    const auto& records = GraphArray(asset_.data(), "nodes", file, "");
    for (size_t i = 0; i < records.size(); ++i) {
        const nlohmann::json& record = records[i];
        const std::string where = "nodes[" + std::to_string(i) + "]";
        if (NotObject(record, file, where)) continue;
        bool ok = true;
        const std::string id = GraphText(record, "id", file, where, ok);
        const std::string className = GraphText(record, "class", file, where, ok);
        const std::string typeArgument = GraphText(record, "type", file, where, ok);
        if (!ok) continue;
        const NodeClassRegistry::Entry* entry = NodeClassRegistry::Find(className, typeArgument);
        // An entry without asNode cannot be viewed as a FlowNode, so it counts as unknown here.
        if (entry == nullptr || entry->asNode == nullptr) {
            LogContentError(file, where, NodeClassRegistry::UnknownNodeMessage(className, typeArgument));
            continue;
        }
        // Only non-empty ids have to be unique. Among nodes with an empty id, FindNode answers the
        // first.
        if (!id.empty() && FindNode(id) != nullptr) {
            LogContentError(file, where + ".id", "a second node '" + id + "'; skipped");
            continue;
        }
        std::shared_ptr<void> made = entry->Make();
        // This shared pointer shares ownership with made but points at the FlowNode part, whose
        // address may differ from that of the whole object.
        std::shared_ptr<FlowNode> node(made, entry->asNode(made.get()));
        // The id must be set before the constants are stored, as they are keyed by it.
        node->id_ = id;
        node->graph_ = this;
        if (auto fields = record.find("fields"); fields != record.end()) {
            ContentReadContext context(file);
            context.path.push_back(where + ".fields");
            // The fields are described for the concrete type, so this takes the address of the
            // whole object and not the FlowNode pointer.
            ReadFields(*entry->type, made.get(), *fields, context);
        }
        if (auto stored = record.find("constants"); stored != record.end()) {
            if (stored->is_object())
                for (auto it = stored->begin(); it != stored->end(); ++it) constants_.push_back({node->id_, it.key(), it.value()});
            else LogContentError(file, where + ".constants", "expected an object of port names");
        }
        nodes_.push_back(std::move(node));
        // made_ holds the same objects as nodes_, paired with their concrete types, so that
        // ResolveParameters can walk their fields.
        made_.push_back({std::move(made), entry->type});
    }
    const auto& connections = GraphArray(asset_.data(), "connections", file, "");
    for (size_t i = 0; i < connections.size(); ++i) {
        const nlohmann::json& record = connections[i];
        const std::string where = "connections[" + std::to_string(i) + "]";
        if (NotObject(record, file, where)) continue;
        bool ok = true;
        // Braced initialisers run from left to right, so the four texts are read in this order
        // before ok is tested.
        Connection connection{GraphText(record, "from", file, where, ok), GraphText(record, "output", file, where, ok),
                              GraphText(record, "to", file, where, ok), GraphText(record, "input", file, where, ok)};
        if (ok) connections_.push_back(std::move(connection));
    }
}

void Graph::LoadHost() {
    const nlohmann::json& data = asset_.data();
    // If the asset has both keys, the tree wins; with neither, host_ stays null and Update never
    // reports a finish.
    if (auto tree = data.find("tree"); tree != data.end()) host_ = std::make_unique<BehaviourTree>(*tree, *this);
    else if (auto machine = data.find("stateMachine"); machine != data.end())
        host_ = std::make_unique<StateMachine>(*machine, *this);
}

void Graph::Reregister(FlowNode& node) {
    node.RunPortRegistration();
    // The whole graph is bound again, not just this node, because links in other nodes still point
    // at the ports just freed.
    BindAll();
}

void Graph::BindAll() {
    // Links are cleared before binding, since a connection that is dropped this time returns early
    // and would leave its old pointer in place.
    for (auto& node : nodes_) {
        for (const FlowNode::PortEntry& entry : node->order_) {
            if (entry.kind == PortKind::FlowOutput) node->flowOutputs_[entry.index]->Disconnect();
            if (entry.kind == PortKind::ValueInput) {
                node->valueInputs_[entry.index]->source = nullptr;
                node->valueInputs_[entry.index]->constant = nullptr;
            }
        }
    }
    for (Connection& connection : connections_) BindConnection(connection);
    for (Constant& constant : constants_) BindConstant(constant);
}

void Graph::BindConnection(Connection& c) {
    const std::string text = c.from + "." + c.output + " -> " + c.to + "." + c.input;
    // A dropped connection stays in the list and is tried again on the next BindAll. A type
    // mismatch is logged as an error, a missing node or port as a warning.
    auto drop = [&](const std::string& why, bool refused) {
        if (c.reported) return;
        c.reported = true;
        const std::string line = "Graph " + asset_.path() + (refused ? ": refused the connection " : ": dropped the connection ") + text + ": " + why;
        if (refused) Debug::LogError(line);
        else Debug::LogWarning(line);
    };
    FlowNode* from = FindNode(c.from);
    FlowNode* to = FindNode(c.to);
    if (from == nullptr || to == nullptr) return drop("no such node", false);
    // Port names are unique within a node, so finding a flow output here settles that the
    // connection carries flow and not a value.
    if (FlowOutputPort* output = from->FindFlowOutput(c.output)) {
        const FlowInputPort* input = to->FindFlowInput(c.input);
        if (input == nullptr) return drop("no flow input \"" + c.input + "\" on " + to->Title(), false);
        output->Connect(*input);
        return;
    }
    const ValueOutputPort* output = from->FindValueOutput(c.output);
    if (output == nullptr) return drop("no output \"" + c.output + "\" on " + from->Title(), false);
    ValueInputPort* input = to->FindValueInput(c.input);
    if (input == nullptr) return drop("no value input \"" + c.input + "\" on " + to->Title(), false);
    if (!CanConnectPorts(*output->type, *input->type))
        return drop(output->type->fullName + " does not feed " + input->type->fullName, true);
    // An input has one source, so of two connections into the same input the later one in the file
    // wins.
    input->source = output;
}

void Graph::BindConstant(Constant& c) {
    FlowNode* node = FindNode(c.node);
    ValueInputPort* input = node != nullptr ? node->FindValueInput(c.port) : nullptr;
    if (input == nullptr) {
        if (!c.reported)
            Debug::LogWarning("Graph " + asset_.path() + ": dropped the constant of \"" + c.port + "\" on node " +
                              c.node + ": no such value input");
        c.reported = true;
        return;
    }
    std::shared_ptr<void> value = input->type->createShared();
    ContentReadContext context(asset_.path());
    context.path.push_back("constants." + c.node + "." + c.port);
    // If the read fails, the input keeps the null constant that BindAll gave it.
    if (ReadJson(*input->type, value.get(), c.value, context)) input->constant = std::move(value);
}

namespace {

void ResolveFields(const TypeInfo& type, void* object, GraphBlackboard* board) {
    const TypeInfo& paramType = TypeOf<BlackboardParamBase>();
    type.ForEachField(object, [&](const FieldInfo& field, void* owner) {
        if (field.fieldType == nullptr || !paramType.IsAssignableFrom(*field.fieldType)) return;
        void* address = field.address(owner);
        // CastTo turns the field's address into that of its BlackboardParamBase part; a
        // static_cast from void* makes no such adjustment.
        static_cast<BlackboardParamBase*>(field.fieldType->CastTo(address, paramType))->Resolve(board);
    });
}

} // namespace

void Graph::ResolveParameters() {
    for (const Made& made : made_) ResolveFields(*made.type, made.object.get(), blackboard_);
    if (host_ != nullptr)
        for (const MadeTask& task : host_->tasks()) ResolveFields(*task.type, task.object.get(), blackboard_);
}

void Graph::Start() {
    if (running_) return;
    Busy busy(*this);
    // Set before the hooks run, because Raise ignores a graph that is not running and a hook may
    // itself call Stop.
    running_ = true;
    paused_ = false;
    // Bindings are resolved before the hooks, so these can already read their parameters.
    ResolveParameters();
    // A hook that stops the graph ends the loop. If the first of three nodes does so, the other
    // two get no started hook, yet Stop has called the stopped hook of all three.
    for (size_t i = 0; i < nodes_.size() && running_; ++i) {
        FlowNode& node = *nodes_[i];
        node.Guarded("graph started hook", [&] { node.OnGraphStarted(); });
    }
    // Raised after the loop, so event nodes that subscribed in their started hooks receive it
    // whatever their order.
    if (running_) Raise(GraphSignal::Start, {}, {});
    if (running_ && host_ != nullptr) host_->Start();
}

void Graph::Stop() {
    if (!running_) return;
    Busy busy(*this);
    // Cleared first, so a hook that calls Stop again returns at once and events sent during the
    // stop are ignored.
    running_ = false;
    paused_ = false;
    if (host_ != nullptr) host_->Stop();
    for (auto& node : nodes_) node->Guarded("graph stopped hook", [&] { node->OnGraphStopped(); });
}

void Graph::Pause() {
    if (!running_ || paused_) return;
    paused_ = true;
    if (host_ != nullptr) host_->Pause();
    for (auto& node : nodes_) node->Guarded("graph paused hook", [&] { node->OnGraphPaused(); });
}

void Graph::Resume() {
    if (!running_ || !paused_) return;
    paused_ = false;
    for (auto& node : nodes_) node->Guarded("graph unpaused hook", [&] { node->OnGraphUnpaused(); });
}

bool Graph::Update() {
    if (!running_ || paused_) return false;
    Busy busy(*this);
    Raise(GraphSignal::Update, {}, {});
    // A receiver may have stopped the graph during the raise, so running_ is tested again before
    // the host runs.
    if (!running_ || host_ == nullptr) return false;
    return host_->Update(succeeded_);
}

// Raise tests running_ but not paused_, so named events still reach their receivers while the
// graph is paused.
void Graph::SendEvent(const std::string& name, const Boxed& payload) { Raise(GraphSignal::Event, name, payload); }

Graph::Receivers* Graph::ReceiversOf(GraphSignal signal, const std::string& name, bool make) {
    if (signal == GraphSignal::Start) return &started_;
    if (signal == GraphSignal::Update) return &updated_;
    for (NamedEvent& event : events_)
        if (event.name == name) return event.receivers.get();
    // Raising passes make as false, so an event without subscribers adds no list.
    if (!make) return nullptr;
    // The list sits behind a unique_ptr because subscriptions_ keeps raw pointers to it, which
    // must survive the growth of events_.
    events_.push_back({name, std::make_unique<Receivers>()});
    return events_.back().receivers.get();
}

int Graph::Subscribe(GraphSignal signal, const std::string& name, Receiver receiver, void* instance) {
    Receivers* receivers = ReceiversOf(signal, name, true);
    const int id = nextSubscription_++;
    subscriptions_.push_back({id, receivers, receivers->Add(receiver, instance)});
    return id;
}

void Graph::Unsubscribe(int id) {
    // The signal only marks an entry removed while it is being raised.
    const auto found = std::find_if(subscriptions_.begin(), subscriptions_.end(),
                                    [id](const Subscription& s) { return s.id == id; });
    // An id that is unknown or was already removed is ignored.
    if (found == subscriptions_.end()) return;
    found->receivers->Remove(found->entry);
    subscriptions_.erase(found);
}

void Graph::Raise(GraphSignal signal, const std::string& name, const Boxed& payload) {
    // Receivers added while raising wait for the next raise; stopping the
    // graph unsubscribes its event nodes, so none is called after the stop.
    if (!running_) return;
    // Keeps the graph alive if a receiver disposes of it during the raise.
    Busy busy(*this);
    if (Receivers* receivers = ReceiversOf(signal, name, false)) receivers->Raise(payload);
}

} // namespace engine
