#pragma once
// The start-up steps as graph nodes (their port names are stored in graphs):
//
//   InitializeAdjustNode         "In" -> "Out"; text inputs "IOS App Token", "Android App
//                                Token": reads the Android token; no service call
//   InitializeGameAnalyticsNode  "In" -> "Out"; inputs "ATT Listener" (a tracking-
//                                authorisation listener) and "Enabled on IOS": off iOS it
//                                starts the analytics SDK (where consent allows); on iOS,
//                                when enabled, it asks for tracking authorisation with the
//                                listener
//   InitializeVornKitIfNot       "In" -> "Out" at once
//   WaitVornKitInitialized       "In" -> "Out Initialized" at once
//
//   {"id": "ga", "class": "InitializeGameAnalyticsNode",
//    "constants": {"ATT Listener": "startup/AttListener", "Enabled on IOS": true}}

#include <string>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/graph/flow_node.h"
#include "engine/graph/graph_ports.h"
#include "framework/graph_nodes/base/in_out_flow_node.h"

namespace game {

class InitializeAdjustNode : public kestrun::InOutFlowNode {
public:
    void RegisterPorts() override;
    void In(engine::Flow& flow) override;
    // The Android token read at the last "In".
    const std::string& AndroidToken() const { return androidToken_; }

    static void Describe(engine::TypeBuilder<InitializeAdjustNode>& t) { t.Base<kestrun::InOutFlowNode>(); }

private:
    engine::ValueInput<std::string> iosAppToken_;
    engine::ValueInput<std::string> androidAppToken_;
    std::string androidToken_;
};

class InitializeGameAnalyticsNode : public kestrun::InOutFlowNode {
public:
    void RegisterPorts() override;
    void In(engine::Flow& flow) override;

    static void Describe(engine::TypeBuilder<InitializeGameAnalyticsNode>& t) { t.Base<kestrun::InOutFlowNode>(); }

private:
    engine::ValueInput<engine::Ref<engine::Object>> attListener_;
    engine::ValueInput<bool> enabledOnIOS_;
};

class InitializeVornKitIfNot : public kestrun::InOutFlowNode {
public:
    void In(engine::Flow& flow) override { out_.Call(flow); }

    static void Describe(engine::TypeBuilder<InitializeVornKitIfNot>& t) { t.Base<kestrun::InOutFlowNode>(); }
};

class WaitVornKitInitialized : public engine::EventNode {
public:
    void RegisterPorts() override;
    // Clears the registered flag, then starts "Out Initialized". Nothing in
    // the game calls it: the core SDK is never waited for here.
    void OnInitialized();
    bool IsRegistered() const { return registered_; }

    static void Describe(engine::TypeBuilder<WaitVornKitInitialized>& t) { t.Base<engine::EventNode>(); }

private:
    void In(engine::Flow& flow) { outInitialized_.Call(flow); }

    engine::FlowOutput outInitialized_;
    bool registered_ = false;
};

} // namespace game
