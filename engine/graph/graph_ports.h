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

#include "engine/core/type_registry.h"
#include "engine/graph/flow.h"

namespace engine {

class FlowNode;

enum class PortKind : uint8_t { ValueInput, ValueOutput, FlowInput, FlowOutput };

struct ValueOutputPort {
    std::string name;
    const TypeInfo* type = nullptr;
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
    std::function<void(Flow&)> handler; // for handlers given as functions
};

struct FlowOutputPort {
    std::string name;
    // The connected inputs' handlers in connection order. The first is kept
    // in place, so a single connection (the usual case) costs one load and
    // a tail call: a long chain of through nodes does not grow the stack.
    struct Target {
        void (*call)(void* self, Flow& flow) = nullptr;
        void* self = nullptr;
    };
    Target first;
    std::vector<Target> more;

    void Call(Flow& flow) const {
        if (first.call == nullptr) return;
        if (more.empty()) return first.call(first.self, flow);
        first.call(first.self, flow);
        for (const Target& target : more) target.call(target.self, flow);
    }
    bool IsConnected() const { return first.call != nullptr; }
    void Connect(const FlowInputPort& input);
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
