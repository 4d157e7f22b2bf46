#pragma once
// The action task that sends a named graph event, with the value of a
// graph variable as its optional payload, to a graph owner (the target
// field, else the owner of the task's own graph), then ends with success.
// Without an owner to send to it logs an error and ends with failure.

#include <string>

#include "engine/core/objects/object.h"
#include "engine/graph/graph_owner.h"
#include "engine/graph/graph_task.h"

namespace engine {

class SendGraphEventTask : public ActionTask {
public:
    std::string InfoText() const override;

    std::string eventName;
    // A graph variable of this task's blackboard; empty sends no payload.
    std::string payloadVariable;
    Ref<GraphOwner> target;

    static void Describe(TypeBuilder<SendGraphEventTask>& t) {
        t.Base<ActionTask>()
            .Field<&SendGraphEventTask::eventName>("eventName")
            .Field<&SendGraphEventTask::payloadVariable>("payloadVariable")
            .Field<&SendGraphEventTask::target>("target");
    }

protected:
    void OnExecute() override;
};

} // namespace engine
