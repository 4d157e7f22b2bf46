/*
 * Loads the actor scene anew for each test and hands subclasses the blackboard, the hero and the
 * live score variable. The order in SetUp matters: the scene has to be loaded before the board,
 * the hero and the score can be found. Run then starts a graph on top of that state and returns
 * its owner, through which a test sends events.
 */
#pragma once
// The actor scene the variable-node tests run against: its blackboard is
// the global "Game" blackboard, holding score, enabled, speed, position,
// target and other, and the actor itself under "hero".

#include <memory>
#include <string>

#include "framework/actors/core/mains/actor.h"
#include "framework/actors/core/lookups/actor_keys.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "graph_nodes_test_support.h"

namespace kestrun::graph_nodes_test {

using engine::Resources;

class VariableNodesTest : public GraphNodesTest {
protected:
    void SetUp() override {
        GraphNodesTest::SetUp();
        ASSERT_NE(Load("Variables"), nullptr);
        game = Resources::Load<BlackboardKey>("boards/Game.asset.json");
        board = GlobalBlackboardKeeper::Get(game);
        ASSERT_NE(board, nullptr);
        hero = engine::SceneObject::Find("Hero")->GetComponent<StrippedActor>();
        board->SetValueOrCreateNewAndSet(*Resources::Load<ActorCVK>("keys/hero.asset.json"),
                                         engine::Boxed::Of(ActorValue(hero)));
        // This pointer shares the board's own variable object: a write through it is seen by the
        // graph, and a write by the graph is seen here.
        score = Resources::Load<intCVK>("keys/score.asset.json")->Get(board);
        ASSERT_NE(score, nullptr);
    }
    engine::GraphOwner* Run(const std::string& graph) {
        engine::GraphOwner* owner = OwnerOf("Graph", graph);
        owner->StartGraph();
        return owner;
    }

    const BlackboardKey* game = nullptr;
    IVariableBlackboard* board = nullptr;
    StrippedActor* hero = nullptr;
    std::shared_ptr<IVariable<int>> score;
};

} // namespace kestrun::graph_nodes_test
