#pragma once
// The four port kinds of a flow node, type-erased so that no port code is
// compiled per value type; ValueInput<T> and friends are thin typed views.
//
// A value input pulls: the connected output's getter, else the stored
// constant (converted to the port's type when the graph was bound), else the
// type's default. A flow output calls its connected flow inputs at once, in
// connection order.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/types/type_registry.h"
#include "engine/graph/flow.h"

namespace engine {

class FlowNode;

enum class PortKind : uint8_t { ValueInput, ValueOutput, FlowInput, FlowOutput };

// How often one node may be entered again while it is already running in
// the same value pull before the pull is a loop (a flow has its own
// bounds, flow.h).
inline constexpr int kMaxReentry = 64;

struct ValueOutputPort {
    std::string name;
    const TypeInfo* type = nullptr;
    FlowNode* node = nullptr;
    // Writes the current value into out, a T of type.
    std::function<void(void* out)> get;
};

struct ValueInputPort {
    std::string name;
    const TypeInfo* type = nullptr;
    FlowNode* node = nullptr;
    const ValueOutputPort* source = nullptr;
    // The stored constant as a value of type; null when none is stored.
    std::shared_ptr<void> constant;

    bool IsConnected() const { return source != nullptr; }
    // out is a T of type, holding T's default.
    void Pull(void* out) const;
    // The same; a value that is none raises NodeFault.
    void PullRequired(void* out) const;
};

struct FlowInputPort {
    std::string name;
    void (*call)(void* self, Flow& flow) = nullptr;
    void* self = nullptr;
    FlowNode* node = nullptr;
    std::function<void(Flow&)> handler; // for handlers given as functions
};

struct FlowOutputPort {
    std::string name;
    // The connected inputs' handlers in connection order. The first is kept
    // in place, so a single connection (the usual case) costs no list walk.
    struct Target {
        void (*call)(void* self, Flow& flow) = nullptr;
        void* self = nullptr;
        FlowNode* node = nullptr;
    };
    Target first;
    std::vector<Target> more;

    // Each target runs as the flow's current node (the one a fault leaving
    // the flow names); a flow past its bounds (a loop in the wiring) faults.
    // A single target is a tail call.
    void Call(Flow& flow) const {
        if (first.call == nullptr) return;
        if (more.empty()) return Enter(first, flow);
        Enter(first, flow);
        for (const Target& target : more) Enter(target, flow);
    }
    bool IsConnected() const { return first.call != nullptr; }
    void Connect(const FlowInputPort& input);
    static void Enter(const Target& target, Flow& flow);
    void Disconnect() {
        first = {};
        more.clear();
    }
};

template <class T>
class ValueInput {
public:
    ValueInput() = default;
    explicit ValueInput(ValueInputPort* port) : port_(port) {}

    T Value() const {
        T out{};
        if (port_ != nullptr) port_->Pull(&out);
        return out;
    }
    // A required input: none aborts the flow.
    T Required() const {
        T out{};
        if (port_ != nullptr) port_->PullRequired(&out);
        return out;
    }
    bool IsConnected() const { return port_ != nullptr && port_->IsConnected(); }
    const ValueInputPort* port() const { return port_; }

private:
    ValueInputPort* port_ = nullptr;
};

class FlowOutput {
public:
    FlowOutput() = default;
    explicit FlowOutput(const FlowOutputPort* port) : port_(port) {}
    void Call(Flow& flow) const {
        if (port_ != nullptr) port_->Call(flow);
    }
    bool IsConnected() const { return port_ != nullptr && port_->IsConnected(); }
    const FlowOutputPort* port() const { return port_; }

private:
    const FlowOutputPort* port_ = nullptr;
};

} // namespace engine
