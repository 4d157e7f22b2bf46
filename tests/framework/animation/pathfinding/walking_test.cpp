// Agents on real bodies: around a wall to the target within 10 s without
// touching the wall, a failed path into a closed box that leaves the agent
// standing, and the two states' outputs.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/diagnostics/debug.h"
#include "engine/navigation/nav_mesh_area.h"
#include "engine/navigation/navigation_world.h"
#include "framework/foundation/events/event_signal_container.h"
#include "pathfinding_fixture.h"

namespace kestrun::pathfinding_test {
namespace {

using engine::Vector3;

enum class Calculator { Light, Full };

class Walking : public PathfindingTest, public testing::WithParamInterface<Calculator> {
protected:
    void Start(Vector3 from, Vector3 target) {
        // Paths keep 0.8 m from walls, and the look-ahead point is 1 m ahead:
        // the capsule (0.4) cuts the corners toward it by less than the rest.
        engine::SceneObject::Create("Area")->AddComponent<engine::NavMeshArea>()->agentRadius = 0.8f;
        MakeAgent(from);
        Set(moveTargetKey, target);
        Set(moveSpeedKey, 3.0f);
        if (GetParam() == Calculator::Light) {
            PathfindingCalculatorState* state = AddLightState();
            state->SetSpeed(1.0f);
            state->Calculator().InterpolatorWaypointDistance = 1.0f;
            state->CheckoutEnter(actor);
        } else {
            PathfindingMoveMind* mind = nullptr;
            PathfindingCalculator* full = AddFullStates(&mind);
            full->SetDestination(target);
            full->SetPickNextWaypointDist(1.0f);
            full->CheckoutEnter(actor);
            mind->CheckoutEnter(actor);
        }
    }
    // How far the capsule's axis stays from the box (its radius is 0.4).
    static float Clearance(const engine::BoxCollider& wall, Vector3 at) {
        const engine::Bounds box = wall.bounds();
        const Vector3 axis(at.x, engine::Mathf::Clamp(at.y + 0.9f, box.min().y, box.max().y), at.z);
        return Vector3::Distance(box.ClosestPoint(axis), axis);
    }
};

TEST_P(Walking, AroundAWallToTheTargetWithin10SecondsWithoutTouchingIt) {
    engine::BoxCollider* wall = MakeBox("Wall", {0, 1, 0}, {8, 2, 0.4f});
    const Vector3 target(0, 0, 5);
    Start({0, 0, -5}, target);
    float nearest = 100.0f;
    int steps = 0;
    for (; steps < 500 && Vector3::Distance(body->position(), target) > 0.6f; ++steps) {
        engine::Application::Step(0.02f);
        const float c = Clearance(*wall, body->position());
        nearest = engine::Mathf::Min(nearest, c);
    }
    EXPECT_LE(Vector3::Distance(body->position(), target), 0.6f) << "at " << body->position().x << ", "
                                                                  << body->position().z;
    EXPECT_LT(steps * 0.02f, 10.0f);
    EXPECT_GT(nearest, 0.4f) << "the capsule touched the wall";
}

TEST_P(Walking, ATargetInsideAClosedBoxFailsLoggedAndTheAgentStands) {
    MakeBox("North", {6, 1, 8.15f}, {4.6f, 2, 0.3f});
    MakeBox("South", {6, 1, 3.85f}, {4.6f, 2, 0.3f});
    MakeBox("East", {8.15f, 1, 6}, {0.3f, 2, 4.6f});
    MakeBox("West", {3.85f, 1, 6}, {0.3f, 2, 4.6f});
    engine::LogCapture log;
    Start({-6, 0, -6}, {6, 0, 6});
    for (int i = 0; i < 150; ++i) engine::Application::Step(0.02f);
    ASSERT_NE(seeker->GetCurrentPath(), nullptr);
    EXPECT_TRUE(seeker->GetCurrentPath()->error());
    EXPECT_TRUE(log.ContainsSubstring("Agent: No path from"));
    EXPECT_LT(Vector3::Distance(body->position(), {-6, 0, -6}), 0.05f);
    EXPECT_LT(body->velocity().Magnitude(), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(BothCalculators, Walking, testing::Values(Calculator::Light, Calculator::Full),
                         [](const auto& info) { return std::string(info.param == Calculator::Light ? "Light" : "Full"); });

class States : public PathfindingTest {};

TEST_F(States, TheCalculatorStatesOutputsWithoutATargetNearItAndFarFromIt) {
    MakeAgent({0, 0, 0});
    PathfindingCalculatorState* state = AddLightState();
    Set(hasMoveTargetKey, false);
    Set(moveTargetKey, Vector3(6, 0, 0));
    state->CheckoutEnter(actor);
    Frames(3);
    // No target: the destination follows the agent; zero velocity, facing forward.
    EXPECT_EQ(state->Calculator().destination(), body->position());
    EXPECT_EQ(Variable(desiredVelocityKey)->Value(), Vector3::Zero());
    EXPECT_EQ(Variable(desiredDirectionKey)->Value(), body->transform()->forward());
    // Far: the calculator's final velocity on the ground plane.
    Set(hasMoveTargetKey, true);
    Frames(8);
    const engine::Vector2 v = state->Calculator().FinalVelocity2D();
    EXPECT_EQ(Variable(desiredVelocityKey)->Value(), Vector3(v.x, 0, v.y));
    EXPECT_GT(v.x, 0.5f);
    EXPECT_EQ(Variable(desiredDirectionKey)->Value(), Vector3::Normalize(Vector3(v.x, 0, v.y)));
    // Inside 2 units: the raw offset to the target.
    Set(moveTargetKey, body->position() + Vector3(1.5f, 0, 0.5f));
    Frames(1, 0.0f);
    EXPECT_EQ(Variable(desiredVelocityKey)->Value(), Vector3(1.5f, 0, 0.5f));
}

TEST_F(States, TheArrivalEventIsRaisedLocallyAndAnEmptyOneRaisesNothing) {
    MakeAgent({0, 0, 0});
    PathfindingCalculatorState* state = AddLightState();
    auto* arrived = engine::DataAsset::Create<EventSignalContainer<>>();
    int raised = 0;
    actor->RegisterLocalEvent(arrived, Action<>([&] { ++raised; }));
    Set(moveTargetKey, Vector3(0.2f, 0, 0));
    state->CheckoutEnter(actor);
    Frames(5); // a re-plan reaches a target already within the end distance
    EXPECT_EQ(raised, 0) << "no event set";
    state->SetReachedEvent(arrived);
    Frames(10);
    const auto& path = state->Calculator().CurrentPath();
    ASSERT_NE(path, nullptr);
    EXPECT_FALSE(path->error()) << path->errorLog();
    EXPECT_TRUE(state->Calculator().reachedEndOfPath());
    EXPECT_GE(raised, 2) << "raised again after every re-plan";
}

TEST_F(States, TheMoveMindCopiesTheSteeringVelocityAndFollowsMoveSpeedAtOnce) {
    MakeAgent({0, 0, 0});
    PathfindingMoveMind* mind = nullptr;
    PathfindingCalculator* full = AddFullStates(&mind);
    full->SetDestination({8, 0, 0});
    full->CheckoutEnter(actor);
    mind->CheckoutEnter(actor);
    EXPECT_FLOAT_EQ(Variable(maxSpeedKey)->Value(), 0.4f) << "the move speed at enter";
    Variable(moveSpeedKey)->SetValue(3.0f);
    EXPECT_FLOAT_EQ(full->maxSpeed(), 3.0f) << "at once, not on the next frame";
    Frames(10);
    mind->Update(); // this frame's velocity; the engine may run the mind before the calculator
    const engine::Vector2 v = full->Velocity2D();
    EXPECT_GT(v.Magnitude(), 0.5f);
    EXPECT_EQ(Variable(calculatedVelocityKey)->Value(), Vector3(v.x, 0, v.y));
    mind->CheckoutExit();
    Variable(moveSpeedKey)->SetValue(1.0f);
    EXPECT_FLOAT_EQ(full->maxSpeed(), 3.0f) << "no longer followed after exit";
}

} // namespace
} // namespace kestrun::pathfinding_test
