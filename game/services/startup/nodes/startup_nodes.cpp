/*
 * Start-up steps as flow-graph nodes: two do their work inside In and pass the flow on at once,
 * while the third starts its output flow from an initialised callback.
 */
#include "game/services/startup/nodes/startup_nodes.h"

#include "engine/core/loop/application.h"
#include "game/services/sdk/sdk_services.h"
#include "game/services/startup/consent/consent_gate.h"

namespace game {

// --- InitializeAdjustNode

void InitializeAdjustNode::RegisterPorts() {
    InOutFlowNode::RegisterPorts();
    iosAppToken_ = AddValueInput<std::string>("IOS App Token");
    androidAppToken_ = AddValueInput<std::string>("Android App Token");
}

void InitializeAdjustNode::In(engine::Flow& flow) {
    androidToken_ = androidAppToken_.Value();
    out_.Call(flow);
}

// --- InitializeGameAnalyticsNode

void InitializeGameAnalyticsNode::RegisterPorts() {
    InOutFlowNode::RegisterPorts();
    attListener_ = AddValueInput<engine::Ref<engine::Object>>("ATT Listener");
    enabledOnIOS_ = AddValueInput<bool>("Enabled on IOS");
}

void InitializeGameAnalyticsNode::In(engine::Flow& flow) {
    // Other platforms go straight to the consent gate. On iOS with the port false neither branch
    // runs, yet the flow still goes on.
    if (engine::Application::platform() != engine::RuntimePlatform::IPhonePlayer) {
        InitializeAnalyticsIfConsented(nullptr);
    } else if (enabledOnIOS_.Value()) {
        // The port carries a plain Object, so an empty port or an object without the listener
        // interface gives null here.
        auto* listener = dynamic_cast<ITrackingAuthorizationListener*>(attListener_.Value().get());
        SdkServices::Analytics().RequestTrackingAuthorization(listener);
    }
    // Does not wait for the tracking answer, which goes to the listener instead.
    out_.Call(flow);
}

// --- WaitVornKitInitialized

void WaitVornKitInitialized::RegisterPorts() {
    AddFlowInput<&WaitVornKitInitialized::In>("In");
    outInitialized_ = AddFlowOutput("Out Initialized");
}

void WaitVornKitInitialized::OnInitialized() {
    // Cleared before the flow starts, so nodes it runs already find this one unregistered.
    registered_ = false;
    Guarded("OnInitialized", [this] { StartFlow(outInitialized_); });
}

} // namespace game
