#pragma once
// Graph glue over the studio's game events:
//
//   RaiseGameEvent          raises GameEvent with ObjectToSend as payload; ends
//   GraphGameEventConvertor waits for the first raise of GameEvent, then sends
//                           the graph event EventName (with the payload) to its graph
//   GameEventListenerNode   "Invoked" on every raise while its graph runs
//
//   {"class": "GraphGameEventConvertor",
//    "fields": {"GameEvent": "flow/events/LevelSucceed", "EventName": {"value": "Won"}}}
//
// Both listeners remember the asset they subscribed to and leave it when
// stopped or destroyed, so no callback into a freed task or node stays on
// an event asset that outlives the graph.

#include <string>

#include "engine/core/types/inspector_event.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/graph/blackboard_param.h"
#include "engine/graph/flow_node.h"
#include "engine/graph/graph_object.h"
#include "engine/graph/graph_task.h"
#include "studio/events/game_event.h"

namespace game {

using GameEventParam = engine::BlackboardParam<engine::Ref<velmor::GameEvent>>;

class RaiseGameEvent : public engine::ActionTask {
public:
    engine::BlackboardParam<engine::GraphObject> ObjectToSend;
    GameEventParam GameEvent;

    std::string InfoText() const override;
    static void Describe(engine::TypeBuilder<RaiseGameEvent>& t);

protected:
    void OnExecute() override;
};

class GraphGameEventConvertor : public engine::ActionTask {
public:
    engine::Ref<velmor::GameEvent> GameEvent;
    engine::BlackboardParam<std::string> EventName;
    bool eventSent = false;

    ~GraphGameEventConvertor() override;
    std::string InfoText() const override;
    bool IsListening() const { return subscribed_.get() != nullptr; }

    static void Describe(engine::TypeBuilder<GraphGameEventConvertor>& t);

protected:
    void OnExecute() override;
    void OnStop() override;

private:
    void OnRaised(const engine::Boxed& payload);
    void Unsubscribe();

    engine::Ref<velmor::GameEvent> subscribed_;
    engine::ListenerHandle handle_;
};

class GameEventListenerNode : public engine::EventNode {
public:
    engine::Ref<velmor::GameEvent> gameEvent;

    ~GameEventListenerNode() override;
    std::string Title() const override;
    void OnGraphStarted() override;
    void OnGraphStopped() override;
    void RegisterPorts() override { _out = AddFlowOutput("Invoked"); }

    static void Describe(engine::TypeBuilder<GameEventListenerNode>& t);

private:
    void Invoked();
    void Unsubscribe();

    engine::FlowOutput _out;
    engine::Ref<velmor::GameEvent> subscribed_;
    engine::ListenerHandle handle_;
};

} // namespace game
