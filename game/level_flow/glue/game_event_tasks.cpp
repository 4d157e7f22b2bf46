/*
 * Connects game events to graphs in both directions. RaiseGameEvent pushes a graph value out as an
 * event's payload, while the convertor task and the listener node subscribe with a callback that
 * captures this and turn a raise into a graph event or a flow. Both keep the subscribed asset and
 * its handle together, and every start, stop and destructor goes through Unsubscribe() so that a
 * single handle is enough.
 */
#include "game/level_flow/glue/game_event_tasks.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/graph/graph_owner.h"
#include "engine/graph/node_fault.h"

namespace game {

namespace {

std::string EventText(const velmor::GameEvent* event) { return event != nullptr ? event->name() : "[NULL]"; }

} // namespace

// --- RaiseGameEvent

std::string RaiseGameEvent::InfoText() const { return "Raise " + GameEvent.ParameterText(); }

void RaiseGameEvent::OnExecute() {
    velmor::GameEvent* event = GameEvent.Value().get();
    // The fault leaves the method before EndAction, so a missing event is never reported as
    // success.
    if (event == nullptr) throw engine::NodeFault("RaiseGameEvent has no GameEvent to raise");
    event->Raise(ObjectToSend.Value().boxed());
    EndAction(true);
}

void RaiseGameEvent::Describe(engine::TypeBuilder<RaiseGameEvent>& t) {
    t.Base<engine::ActionTask>()
        .Field<&RaiseGameEvent::ObjectToSend>("ObjectToSend")
        .Field<&RaiseGameEvent::GameEvent>("GameEvent");
}

// --- GraphGameEventConvertor

GraphGameEventConvertor::~GraphGameEventConvertor() { Unsubscribe(); }

std::string GraphGameEventConvertor::InfoText() const {
    return EventText(GameEvent.get()) + " -> " + EventName.ParameterText();
}

void GraphGameEventConvertor::OnExecute() {
    Unsubscribe();
    eventSent = false;
    // A copy, because GameEvent may be reassigned while the task listens, and handle_ belongs to
    // the event it came from.
    subscribed_ = GameEvent;
    if (velmor::GameEvent* event = subscribed_.get())
        handle_ = event->AddInstantListener([this](const engine::Boxed& payload) { OnRaised(payload); });
    else engine::Debug::LogError("GraphGameEventConvertor: no GameEvent to listen to; \"" + EventName.Value() +
                                 "\" is never sent.");
}

void GraphGameEventConvertor::OnRaised(const engine::Boxed& payload) {
    // Unsubscribing comes before SendEvent: if the sent event led back into OnExecute, a later
    // Unsubscribe would drop the new subscription. Nothing here calls EndAction, so sending the
    // event does not itself end the task.
    Unsubscribe();
    eventSent = true;
    const std::string name = EventName.Value();
    engine::GraphOwner* receiver = owner();
    if (receiver == nullptr) {
        engine::Debug::LogError("GraphGameEventConvertor: no graph owner to send \"" + name + "\" to");
        return;
    }
    receiver->SendEvent(name, payload);
}

void GraphGameEventConvertor::OnStop() {
    // Once eventSent is true, OnRaised has already unsubscribed.
    if (!eventSent) Unsubscribe();
}

void GraphGameEventConvertor::Unsubscribe() {
    // With subscribed_ null the old handle_ is not used, so repeated calls do nothing.
    if (velmor::GameEvent* event = subscribed_.get()) event->RemoveInstantListener(handle_);
    subscribed_ = nullptr;
}

void GraphGameEventConvertor::Describe(engine::TypeBuilder<GraphGameEventConvertor>& t) {
    t.Base<engine::ActionTask>()
        .Field<&GraphGameEventConvertor::GameEvent>("GameEvent")
        .Field<&GraphGameEventConvertor::EventName>("EventName")
        .Field<&GraphGameEventConvertor::eventSent>("eventSent");
}

// --- GameEventListenerNode

GameEventListenerNode::~GameEventListenerNode() { Unsubscribe(); }

std::string GameEventListenerNode::Title() const { return "On " + EventText(gameEvent.get()) + " Raised"; }

void GameEventListenerNode::OnGraphStarted() {
    engine::EventNode::OnGraphStarted();
    Unsubscribe();
    subscribed_ = gameEvent;
    // A null gameEvent is accepted without a log, unlike in the convertor; the node then never
    // fires.
    if (velmor::GameEvent* event = subscribed_.get())
        handle_ = event->AddInstantListener([this](const engine::Boxed&) { Invoked(); });
}

void GameEventListenerNode::OnGraphStopped() {
    engine::EventNode::OnGraphStopped();
    Unsubscribe();
}

void GameEventListenerNode::Invoked() {
    Guarded("Invoked", [this] { StartFlow(_out); });
}

void GameEventListenerNode::Unsubscribe() {
    if (velmor::GameEvent* event = subscribed_.get()) event->RemoveInstantListener(handle_);
    subscribed_ = nullptr;
}

void GameEventListenerNode::Describe(engine::TypeBuilder<GameEventListenerNode>& t) {
    t.Base<engine::EventNode>().Field<&GameEventListenerNode::gameEvent>("gameEvent");
}

} // namespace game
