// The fit target: the score table, the label, the strict acceptance, the
// good-fit time summed over interruptions, and the nails one after another,
// on real bodies and joints; then a real car stopped on its marker by a
// drawn rope.

#include <gtest/gtest.h>

#include <vector>

#include "../hazards/hazard_level.h"
#include "engine/core/scene/transform.h"
#include "engine/physics/joint.h"
#include "engine/physics/sphere_collider.h"
#include "game/rope/special/stop_target_position.h"
#include "special_stage.h"

namespace game::test {
namespace {

using engine::Vector3;

// Angle and distance are worth 50 points each. Each part loses in proportion to how far the value
// is past its threshold, measured against the value at the start: (25 - 5) / 40 is half, so 25 +
// 50 = 75, and (1.25 - 0.25) / 10 is a tenth, so 50 + 45 = 95. With a start value of zero there is
// nothing to divide by, and the part is either full or none.
TEST(StopTargetPosition, TheScoreTable) {
    struct Case {
        // Not the order of FitScore's parameters, which puts each threshold after its start value.
        // The call below passes 5 degrees and 0.25 units there.
        float angle, startAngle, distance, startDistance, score;
    };
    const std::vector<Case> cases = {
        {5.0f, 40.0f, 0.25f, 10.0f, 100.0f},  // inside both thresholds
        {25.0f, 40.0f, 0.25f, 10.0f, 75.0f},  // 20 past the angle threshold = half of A0
        {45.0f, 40.0f, 0.25f, 10.0f, 50.0f},  // a whole A0 past it: no angle score
        {0.0f, 40.0f, 1.25f, 10.0f, 95.0f},   // 1 past the distance threshold of 10
        {0.0f, 40.0f, 20.0f, 10.0f, 50.0f},   // beyond: clamped at none
        {6.0f, 0.0f, 0.0f, 0.0f, 50.0f},      // started inside: outside now scores none, no division
        {4.0f, 0.0f, 0.1f, 0.0f, 100.0f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StopTargetPosition::FitScore(c.angle, c.startAngle, 5.0f, c.distance, c.startDistance, 0.25f), c.score)
            << c.angle << " deg, " << c.distance;
}

// A kinematic hazard moved by hand, the marker at the origin, and three
// nails: pins jointed to the hazard, each with an ear.
struct FitStage : SpecialStage {
    velmor::GameEvent* gameModeStarted = Event("GameModeStarted");
    velmor::GameEvent* simulationStarted = Event("SimulationStarted");
    velmor::GameEvent* targetFit = Event("TargetFit");
    velmor::GameEvent* nailed = Event("Nailed");
    engine::Rigidbody* hazardBody = nullptr;
    StopTargetPosition* fit = nullptr;
    engine::TextLabel3D* label = nullptr;
    engine::ParticleSystem* particles = nullptr;
    // Only the three real nails. The two decoys made in the constructor are left out, so tests can
    // compare this list directly with what was collected.
    std::vector<engine::SceneObject*> pins;

    explicit FitStage(Vector3 hazardAt) {
        engine::SceneObject* hazard = engine::SceneObject::Create("Hazard");
        // Hazard and marker both stay inactive until their fields are assigned, so neither wakes
        // with an event or a target missing.
        hazard->SetActive(false);
        hazard->transform()->SetPosition(hazardAt);
        hazard->AddComponent<engine::BoxCollider>()->size = {1, 1, 1};
        hazardBody = hazard->AddComponent<engine::Rigidbody>();
        hazardBody->isKinematic = true;
        auto* car = hazard->AddComponent<CarStopTarget>();
        // Events of its own, never raised: the hazard stays where the test puts it.
        car->StopTargets = engine::DataAsset::Create<velmor::SceneObjectListData>();
        car->SimulationStartedEvent = Event("CarStart");
        car->LevelSuccedEvent = Event("CarSucceed");
        car->HitEvent = Event("CarHit");
        car->ResetEvent = Event("CarReset");
        hazard->SetActive(true);

        engine::SceneObject* attachPoints = engine::SceneObject::Create("Pins");
        attachPoints->SetTag("AttachPoints");
        // Pins at x = -1, 0 and 1. Their order here is the order in which the nails are expected.
        for (int i = 0; i < 3; ++i) pins.push_back(AddPin(attachPoints, {-1.0f + static_cast<float>(i), 1.0f, 0}, hazardBody));
        // Not nails: jointed to another body, or without an animator.
        auto* other = engine::SceneObject::Create("Other")->AddComponent<engine::Rigidbody>();
        other->isKinematic = true;
        AddPin(attachPoints, {3, 1, 0}, other);
        // Removed at once and not at the end of the frame, so that this pin surely has no animator
        // when the nails are collected.
        engine::Object::DestroyImmediate(AddPin(attachPoints, {4, 1, 0}, hazardBody)->GetComponent<engine::Animator>());

        engine::SceneObject* marker = engine::SceneObject::Create("Marker");
        marker->SetActive(false);
        fit = marker->AddComponent<StopTargetPosition>();
        fit->_gameModeStarted = gameModeStarted;
        fit->_simulationStarted = simulationStarted;
        fit->_stopTarget = car;
        fit->_targetFit = targetFit;
        fit->_nailedEvent = nailed;
        fit->_delayBetweenNails = 0.5f;
        label = engine::SceneObject::Create("Label")->AddComponent<engine::TextLabel3D>();
        fit->_percentageText = label;
        particles = marker->AddComponent<engine::ParticleSystem>();
        fit->_targetFitParticle = particles;
        marker->SetActive(true);
        Frames(1);
    }

    // Makes a pin held by the given body, with a "Play" trigger on its animator. The ear has to
    // stay the first child, since the nail test finds it by that index.
    static engine::SceneObject* AddPin(engine::SceneObject* parent, Vector3 at, engine::Rigidbody* holder) {
        engine::SceneObject* pin = engine::SceneObject::Create("Pin");
        pin->transform()->SetParent(parent->transform(), false);
        pin->transform()->SetPosition(at);
        pin->AddComponent<engine::SphereCollider>()->radius = 0.1f;
        auto* body = pin->AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        AnimatorWith(pin, "Play", engine::AnimatorParameterType::Trigger);
        pin->AddComponent<engine::FixedJoint>()->SetConnectedBody(holder);
        engine::SceneObject* ear = engine::SceneObject::Create("Ear");
        ear->transform()->SetParent(pin->transform(), false);
        return pin;
    }
    // The game mode comes first because it collects the nails. The simulation start may accept the
    // fit at once, and by then the list must be filled.
    void Start() {
        gameModeStarted->Raise();
        simulationStarted->Raise();
    }
};

TEST(StopTargetPosition, OnlyPinsJointedToTheHazardWithAnAnimatorAreNails) {
    FitStage stage({0, 0, 0});
    stage.gameModeStarted->Raise();
    // The second raise would double the list to six if collecting did not happen only once.
    stage.gameModeStarted->Raise();
    ASSERT_EQ(stage.fit->animators().size(), 3u) << "collected once, however often the game mode starts";
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(stage.fit->animators()[i]->sceneObject(), stage.pins[i]);
        EXPECT_EQ(stage.fit->ears()[i]->name(), "Ear");
    }
}

TEST(StopTargetPosition, NailsFollowHalfASecondApartEachHeldAndItsEarHiddenThenTheFit) {
    FitStage stage({0, 0, 0});
    std::vector<float> nails, fits;
    stage.nailed->AddInstantListener([&nails](engine::Boxed) { nails.push_back(engine::Time::time()); });
    stage.targetFit->AddInstantListener([&fits](engine::Boxed) { fits.push_back(engine::Time::time()); });
    // -1 marks an ear that has not been seen hidden. The loop below stores only the first frame in
    // which it is inactive.
    std::vector<float> earHidden(3, -1.0f);
    stage.Start();
    EXPECT_EQ(stage.label->text, "%100");
    EXPECT_TRUE(stage.fit->accepted()) << "no good-fit time asked: at once";
    EXPECT_FLOAT_EQ(stage.hazardBody->drag, 3.0f);
    // The last ear goes about 1.5 s after the first nail: two gaps of half a second and then its
    // own delay. The frames have to cover that and the fit after it.
    for (int frame = 0; frame < 120; ++frame) {
        SpecialStage::Frames(1);
        for (size_t i = 0; i < 3; ++i)
            if (earHidden[i] < 0 && !stage.pins[i]->transform()->GetChild(0)->sceneObject()->activeSelf())
                earHidden[i] = engine::Time::time();
    }
    // These must stop the test when they fail, because the lines below index both lists.
    ASSERT_EQ(nails.size(), 3u);
    ASSERT_EQ(fits.size(), 1u);
    for (size_t i = 0; i < 3; ++i) {
        // Waits end on frame boundaries, so a gap may be off by up to one step.
        if (i > 0) EXPECT_NEAR(nails[i] - nails[i - 1], 0.5f, kStep + 1e-4f);
        EXPECT_NEAR(earHidden[i] - nails[i], 0.5f, kStep + 1e-4f) << "nail " << i;
        auto* pin = stage.pins[i]->GetComponent<engine::Rigidbody>();
        EXPECT_FLOAT_EQ(pin->drag, 5.0f) << "held";
        EXPECT_EQ(pin->velocity(), Vector3::Zero());
    }
    // The fit waits for the last ear to be hidden, not merely for the last nail to be struck.
    EXPECT_GE(fits[0], earHidden[2]);
    EXPECT_EQ(stage.particles->calls().size(), 1u) << "the fit particles play once";
}

TEST(StopTargetPosition, NinetyFiveNeverAcceptsAndTheGoodFitTimeAddsUpOverInterruptions) {
    FitStage stage({0, 0, 10});
    // Must be more than four steps, or the fit would be accepted before the interruption has been
    // checked. It is set before the start, because with no time asked a good fit is accepted
    // immediately.
    stage.fit->_minSpannedTimeToAccept = 0.1f;
    stage.Start();
    EXPECT_EQ(stage.label->text, "%51") << "at the start: 50 for the angle, 50 x (1 - 9.75 / 10) for the distance";
    engine::Transform* hazard = stage.hazardBody->transform();
    // The start distance stays 10 after the move, so this scores 50 for the angle and 50 x (1 - 1
    // / 10) = 45 for the distance.
    hazard->SetPosition({0, 0, 1.25f});
    SpecialStage::Frames(30);
    EXPECT_EQ(stage.label->text, "%95");
    EXPECT_FALSE(stage.fit->accepted());
    EXPECT_FLOAT_EQ(stage.fit->_spannedTime, 0.0f) << "95 is not above 95";

    hazard->SetPosition({0, 0, 0});
    SpecialStage::Frames(2);
    // Scores 50 + 50 x (1 - 4.75 / 10), about 76, so these ten frames must add nothing to the sum.
    hazard->SetPosition({0, 0, 5});
    SpecialStage::Frames(10);
    const float kept = stage.fit->_spannedTime;
    EXPECT_NEAR(kept, 2 * kStep, 1e-5f) << "summed only over fitting frames";
    hazard->SetPosition({0, 0, 0});
    SpecialStage::Frames(2);
    EXPECT_NEAR(stage.fit->_spannedTime, 4 * kStep, 1e-5f) << "never reset by the loss in between";
    EXPECT_FALSE(stage.fit->accepted());
    // With the four frames before, up to nine steps are summed, enough to pass the 0.1 s asked
    // for.
    SpecialStage::Frames(5);
    EXPECT_TRUE(stage.fit->accepted());
}

TEST(StopTargetPosition, AFitWithoutNailsRaisesTheFitOneFrameAfterAcceptance) {
    FitStage stage({0, 0, 0});
    // Done before the game mode starts, when the joints are examined, so no pin counts as a nail
    // and the list stays empty.
    for (engine::SceneObject* pin : stage.pins) pin->GetComponent<engine::FixedJoint>()->SetConnectedBody(nullptr);
    int fits = 0;
    stage.targetFit->AddInstantListener([&fits](engine::Boxed) { ++fits; });
    stage.Start();
    EXPECT_TRUE(stage.fit->animators().empty());
    // Acceptance comes with the start, but the event does not: listeners hear of it only after the
    // next frame, even with no nails to wait for.
    EXPECT_EQ(fits, 0);
    SpecialStage::Frames(1);
    EXPECT_EQ(fits, 1);
}

TEST(StopTargetPosition, ALevelWithoutAttachPointsIsLoggedAndNailsNothing) {
    FitStage stage({0, 0, 0});
    // Found by its name and stripped of its tag, since the tag is what the collecting looks for.
    // The pins are still there, so an empty list shows that they are reached only through it.
    engine::SceneObject::Find("Pins")->SetTag("Untagged");
    engine::LogCapture log;
    stage.gameModeStarted->Raise();
    EXPECT_TRUE(stage.fit->animators().empty());
    EXPECT_TRUE(log.ContainsSubstring("a fit level needs the object tagged \"AttachPoints\""));
}

// The real road: a car driving at a rope across its road is caught, and
// the marker where it stops accepts it.
TEST(StopTargetPosition, ACarCaughtByARopeOnItsMarkerFits) {
    HazardLevel level;
    level.configuration->StrechingScale = 1.0f;
    level.configuration->TearResistance = 2000.0f;
    level.Draw(3, 5);
    // Lets the drawn rope move and settle before the car is started.
    RopeLevel::Step(50);
    engine::SceneObject* marker = engine::SceneObject::Create("Marker");
    marker->SetActive(false);
    marker->transform()->SetPosition({2.5f, 0.3f, -0.5f});
    auto* fit = marker->AddComponent<StopTargetPosition>();
    fit->_simulationStarted = level.simulationStarted;
    fit->_stopTarget = level.carTarget;
    // Wider than in the other tests, because the place and angle at which a rope stops a car come
    // from the physics and not from the test's hand.
    fit->_positionThreshold = 1.0f;
    fit->_velocityThreshold = 0.5f;
    fit->_angleThreshold = 10.0f;
    auto* fitEvent = engine::DataAsset::Create<velmor::GameEvent>();
    // No label, particles, nail event or game mode event is set here, so the fit has to be
    // accepted and raised with only the start event, the target and this one.
    fit->_targetFit = fitEvent;
    int fits = 0;
    fitEvent->AddInstantListener([&fits](engine::Boxed) { ++fits; });
    marker->SetActive(true);
    level.Prepare();
    level.Start();
    RopeLevel::Step(150);
    EXPECT_TRUE(fit->accepted()) << "car at z = " << level.carBody->position().z;
    // Counted over the whole run: a car that goes on resting on its marker must not raise the fit
    // again.
    EXPECT_EQ(fits, 1);
    EXPECT_FALSE(level.protectedTarget->DidHit());
}

} // namespace
} // namespace game::test
