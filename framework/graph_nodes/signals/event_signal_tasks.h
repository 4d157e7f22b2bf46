#pragma once
// Event assets in behaviour trees and state machines:
//
//   RaiseEventSignalAction   raises the asset and ends with success at once
//   EventSignalCondition     false from enable until the asset's first
//                            raise, true from then until disabled
//
//   {"type": "Condition", "task": {"class": "EventSignalCondition",
//    "fields": {"_eventSignal": {"value": "events/Opened.asset.json"}}}}
//
// The condition keeps its subscription from enable to disable only, on the
// asset it subscribed to, so a raise before the enable is not seen.

#include <string>

#include "engine/core/types/type_builder.h"
#include "engine/graph/graph_task.h"
#include "framework/graph_nodes/signals/event_signal_nodes.h"

namespace kestrun {

class RaiseEventSignalAction : public engine::ActionTask {
public:
    std::string InfoText() const override;

    EventSignalParam eventSignal_;
    static void Describe(engine::TypeBuilder<RaiseEventSignalAction>& t) {
        t.Base<engine::ActionTask>().Field<&RaiseEventSignalAction::eventSignal_>("_eventSignal");
    }

protected:
    void OnExecute() override;
};

class EventSignalCondition : public engine::ConditionTask {
public:
    ~EventSignalCondition() override;
    std::string InfoText() const override;
    bool completed() const { return completed_; }

    EventSignalParam eventSignal_;
    static void Describe(engine::TypeBuilder<EventSignalCondition>& t) {
        t.Base<engine::ConditionTask>().Field<&EventSignalCondition::eventSignal_>("_eventSignal");
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool OnCheck() override { return completed_; }

private:
    void Raised() { completed_ = true; }
    void Unsubscribe();
    bool completed_ = false;
    engine::Ref<EventSignalContainer<>> subscribed_;
};

} // namespace kestrun
