/*
 * Gives each test an empty trace, an owner that is set up but not yet started, and a fixed frame
 * of 0.02 s. The test itself decides when the graph starts and how many frames pass, so it can
 * compare the trace with an exact list.
 */
#pragma once
// A scene object with a graph blackboard and a graph owner running a graph
// given as JSON text.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/loop/application.h"
#include "engine/core/scene/scene_object.h"
#include "engine/graph/graph.h"
#include "engine/graph/graph_asset.h"
#include "engine/graph/graph_blackboard.h"
#include "engine/graph/graph_owner.h"
#include "graph_test_nodes.h"

namespace graph_test {

class GraphFixture : public testing::Test {
protected:
    void SetUp() override { Trace().clear(); }

    engine::GraphOwner* MakeOwner(const std::string& json, const std::string& name = "owner") {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        board = object->AddComponent<engine::GraphBlackboard>();
        auto* owner = object->AddComponent<engine::GraphOwner>();
        owner->SetGraphAsset(engine::GraphAsset::Parse(json, name + ".graph.json"));
        return owner;
    }
    static void Frame() { engine::Application::Step(0.02f); }

    // Set by MakeOwner, so after a second call it points to the newer owner's blackboard.
    engine::GraphBlackboard* board = nullptr;
};

using Lines = std::vector<std::string>;

} // namespace graph_test
