#pragma once
// The graph node that sends one progression or special event to the
// design-event service (its port names are stored in graphs):
//
//   flow input "Try Send"; outputs "Out Any Try", "Out Event Sent Failure", "Out Event Sent Success";
//   inputs "Level ID" (0-based), "Event Type" (GALevelProgressionEvents as Int32),
//          "Special Event Name", "Special Event Params" (list of texts)
//
//   {"id": "ga", "class": "GameAnalyticsSendProgressionTrackingEvent",
//    "constants": {"Level ID": 6, "Event Type": 0}}                 // progression event (Start, "level_007")
//   Event Type 3, name "Hint", params ["Solution2", "FirstTry", "Ropes", "Extra"], Level ID 4
//   // design event "level_005:Hint:Solution2:FirstTry:Ropes"
//
// Special events take at most three parameters, each cut to 15 characters
// ("NoParam" without any). Without internet reachability nothing is sent:
// "Out Event Sent Failure", then "Out Any Try". An Event Type outside 0..3
// sends nothing and goes on as sent.

#include <string>
#include <vector>

#include "engine/core/types/type_builder.h"
#include "engine/graph/flow_node.h"
#include "engine/graph/graph_ports.h"

namespace game {
namespace analytics {

// The level-variation analytics use the first three under the same numbers.
enum class GALevelProgressionEvents : int { LevelStarted = 0, LevelCompleted = 1, LevelFailed = 2, Special = 3 };

// "level_" + (levelID + 1) in at least three digits.
std::string ProgressionText(int levelID);
// The special event's parameter text: "NoParam", or the first three, each cut to 15 characters, joined by ":".
std::string SpecialParameterText(const std::vector<std::string>& parameters);

} // namespace analytics

class GameAnalyticsSendProgressionTrackingEvent : public engine::FlowNode {
public:
    void RegisterPorts() override;

    static void Describe(engine::TypeBuilder<GameAnalyticsSendProgressionTrackingEvent>& t) {
        t.Base<engine::FlowNode>();
    }

private:
    void TrySend(engine::Flow& flow);
    void Send();

    engine::ValueInput<int> levelID_;
    engine::ValueInput<int> eventType_;
    engine::ValueInput<std::string> specialEventName_;
    engine::ValueInput<std::vector<std::string>> specialEventParams_;
    engine::FlowOutput outEventSentSuccess_;
    engine::FlowOutput outEventSentFailure_;
    engine::FlowOutput outAnyTry_;
};

} // namespace game
