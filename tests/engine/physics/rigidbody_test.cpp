#include "engine/physics/rigidbody.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace engine {
namespace {

TEST(RigidbodyTest, KinematicMovesWaitForThePhysicsStep) {
    Rigidbody* body = SceneObject::Create("body")->AddComponent<Rigidbody>();
    body->MovePosition({1.0f, 2.0f, 3.0f});
    body->MoveRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    EXPECT_EQ(body->position(), Vector3::Zero());
    EXPECT_TRUE(body->hasPendingMove());
    Application::Step(Time::fixedDeltaTime());
    EXPECT_EQ(body->position(), (Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_TRUE(body->rotation() == Quaternion::Euler(0.0f, 90.0f, 0.0f));
    EXPECT_FALSE(body->hasPendingMove());
}

} // namespace
} // namespace engine
