/*
 * Resolves a receiver and an optional payload, sends the event, then ends the task. The payload is
 * read before sending, so a missing variable faults without the receiver seeing the event.
 */
#include "engine/graph/send_graph_event_task.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/graph/graph_blackboard.h"
#include "engine/graph/node_fault.h"

namespace engine {

std::string SendGraphEventTask::InfoText() const {
    // For example, event "Hit" with variable "damage" reads: Send Event [Hit] ($damage).
    return "Send Event [" + eventName + "]" + (payloadVariable.empty() ? "" : " ($" + payloadVariable + ")");
}

void SendGraphEventTask::OnExecute() {
    GraphOwner* receiver = target.get() != nullptr ? target.get() : owner();
    if (receiver == nullptr) {
        Debug::LogError("No graph owner to send the event \"" + eventName + "\" to");
        EndAction(false);
        return;
    }
    // Stays empty, and is sent so, when no variable is named.
    Boxed payload;
    if (!payloadVariable.empty()) {
        // A task without a blackboard takes the same path as an unknown variable name.
        GraphVariableBase* variable = blackboard() != nullptr ? blackboard()->FindVariable(payloadVariable) : nullptr;
        if (variable == nullptr) throw NodeFault("no graph variable \"" + payloadVariable + "\" to send");
        payload = variable->ReadBoxed();
    }
    receiver->SendEvent(eventName, payload);
    EndAction(true);
}

} // namespace engine
