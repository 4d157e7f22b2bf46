// The people templates of content/templates/characters, read as a level
// reads them: they load without a content error, and an instance walks,
// gives up as a ragdoll, or is thrown, turns and goes limp, on the level
// events of content/levels.

#include <gtest/gtest.h>

#include "character_stage.h"
#include "engine/content/resources.h"
#include "engine/core/diagnostics/debug.h"
#include "game/rope/characters/human_throwable_stop_target.h"
#include "game/rope/characters/human_walking_target.h"

namespace game::test {
namespace {

using engine::Vector3;

// Loads the event asset that the content itself refers to. The instances made from templates react
// to these events and not to the ones the stage creates, so the tests here raise what this
// returns.
velmor::GameEvent* LevelEvent(const std::string& name) {
    return engine::Resources::Load<velmor::GameEvent>("levels/events/" + name);
}

// Returns null when the template does not load or when its top object has no Hazard component, so
// callers assert on the result before using it.
template <class Hazard>
Hazard* Place(const std::string& path, Vector3 at) {
    engine::SceneObject* authored = engine::Resources::LoadTemplate(path);
    if (authored == nullptr) return nullptr;
    engine::SceneObject* person = engine::SceneObject::Instantiate(*authored, at, engine::Quaternion::Identity());
    // One frame lets the new instance start before a test raises the first event.
    CharacterStage::Step(1);
    return person->GetComponent<Hazard>();
}

class CharacterTemplates : public ::testing::Test {
protected:
    void SetUp() override { engine::Resources::Initialize("content"); }
    CharacterStage stage;
    // Declared after the stage and built before SetUp, so it also records what is logged while the
    // content loads.
    engine::LogCapture log;
};

TEST_F(CharacterTemplates, TheWalkingPersonWalksAndGivesUpAsARagdoll) {
    auto* walker = Place<HumanWalkingTarget>("templates/characters/WalkingPerson", {0, 0.9f, -4});
    ASSERT_NE(walker, nullptr);
    // The message shows the first captured text. The emptiness check is needed because front() on
    // an empty list is undefined.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << (log.Texts().empty() ? "" : log.Texts().front());
    ASSERT_NE(walker->ragdoll(), nullptr) << "the switch sits on the animator's object";
    EXPECT_EQ(walker->ragdoll()->Rigidbodies().size(), 2u);
    LevelEvent("PrepareSimulation")->Raise();
    CharacterStage::Step(CharacterStage::Frames(1.0f) + 2);
    LevelEvent("SimulationStarted")->Raise();
    CharacterStage::Step(CharacterStage::Frames(1.0f));
    engine::Rigidbody* body = walker->body();
    // Pushed whenever it drops below walking speed, it walks a push's worth above it.
    EXPECT_NEAR(body->velocity().z, 1.5f + 0.05f, 0.05f);
    // From z = -4, one second at 1.5 ends at -2.5. The tolerance of 0.1 leaves room for a speed
    // that runs up to 0.1 above that.
    EXPECT_NEAR(body->position().z, -2.5f, 0.1f);
    EXPECT_NEAR(walker->Animator->GetFloat("Speed"), 1.33f, 0.04f);
    // A slow backward velocity stands in for a person pulled back by the ropes. IsStopped sees it
    // at once, while the ragdoll is looked for 30 frames later.
    body->SetVelocity({0, 0, -0.5f});
    EXPECT_TRUE(walker->IsStopped());
    CharacterStage::Step(CharacterStage::Frames(0.6f));
    EXPECT_TRUE(walker->ragdoll()->ConvertedToRagdoll());
    LevelEvent("ResetGame")->Raise();
    // No frame passes after the raise, so the reset has to finish its work inside the Raise call.
    EXPECT_FALSE(walker->ragdoll()->ConvertedToRagdoll());
    EXPECT_EQ(walker->transform()->position(), (Vector3{0, 0.9f, -4}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u) << (log.Texts().empty() ? "" : log.Texts().back());
}

TEST_F(CharacterTemplates, TheThrownPersonFliesTurnsAndGoesLimpNearTheRopes) {
    auto* person = Place<HumanThrowableStopTarget>("templates/characters/ThrownPerson", {0, 0.9f, -4});
    ASSERT_NE(person, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << (log.Texts().empty() ? "" : log.Texts().front());
    engine::AnimationPlayer* player = person->basicMotions.KinoraComponent();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(person->basicMotions.ExtraAnimations().size(), 2u);
    LevelEvent("PrepareSimulation")->Raise();
    // Raised straight after the prepare event with no frame between, so the throw may not depend
    // on time passing after the preparation.
    LevelEvent("SimulationStarted")->Raise();
    EXPECT_EQ(person->basicMotions.LastPlayedAnimationType, BasicAnimType::SimulationStarted);
    EXPECT_TRUE(person->IsTurning());
    EXPECT_NEAR(person->body()->velocity().Magnitude(), 9.0f, 1e-3f);
    EXPECT_GT(person->body()->velocity().z, 0.0f) << "thrown toward its aim";
    CharacterStage::Step(CharacterStage::Frames(0.3f));
    LevelEvent("StopTargetGotClose")->Raise();
    // Going limp here needs convertRagdoll, which this test does not set, so the template has to
    // bring it switched on.
    EXPECT_TRUE(person->ragdollController->ConvertedToRagdoll());
    // The template must list at least one default collider, since front() needs a non-empty list.
    // Becoming a ragdoll turns that collider off.
    EXPECT_FALSE(person->defaultColliders.front()->enabled());
    LevelEvent("ResetGame")->Raise();
    EXPECT_FALSE(person->ragdollController->ConvertedToRagdoll());
    EXPECT_FALSE(person->IsTurning());
    EXPECT_EQ(person->transform()->position(), (Vector3{0, 0.9f, -4}));
}

} // namespace
} // namespace game::test
