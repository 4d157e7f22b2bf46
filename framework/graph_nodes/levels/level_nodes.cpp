/*
 * Graph nodes that pick a level from the game's list and move the progress values held in
 * blackboard parameters. RegisterPorts sets up a node's inputs and outputs; its In method runs
 * when flow arrives, reads the inputs, writes the results and calls "Out" last, so that nodes
 * downstream see the new values. Where a node needs the level list and none is set, it ends with a
 * NodeFault before a parameter is written.
 */
#include "framework/graph_nodes/levels/level_nodes.h"

#include "engine/core/objects/interface_ref.h"
#include "engine/graph/node_fault.h"
#include "framework/actors/flow/application_level_list.h"

namespace kestrun {

// The test for 0 comes first because % by zero is undefined. With 7 levels, 9 gives 2 and -1 gives
// -1, not 6.
int LevelRemainder(int dividend, int divisor) { return divisor == 0 ? dividend : dividend % divisor; }

namespace {

// Returns the one shared slot by reference, so that Install can assign through it. The pointer is
// not owned: replacing it deletes nothing, and installing null clears it.
INativeAdCloser*& Closer() {
    static INativeAdCloser* closer = nullptr;
    return closer;
}

const engine::TypeInfo& ConfigPort() { return engine::TypeOf<engine::InterfaceRef<ILevelListConfig>>(); }

// Turns an unset list into a NodeFault, so the callers use the result without a null test.
const ILevelListConfig& RequiredConfig(const engine::ValueInputPort* port) {
    engine::InterfaceRef<ILevelListConfig> config;
    port->Pull(&config);
    if (config.get() == nullptr) throw engine::NodeFault("no level list");
    return *config.get();
}

} // namespace

void INativeAdCloser::Install(INativeAdCloser* closer) { Closer() = closer; }
INativeAdCloser* INativeAdCloser::Installed() { return Closer(); }

// --- GetLevelNode

void GetLevelNode::RegisterPorts() {
    out_ = AddFlowOutput("Out");
    config_ = AddValueInputPort("Level Config", ConfigPort());
    index_ = AddValueInput<int>("Current Level Index");
    // Yields what the last successful In stored, an empty string before that; pulling it does not
    // look the level up again.
    AddValueOutput<std::string>("Level", [this] { return level_; });
    AddFlowInput<&GetLevelNode::In>("In");
}

void GetLevelNode::In(engine::Flow& flow) {
    const int current = index_.Value();
    const ILevelListConfig& config = RequiredConfig(config_);
    const int count = config.TotalLevelCount();
    // The clamp below needs at least one level: with a count of 0, index 0 would become -1.
    if (count <= 0) throw engine::NodeFault("the level list is empty");
    // Clamped, not wrapped: with 5 levels, -2 gives 0 and 8 gives 4.
    const int index = current < 0 ? 0 : (current > count - 1 ? count - 1 : current);
    level_ = config.GetLevel(index);
    out_.Call(flow);
}

// --- IncreaseLevelNode

void IncreaseLevelNode::Describe(engine::TypeBuilder<IncreaseLevelNode>& t) {
    using N = IncreaseLevelNode;
    t.Base<engine::FlowNode>()
        .Field<&N::CurrentAttemptCount>("CurrentAttemptCount")
        .Field<&N::LatestCompletedLevelAttemptCount>("LatestCompletedLevelAttemptCount")
        .Field<&N::LatestCompletedLevelIndex>("LatestCompletedLevelIndex")
        .Field<&N::LoadedLevelIndex>("LoadedLevelIndex")
        .Field<&N::LevelIndex>("LevelIndex")
        .Field<&N::LevelCount>("LevelCount")
        .Field<&N::LevelChangeDelegate>("LevelChangeDelegate");
}

void IncreaseLevelNode::RegisterPorts() {
    AddFlowInput<&IncreaseLevelNode::In>("In");
    out_ = AddFlowOutput("Out");
    config_ = AddValueInputPort("Level List Config", ConfigPort());
}

void IncreaseLevelNode::In(engine::Flow& flow) {
    // A set delegate replaces the whole step: no progress value changes and the level list is not
    // pulled.
    if (EventSignalContainer<>* delegate = LevelChangeDelegate.Value().get()) {
        delegate->Raise();
        return out_.Call(flow);
    }
    // Only the loaded index wraps. From index 4 in a list of 5, LoadedLevelIndex becomes 0,
    // LevelIndex 5, LevelCount 6 and LatestCompletedLevelIndex 4.
    const int old = LevelIndex.Value();
    const int next = old + 1;
    const int count = RequiredConfig(config_).TotalLevelCount();
    LoadedLevelIndex.SetValue(LevelRemainder(next, count));
    LevelIndex.SetValue(next);
    LevelCount.SetValue(LevelIndex.Value() + 1);
    LatestCompletedLevelIndex.SetValue(old);
    // Has to come before the reset below, which would lose the finished level's attempts.
    LatestCompletedLevelAttemptCount.SetValue(CurrentAttemptCount.Value());
    CurrentAttemptCount.SetValue(0);
    out_.Call(flow);
}

// --- DecreaseLevelNode

void DecreaseLevelNode::Describe(engine::TypeBuilder<DecreaseLevelNode>& t) {
    using N = DecreaseLevelNode;
    t.Base<engine::FlowNode>()
        .Field<&N::LoadedLevelIndex>("LoadedLevelIndex")
        .Field<&N::LevelIndex>("LevelIndex")
        .Field<&N::LevelCount>("LevelCount");
}

void DecreaseLevelNode::RegisterPorts() {
    AddFlowInput<&DecreaseLevelNode::In>("In");
    out_ = AddFlowOutput("Out");
    config_ = AddValueInputPort("Level List Config", ConfigPort());
}

void DecreaseLevelNode::In(engine::Flow& flow) {
    // Done before the list is pulled, so the ad closes even if the node then faults.
    if (INativeAdCloser* closer = INativeAdCloser::Installed()) closer->CloseNativeAd();
    const int next = LevelIndex.Value() - 1;
    const int count = RequiredConfig(config_).TotalLevelCount();
    LoadedLevelIndex.SetValue(LevelRemainder(next, count));
    LevelIndex.SetValue(next);
    LevelCount.SetValue(next + 1);
    out_.Call(flow);
}

// --- DetectAttemptNode

void DetectAttemptNode::Describe(engine::TypeBuilder<DetectAttemptNode>& t) {
    using N = DetectAttemptNode;
    t.Base<engine::FlowNode>()
        .Field<&N::PreviousLevelIndex>("PreviousLevelIndex")
        .Field<&N::CurrentLevelIndex>("CurrentLevelIndex")
        .Field<&N::CurrentAttemptIndex>("CurrentAttemptIndex");
}

void DetectAttemptNode::RegisterPorts() {
    AddFlowInput<&DetectAttemptNode::In>("In");
    out_ = AddFlowOutput("Out");
}

void DetectAttemptNode::In(engine::Flow& flow) {
    // Neither level index is written here; the graph has to move PreviousLevelIndex on itself.
    if (PreviousLevelIndex.Value() == CurrentLevelIndex.Value()) CurrentAttemptIndex.SetValue(CurrentAttemptIndex.Value() + 1);
    else CurrentAttemptIndex.SetValue(0);
    out_.Call(flow);
}

} // namespace kestrun
