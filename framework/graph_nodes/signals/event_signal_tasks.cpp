#include "framework/graph_nodes/signals/event_signal_tasks.h"

#include "engine/graph/node_fault.h"

namespace kestrun {

namespace {
std::string RaiseText(const EventSignalParam& param) {
    return param.IsNone() ? "Raise Event Signal" : "Raise " + param.ParameterText();
}
} // namespace

std::string RaiseEventSignalAction::InfoText() const { return RaiseText(eventSignal_); }

void RaiseEventSignalAction::OnExecute() {
    engine::ActionTask::OnExecute();
    EventSignalContainer<>* asset = eventSignal_.Value().get();
    if (asset == nullptr) throw engine::NodeFault("no event asset");
    asset->Raise();
    EndAction(true);
}

EventSignalCondition::~EventSignalCondition() { Unsubscribe(); }

std::string EventSignalCondition::InfoText() const { return RaiseText(eventSignal_); }

void EventSignalCondition::OnEnable() {
    engine::ConditionTask::OnEnable();
    completed_ = false;
    Unsubscribe();
    subscribed_ = eventSignal_.Value();
    if (subscribed_.get() != nullptr) subscribed_->Register(Action<>(this, &EventSignalCondition::Raised));
}

void EventSignalCondition::OnDisable() {
    engine::ConditionTask::OnDisable();
    Unsubscribe();
}

void EventSignalCondition::Unsubscribe() {
    if (EventSignalContainer<>* asset = subscribed_.get()) asset->Unregister(Action<>(this, &EventSignalCondition::Raised));
    subscribed_ = nullptr;
}

} // namespace kestrun
