// The start-up graph nodes on a graph loaded from content: their port
// names, the flow passed through all four, and the analytics step off and
// on iOS.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/application.h"
#include "engine/core/scene/scene_object.h"
#include "engine/graph/graph.h"
#include "engine/graph/graph_asset.h"
#include "engine/graph/graph_owner.h"
#include "game/services/startup/nodes/startup_nodes.h"
#include "startup_test_support.h"

namespace game::test {
namespace {

using Lines = std::vector<std::string>;

// Loads the start-up graph from content and runs it against the SDK doubles that SdkWorld
// installs. The constructor only assigns the asset; each test picks the platform first and then
// calls StartGraph.
struct StartupGraph : SdkWorld, testing::Test {
    engine::GraphOwner* owner = nullptr;
    StartupGraph() {
        engine::Resources::Initialize("tests/game/services/data/nodes");
        owner = engine::SceneObject::Create("Startup")->AddComponent<engine::GraphOwner>();
        owner->SetGraphAsset(dynamic_cast<engine::GraphAsset*>(engine::Resources::Load("graphs/startup.graph.json")));
    }
    // The result of FindNode is dereferenced unchecked, so the id must exist in the graph file.
    engine::FlowNode& Node(const std::string& id) const { return *owner->graph()->FindNode(id); }
    static Lines Ports(const engine::FlowNode& node) {
        Lines names;
        for (const auto& entry : node.ports()) names.push_back(node.PortName(entry));
        return names;
    }
};

TEST_F(StartupGraph, TheFlowPassesEveryNodeAndStartsAnalyticsOffIOS) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    engine::LogCapture log;
    owner->StartGraph();
    // On failure the first captured line is printed, which helps to show what went wrong.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << (log.Texts().empty() ? "" : log.Texts().front());
    EXPECT_EQ(Ports(Node("adjust")), Lines({"Out", "In", "IOS App Token", "Android App Token"}));
    EXPECT_EQ(Ports(Node("analytics")), Lines({"Out", "In", "ATT Listener", "Enabled on IOS"}));
    EXPECT_EQ(Ports(Node("kit")), Lines({"Out", "In"}));
    // The wait node names its output "Out Initialized" instead of "Out", so a connection from it
    // has to use that name.
    EXPECT_EQ(Ports(Node("wait")), Lines({"In", "Out Initialized"}));
    EXPECT_EQ(static_cast<InitializeAdjustNode&>(Node("adjust")).AndroidToken(), "android-token");
    EXPECT_EQ(analytics->Calls(), Lines({"Initialize"}));
}

TEST_F(StartupGraph, OnIOSItAsksForTrackingAuthorisationWithTheListener) {
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    owner->StartGraph();
    // Starting the graph only asks for authorisation; Initialize is absent until the answer
    // arrives.
    EXPECT_EQ(analytics->Calls(), Lines({"RequestTrackingAuthorization"}));
    // Capturing begins after the start, so the first line belongs to the answer.
    engine::LogCapture log;
    analytics->Answer(TrackingAnswer::Authorized);
    EXPECT_EQ(log.Texts().front(), "Game Analytics ATT: Authorized");
    EXPECT_EQ(analytics->InitializeCount(), 1);
}

} // namespace
} // namespace game::test
