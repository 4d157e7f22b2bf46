// The combat states as content authors them (data/scenes/Arsenal): every
// field name and enumeration text reads without an error, and the authored
// states run.

#include <gtest/gtest.h>

#include "engine/content/resources.h"
#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/physics/sphere_collider.h"
#include "framework/actors/core/mains/mono_actor.h"
#include "framework/effects/attachment/attachment_states.h"
#include "framework/effects/explosions/explosion_actor_states.h"
#include "framework/effects/projectiles/simple_projectile_actor.h"
#include "framework/effects/spawning/stop_actor_states.h"
#include "framework/effects/stagger/stagger_states.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {
namespace {

// Loads the Arsenal scene anew for each test and takes its first root object as the turret, whose
// children are looked up by name for the state they carry. A test either compares a state's fields
// with the authored data or enters states by hand on the turret's actor and steps the application.
// The log capture is a member, so it is already recording when SetUp loads the scene and reading
// errors are caught.
class ArsenalTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Resources::Initialize("tests/framework/effects/projectiles/data");
        engine::Scene* scene = engine::SceneManager::LoadScene("Arsenal");
        ASSERT_NE(scene, nullptr);
        // The streamed text is evaluated only when the assertion fails, so front() is not called
        // on an empty list. A failure here ends SetUp, and the test body is then skipped.
        ASSERT_EQ(log.Count(engine::LogLevel::Error), 0u) << log.Texts(engine::LogLevel::Error).front();
        turret = scene->GetRootGameObjects().front();
        actor = turret->GetComponent<MonoActor>();
        actor->InitializeIfNot();
    }
    engine::SceneObject* Child(const std::string& name) const {
        for (int i = 0; i < turret->transform()->childCount(); ++i)
            if (turret->transform()->GetChild(i)->sceneObject()->name() == name)
                return turret->transform()->GetChild(i)->sceneObject();
        return nullptr;
    }
    // Yields null both for a missing child and for a child without the component, so one null
    // check in a test covers both.
    template <class T>
    T* State(const std::string& name) const {
        engine::SceneObject* child = Child(name);
        return child == nullptr ? nullptr : child->GetComponent<T>();
    }
    static void Frames(int count, float delta = 0.125f) {
        for (int i = 0; i < count; ++i) engine::Application::Step(delta);
    }

    engine::LogCapture log;
    engine::SceneObject* turret = nullptr;
    MonoActor* actor = nullptr;
};

TEST_F(ArsenalTest, TheAuthoredFieldsReadAsWritten) {
    auto* bolt = State<SimpleProjectileActor>("Bolt");
    ASSERT_NE(bolt, nullptr);
    EXPECT_EQ(bolt->tagValidationMode_, ListTagValidationMode::MustNotContainAll);
    EXPECT_EQ(bolt->requiredTags_, (std::vector<std::string>{"Ally", "Ghost"}));
    EXPECT_FLOAT_EQ(bolt->baseMoveSpeed_, 12.0f);
    EXPECT_TRUE(bolt->UseDefaultStopBehaviour());
    auto* fuse = State<StopActorOnTimerFinishState>("Fuse");
    ASSERT_NE(fuse, nullptr);
    EXPECT_EQ(fuse->stopMode_, StopMode::Finish);
    EXPECT_FLOAT_EQ(fuse->timer_.Duration(), 0.25f);
    auto* follow = State<TransformFollowTransformState>("Follow");
    ASSERT_NE(follow, nullptr);
    EXPECT_EQ(follow->positionUpdateMode_, TransformFollowTransformState::UpdateMode::Update);
    ASSERT_NE(State<StaggerEnablerState>("Stagger"), nullptr);
}

TEST_F(ArsenalTest, TheAuthoredBlastGrowsAndTheAuthoredFollowerCatchesUp) {
    auto* blast = State<ExplosionRadiusMoveState>("Blast");
    auto* follow = State<TransformFollowTransformState>("Follow");
    // The actor is begun first, so that the last check shows a stop and not an actor that never
    // ran.
    actor->BeginIfNot();
    blast->CheckoutEnter(actor);
    follow->CheckoutEnter(actor);
    // No frame has run yet: this is the radius right after enter.
    EXPECT_FLOAT_EQ(Child("Blast")->GetComponent<engine::SphereCollider>()->radius, 0.1f);
    Frames(2); // half the timer: the linear curve's middle
    auto* radiusKey = engine::Resources::Load<floatCVK>("keys/radius.asset.json");
    EXPECT_NEAR(radiusKey->Get(actor->VariableBlackboard())->Value(), 2.0f, 1e-4f);
    EXPECT_GT(Child("Follower")->transform()->position().z, 0.0f);
    // Four frames of 0.125 s make 0.5 s, the blast's whole timer.
    Frames(2);
    EXPECT_FALSE(actor->IsRunning()) << "the blast's end stops the actor";
}

} // namespace
} // namespace kestrun
