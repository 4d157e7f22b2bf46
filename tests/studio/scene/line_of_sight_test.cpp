#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/loop/application.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "engine/physics/collider.h"
#include "studio/scene/line_of_sight_caster.h"

using engine::SceneObject;
using engine::Vector3;
using velmor::LineOfSightCaster;

namespace {

void Step() { engine::Application::Step(engine::Time::fixedDeltaTime()); }

LineOfSightCaster* MakeCaster() {
    return SceneObject::Create("Eye")->AddComponent<LineOfSightCaster>();
}

engine::BoxCollider* MakeWall(Vector3 position, Vector3 size) {
    SceneObject* o = SceneObject::Create("Wall");
    o->transform()->SetPosition(position);
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->size = size;
    return box;
}

} // namespace

TEST(LineOfSightCaster, DefaultsGiveSixtyRaysTwoDegreesApart) {
    LineOfSightCaster* eye = MakeCaster();
    eye->SetViewAngle(eye->ViewAngle());
    EXPECT_EQ(eye->stepCount(), 60);
    EXPECT_EQ(eye->stepAngleSize(), 2.0f);
    eye->CalculatePoints();
    const auto& commands = eye->commands();
    ASSERT_EQ(commands.size(), 60u);
    const float first = -60.0f * 0.017453292f;
    const float last = 58.0f * 0.017453292f;
    EXPECT_NEAR(commands.front().direction.x, std::sin(first), 1e-5f);
    EXPECT_NEAR(commands.back().direction.x, std::sin(last), 1e-5f);
    EXPECT_EQ(commands.front().distance, 5.0f);
    // A fan around the apex: slot b is (b, 0, b - 1) from 2 up.
    EXPECT_EQ(eye->triangles().size(), 3u * 61u);
    EXPECT_EQ(eye->triangles()[6], 2);
    EXPECT_EQ(eye->triangles()[8], 1);
    EXPECT_EQ(eye->normals()[0], Vector3::Zero());
    EXPECT_EQ(eye->normals()[1], Vector3::Up());
}

TEST(LineOfSightCaster, HitsAreListedOnceAndTheFanEndsAtThem) {
    engine::BoxCollider* wall = MakeWall({0, 0, 3}, {2, 2, 0.2f});
    LineOfSightCaster* eye = MakeCaster();
    int calls = 0;
    std::vector<engine::Collider*> told;
    eye->OnRaycastHitColliders = [&](const std::vector<engine::Collider*>& colliders) {
        ++calls;
        told = colliders;
    };
    Step(); // Start: the fan is built and the routine casts every frame
    Step();
    EXPECT_TRUE(eye->IsHitting());
    EXPECT_EQ(eye->HittingColliders(), (std::vector<engine::Collider*>{wall}));
    EXPECT_GE(calls, 1);
    EXPECT_EQ(told, eye->HittingColliders());
    // The ray straight ahead (index 30) ends on the wall's near face, a side ray at the radius.
    EXPECT_NEAR(eye->vertices()[31].z, 2.9f, 1e-3f);
    EXPECT_NEAR(eye->vertices()[1].Magnitude(), 5.0f, 1e-3f);

    // Run-time angle change: the next read is skipped, the fan starts from zero.
    eye->SetViewAngle(20.0f);
    EXPECT_EQ(eye->vertices()[1], Vector3::Zero());
    eye->ProcessRaycastHits();
    EXPECT_EQ(eye->vertices()[1], Vector3::Zero());
    eye->CalculatePoints();
    eye->ProcessRaycastHits();
    EXPECT_EQ(eye->stepCount(), 10);
    EXPECT_TRUE(eye->IsHitting());
}

TEST(LineOfSightCaster, NoHitsOrNoRaysNeverCallBack) {
    LineOfSightCaster* eye = MakeCaster();
    int calls = 0;
    eye->OnRaycastHitColliders = [&](const std::vector<engine::Collider*>&) { ++calls; };
    eye->SetViewAngle(120.0f);
    eye->ProcessRaycastHits(); // skipped after the rebuild
    eye->CalculatePoints();
    eye->ProcessRaycastHits();
    EXPECT_FALSE(eye->IsHitting());
    for (size_t i = 1; i < eye->vertices().size(); ++i) EXPECT_NEAR(eye->vertices()[i].Magnitude(), 5.0f, 1e-4f);

    eye->meshResolution = 0.001f; // rounds to no rays
    eye->SetViewAngle(120.0f);
    EXPECT_EQ(eye->stepCount(), 0);
    EXPECT_EQ(eye->vertices().size(), 1u);
    eye->CalculatePoints();
    eye->ProcessRaycastHits();
    eye->ProcessRaycastHits();
    EXPECT_EQ(calls, 0);
}

TEST(LineOfSightCaster, IntervalModeReadsTheBatchOnePeriodLater) {
    MakeWall({0, 0, 3}, {2, 2, 0.2f});
    LineOfSightCaster* eye = MakeCaster();
    eye->updateEveryFrame = false;
    eye->updateInterval = 0.1f;
    // The first read after the fan is built is skipped; the second period reads hits.
    for (int i = 0; i < 6; ++i) Step();
    EXPECT_FALSE(eye->IsHitting());
    for (int i = 0; i < 8; ++i) Step();
    EXPECT_TRUE(eye->IsHitting());
}
