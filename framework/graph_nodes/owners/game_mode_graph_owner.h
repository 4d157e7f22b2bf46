#pragma once
// Runs a graph with the game mode: at greet it copies the values of its
// imported keys from the global blackboards into the graph blackboard and
// initialises the graph owner; at start it starts the graph, at finalize
// it stops it with success. A late listener's catch-up calls do the same.
//
//   {"type": "GameModeGraphOwner", "fields": {"_graphOwner": 2, "_blackboard": 3,
//    "_importedKeys": ["keys/CurrentLevelIndex.asset.json"]}}
//
// An imported key takes its value from the first of its importable
// blackboard ids that is registered; a copy, so the graph variable and the
// global one stay apart. The pause, stop, continue and end phases leave the
// graph running.

#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/graph/graph_owner.h"
#include "framework/actors/flow/game_mode_listener.h"
#include "framework/blackboards/core/weave_blackboard.h"
#include "framework/variables/keys/custom_variable_key.h"

namespace kestrun {

class GameModeGraphOwner : public ZidazizGameModeBehaviour {
public:
    void OnGameModeGreet(bool wasGreet) override;
    void OnGameModeStart(bool wasRunning) override;
    void OnGameModeFinalize(bool wasFinalized) override;

    engine::GraphOwner* graphOwner() const { return graphOwner_.get(); }
    void Assign(engine::GraphOwner* owner, WeaveBlackboard* blackboard, std::vector<engine::Ref<CustomVariableKey<>>> keys);

    static void Describe(engine::TypeBuilder<GameModeGraphOwner>& t);

private:
    void Import(const CustomVariableKey<>& key);

    engine::Ref<engine::GraphOwner> graphOwner_;
    std::vector<engine::Ref<CustomVariableKey<>>> importedKeys_;
    engine::Ref<WeaveBlackboard> blackboard_;
};

} // namespace kestrun
