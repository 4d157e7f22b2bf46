#pragma once
// Level-progress nodes of level and start-up graphs. The progress values
// are blackboard parameters (bound to graph variables by name); the level
// list is the game's, behind ILevelListConfig:
//
//   GetLevelNode       "Out", "Level Config", "Current Level Index", "Level" (stored), "In"
//   IncreaseLevelNode  "In", "Out", "Level List Config"; raises LevelChangeDelegate
//                      instead when one is set
//   DecreaseLevelNode  "In", "Out", "Level List Config"; closes the native ad first
//   DetectAttemptNode  "In", "Out"
//
//   {"id": "next", "class": "IncreaseLevelNode",
//    "fields": {"LevelIndex": {"name": "levelIndex"}, "LoadedLevelIndex": {"name": "loaded"}, ...},
//    "constants": {"Level List Config": "flow/LevelList"}}
//
// The wrapped index is the remainder of truncating division (its sign
// follows the dividend; an empty list leaves the index unwrapped).

#include <string>

#include "engine/core/types/type_builder.h"
#include "engine/graph/blackboard_param.h"
#include "engine/graph/flow_node.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/graph_nodes/base/in_out_flow_node.h"

namespace kestrun {

class ILevelListConfig;

// The remainder of truncating division; a divisor of 0 gives the dividend.
int LevelRemainder(int dividend, int divisor);

// Closes the edition's native ad; the game installs its manager here, and
// without one the call does nothing.
class INativeAdCloser {
public:
    virtual ~INativeAdCloser() = default;
    virtual void CloseNativeAd() = 0;

    static void Install(INativeAdCloser* closer);
    static INativeAdCloser* Installed();
};

using IntParam = engine::BlackboardParam<int>;

class GetLevelNode : public engine::FlowNode {
public:
    void RegisterPorts() override;
    static void Describe(engine::TypeBuilder<GetLevelNode>& t) { t.Base<engine::FlowNode>(); }

private:
    void In(engine::Flow& flow);
    engine::FlowOutput out_;
    const engine::ValueInputPort* config_ = nullptr;
    engine::ValueInput<int> index_;
    std::string level_;
};

class IncreaseLevelNode : public engine::FlowNode {
public:
    void RegisterPorts() override;

    IntParam CurrentAttemptCount, LatestCompletedLevelAttemptCount, LatestCompletedLevelIndex, LoadedLevelIndex,
        LevelIndex, LevelCount;
    engine::BlackboardParam<engine::Ref<EventSignalContainer<>>> LevelChangeDelegate;
    static void Describe(engine::TypeBuilder<IncreaseLevelNode>& t);

private:
    void In(engine::Flow& flow);
    engine::FlowOutput out_;
    const engine::ValueInputPort* config_ = nullptr;
};

class DecreaseLevelNode : public engine::FlowNode {
public:
    void RegisterPorts() override;

    IntParam LoadedLevelIndex, LevelIndex, LevelCount;
    static void Describe(engine::TypeBuilder<DecreaseLevelNode>& t);

private:
    void In(engine::Flow& flow);
    engine::FlowOutput out_;
    const engine::ValueInputPort* config_ = nullptr;
};

class DetectAttemptNode : public engine::FlowNode {
public:
    void RegisterPorts() override;

    IntParam PreviousLevelIndex, CurrentLevelIndex, CurrentAttemptIndex;
    static void Describe(engine::TypeBuilder<DetectAttemptNode>& t);

private:
    void In(engine::Flow& flow);
    engine::FlowOutput out_;
};

} // namespace kestrun
