/*
 * Checks how a rope touching a block builds up contact time until CubeSliceManager asks for a cut,
 * and how SlicableStopTarget and SlicableRagdoll accept, refuse and carry out cuts. Slice returns
 * at once whether the request was accepted; the outcome comes frames later through the callback as
 * a SliceResult, so the tests step the stage before they look at the pieces. The rope tests share
 * RopeOnBlock, which moves a block to and from a drawn rope. The ragdoll tests share
 * SlicableCharacter, which keeps the last result and a count of the calls.
 */
#include <gtest/gtest.h>

#include <limits>

#include "../drawing/rope_level.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/rope/mechanisms/cube_slice_manager.h"
#include "game/rope/mechanisms/slicable_ragdoll.h"
#include "game/rope/mechanisms/slicable_stop_target.h"
#include "mechanism_stage.h"

namespace game::test {
namespace {

using engine::Vector3;

// The value is 0xFFFF0200: the sixteen upper bits and bit 9. The filter of 1 expected after an
// accepted cut shares no bit with it.
constexpr int32_t kRopesCatchIt = static_cast<int32_t>(0xFFFF0000u | (1u << 9));
// What LastSliceTime returns for a block that has not been cut. As the most negative finite float
// it lies far more than a second before any game time, so it cannot pass for a recent cut.
constexpr float kNever = std::numeric_limits<float>::lowest();

engine::SceneObject* Find(const std::string& name) { return engine::SceneObject::Find(name); }

// A box block that ropes catch, hanging kinematic where it is put.
SlicableStopTarget* MakeBlock(Vector3 position, velmor::GameEvent* started = nullptr) {
    engine::SceneObject* object = engine::SceneObject::Create("Block");
    object->SetActive(false);
    object->transform()->SetPosition(position);
    object->AddComponent<engine::BoxCollider>()->size = {1.2f, 0.6f, 1.2f};
    // Not set kinematic here: the component does that on activation and lets go when its started
    // event is raised. A block made without that event keeps hanging.
    object->AddComponent<engine::Rigidbody>()->mass = 2.0f;
    object->AddComponent<engine::RopeCollider>()->filter = kRopesCatchIt;
    engine::SceneObject* model = engine::SceneObject::Create("Model");
    model->transform()->SetParent(object->transform(), false);
    model->AddComponent<engine::MeshRenderer>()->mesh = "cube";
    auto* block = object->AddComponent<SlicableStopTarget>();
    block->SimulationStartedEvent = started;
    object->SetActive(true);
    return block;
}

// A rope drawn between pins 3 and 5 sagging onto a block under its middle,
// and the manager watching the solver from the start of the simulation.
struct RopeOnBlock {
    RopeLevel level;
    velmor::GameEvent* started = CharacterStage::Asset<velmor::GameEvent>("SimulationStarted");
    velmor::GameEvent* failed = CharacterStage::Asset<velmor::GameEvent>("LevelFailed");
    SlicableStopTarget* block = nullptr;
    CubeSliceManager* manager = nullptr;
    const Vector3 under{2.5f, 0.3f, 0.0f}; // its top just above the rope

    RopeOnBlock() {
        level.Draw(3, 5);
        // Parked 20 below its place, out of the rope's reach, so no contact is counted before a
        // test calls Lay.
        block = MakeBlock(under + Vector3{0, -20, 0});
        engine::SceneObject* object = engine::SceneObject::Create("Slicer");
        object->SetActive(false);
        manager = object->AddComponent<CubeSliceManager>();
        manager->_tevSolver = level.solver;
        manager->_simulationStartedEvent = started;
        manager->_levelSucceedEvent = level.levelSucceed;
        manager->_levelFailedEvent = failed;
        // Activated with its fields set and before the raise below, since an event raised earlier
        // would not reach the manager.
        object->SetActive(true);
        RopeLevel::Step(1);
        started->Raise();
    }
    void Lay() { block->transform()->SetPosition(under); }
    void Lift() { block->transform()->SetPosition(under + Vector3{0, -20, 0}); }
    // Steps until the rope touches the block; the frames it took.
    int StepUntilTouched() {
        // Compared with the value held on entry and not with zero, so a second touch after a Lift
        // is noticed too.
        const float before = block->LastContactTime;
        for (int i = 1; i <= 60; ++i) {
            RopeLevel::Step(1);
            if (block->LastContactTime != before) return i;
        }
        ADD_FAILURE() << "the rope never touched the block";
        return -1;
    }
};

TEST(CubeSliceManager, CountsRopeContactTimeInSeriesThatAGapLongerThanAQuarterSecondEnds) {
    struct Case {
        const char* name;
        int gapFrames;
        bool newSeries;
    };
    const Case cases[] = {{"lifted for 0.3 s: a new count", 15, true}, {"lifted for 0.2 s: the gap counts", 10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ResetEngineState();
        RopeOnBlock s;
        EXPECT_TRUE(s.manager->IsWatching());
        s.Lay();
        s.StepUntilTouched();
        EXPECT_NEAR(s.block->TotalContactTime, kFrame, 1e-4f); // a series starts at one physics step
        // Nine frames on top of the first touch make 0.2 s, still short of the quarter second, so
        // no cut has been asked for yet.
        RopeLevel::Step(9);
        EXPECT_NEAR(s.block->TotalContactTime, 10 * kFrame, 1e-3f);
        EXPECT_EQ(s.block->LastSliceTime(), kNever);
        s.Lift();
        // The frame of the new touch belongs to the gap, hence the minus one: 14 empty frames and
        // the touch are 0.3 s, 9 and the touch are 0.2 s. In the second case the count reaches 0.2
        // + 0.2 = 0.4 s, which is past the limit.
        RopeLevel::Step(c.gapFrames - 1);
        s.Lay();
        s.StepUntilTouched();
        if (c.newSeries) {
            EXPECT_NEAR(s.block->TotalContactTime, kFrame, 1e-4f);
            EXPECT_EQ(s.block->LastSliceTime(), kNever);
        } else {
            // 0.2 s + the gap went past the quarter second: the cut was asked and the count restarted.
            EXPECT_NE(s.block->LastSliceTime(), kNever);
            EXPECT_EQ(s.block->TotalContactTime, 0.0f);
        }
    }
}

TEST(CubeSliceManager, AsksForACutOnceTheCountPassesAQuarterSecondAndRestartsIt) {
    RopeOnBlock s;
    s.Lay();
    s.StepUntilTouched();
    float now = engine::Time::time();
    int frames = 0;
    while (s.block->LastSliceTime() == kNever && frames < 30) {
        RopeLevel::Step(1);
        ++frames;
        // Refreshed only while no cut has been asked for, so it ends as the time of the last uncut
        // frame, and the slice time checked below must be later.
        if (s.block->LastSliceTime() == kNever) now = engine::Time::time();
    }
    // 0.02 at the first touch, then 0.02 a step: past 0.25 at the thirteenth.
    EXPECT_EQ(frames, 12);
    EXPECT_GT(s.block->LastSliceTime(), now);
    EXPECT_LT(s.block->TotalContactTime, 2 * kFrame);
}

TEST(CubeSliceManager, CountsOnlyBetweenTheStartAndTheOutcome) {
    RopeOnBlock s;
    EXPECT_TRUE(s.manager->IsWatching());
    s.failed->Raise();
    EXPECT_FALSE(s.manager->IsWatching());
    s.Lay();
    // These 0.6 s on the rope are well over the quarter second, yet leave no contact time behind,
    // because the manager stopped watching at the failure.
    RopeLevel::Step(30);
    EXPECT_EQ(s.block->LastContactTime, 0.0f);
    // Its listeners were for one level: a second start does not watch again.
    s.started->Raise();
    EXPECT_FALSE(s.manager->IsWatching());
}

TEST(SlicableStopTarget, RefusesAnAnonymousCutWithinASecondAndTheSameIdAgain) {
    MechanismStage stage;
    // A sphere block: nothing to cut, so it stays for every request.
    engine::SceneObject* object = engine::SceneObject::Create("Ball");
    object->AddComponent<engine::SphereCollider>();
    auto* block = object->AddComponent<SlicableStopTarget>();
    engine::LogCapture log;
    const engine::Plane plane({0, 0, 1}, Vector3::Zero());
    // Id 0 is the anonymous request, judged by the time since the last accepted cut. Other ids are
    // judged by whether they repeat: 7 and 8 both pass within the same second, yet 8 is still
    // refused 1.2 s later.
    EXPECT_TRUE(block->Slice(plane, 0, {}));
    stage.Step(25);
    EXPECT_FALSE(block->Slice(plane, 0, {})) << "0.5 s after an accepted cut";
    EXPECT_TRUE(block->Slice(plane, 7, {}));
    EXPECT_FALSE(block->Slice(plane, 7, {}));
    EXPECT_TRUE(block->Slice(plane, 8, {}));
    stage.Step(60);
    EXPECT_FALSE(block->Slice(plane, 8, {}));
    EXPECT_TRUE(block->Slice(plane, 0, {})) << "more than a second after";
    // A block whose cut is pending refuses any request.
    object->AddComponent<SlicePending>();
    EXPECT_FALSE(block->Slice(plane, 9, {}));
}

TEST(SlicableStopTarget, AnAcceptedCutLetsTheRopesThroughThenCutsTheBlockInTwo) {
    MechanismStage stage;
    auto* started = CharacterStage::Asset<velmor::GameEvent>("SimulationStarted");
    SlicableStopTarget* block = MakeBlock({0, 3, 0}, started); // on z = 0: no spring pull
    engine::Rigidbody* body = MechanismStage::BodyOf(*block);
    EXPECT_TRUE(body->isKinematic);
    started->Raise();
    EXPECT_FALSE(body->isKinematic);
    // Without gravity, and moving along x parallel to the plane, the block keeps the plane 0.1 in
    // front of its centre, and its speed stays at 1 for the halves to take over.
    body->useGravity = false;
    body->SetVelocity({1, 0, 0});
    auto* rope = block->sceneObject()->GetComponent<engine::RopeCollider>();

    SliceResult received;
    int calls = 0;
    ASSERT_TRUE(block->Slice(engine::Plane({0, 0, 1}, Vector3{0, 3, 0.1f}), 0, [&](const SliceResult& r) {
        received = r;
        ++calls;
    }));
    stage.Step(1);
    // The release takes two frames: first the filter changes with the collider still on, then the
    // collider is switched off. The block is cut after that.
    EXPECT_EQ(rope->filter, 1);
    EXPECT_TRUE(rope->enabled());
    stage.Step(1);
    EXPECT_FALSE(rope->enabled());
    for (int i = 0; i < 6 && calls == 0; ++i) stage.Step(1);
    ASSERT_EQ(calls, 1);
    ASSERT_TRUE(received.sliced);
    EXPECT_EQ(Find("Block"), nullptr); // the block gave way to its halves
    engine::SceneObject* back = received.negative.get();
    engine::SceneObject* front = received.positive.get();
    ASSERT_TRUE(back && front);
    // The plane was 0.1 in front of the centre: 0.7 of the depth behind it.
    const float backMass = back->GetComponent<engine::Rigidbody>()->mass;
    // The depth runs from -0.6 to 0.6, so 0.7 of 1.2 lies behind the plane: 2 * 0.7 / 1.2 = 1.167,
    // which leaves 0.833 for the front half. The mass is shared out by volume and its sum is kept.
    EXPECT_NEAR(backMass, 2.0f * 0.7f / 1.2f, 1e-3f);
    EXPECT_NEAR(backMass + front->GetComponent<engine::Rigidbody>()->mass, 2.0f, 1e-4f);
    EXPECT_LT(back->transform()->position().z, 0.1f);
    EXPECT_GT(front->transform()->position().z, 0.1f);
    for (engine::SceneObject* half : {back, front}) {
        EXPECT_FALSE(half->GetComponent<engine::MeshCollider>()->vertices().empty());
        EXPECT_EQ(half->GetComponent<engine::RopeCollider>(), nullptr);
        EXPECT_NEAR(half->GetComponent<engine::Rigidbody>()->velocity().x, 1.0f, 1e-3f);
        EXPECT_NE(half->GetComponentInChildren<engine::MeshRenderer>(), nullptr);
    }
}

TEST(CubeSliceManager, TakesTheHalvesOfACutBlockUnderItsObject) {
    MechanismStage stage;
    auto* manager = engine::SceneObject::Create("Slicer")->AddComponent<CubeSliceManager>();
    SlicableStopTarget* block = MakeBlock({0, 3, 0});
    engine::LogCapture log;
    manager->OnSliced(SliceResult{}); // unsliced: nothing
    EXPECT_FALSE(log.Contains("sliced"));
    block->Slice(engine::Plane({0, 0, 1}, Vector3::Zero()), 0,
                 [manager](const SliceResult& result) { manager->OnSliced(result); });
    // Eight frames is the same bound as in the test above: two for the release and up to six for
    // the cut.
    stage.Step(8);
    EXPECT_TRUE(log.Contains("sliced"));
    ASSERT_NE(Find("Block (negative)"), nullptr);
    EXPECT_EQ(Find("Block (negative)")->transform()->parent(), manager->transform());
    EXPECT_EQ(Find("Block (positive)")->transform()->parent(), manager->transform());
}

struct SlicableCharacter {
    MechanismStage stage;
    engine::SceneObject* character = engine::SceneObject::Create("Character");
    Ragdoll ragdoll;
    SlicableRagdoll* slicable = nullptr;
    SliceResult received;
    int calls = 0;

    explicit SlicableCharacter(int maxSliceCount) {
        character->SetActive(false);
        character->SetLayer(14);
        ragdoll = CharacterStage::MakeRagdoll(character);
        // Left non-kinematic, so that the hips can take the velocity set below.
        ragdoll.controller->SetSetKinematicOnStart(false);
        slicable = character->AddComponent<SlicableRagdoll>();
        slicable->_maxSliceCount = maxSliceCount;
        character->SetActive(true);
        stage.Step(1);
        // Only the hips are set moving, yet the cut is expected to give the chest this velocity as
        // well.
        ragdoll.hips->SetVelocity({0, 0, 2});
    }
    bool Cut(float height, int id = 0) {
        // The normal points up, so the positive piece is the upper one and the negative piece the
        // lower. The callback writes into this fixture, which therefore has to outlive a pending
        // cut.
        return slicable->Slice(engine::Plane({0, 1, 0}, Vector3{0, height, 0}), id, [this](const SliceResult& r) {
            received = r;
            ++calls;
        });
    }
};

TEST(SlicableRagdoll, ItsPiecesFallAsRagdollsWithTheVelocityBeforeTheCutAndCannotBeCutAgain) {
    SlicableCharacter c(1);
    ASSERT_TRUE(c.Cut(0.35f));
    c.stage.Step(1);
    ASSERT_EQ(c.calls, 1);
    ASSERT_TRUE(c.received.sliced);
    engine::SceneObject* lower = c.received.negative.get();
    engine::SceneObject* upper = c.received.positive.get();
    // The lower piece goes on using the character's own object; the upper one is a new object that
    // the chest is moved under.
    EXPECT_EQ(lower, c.character);
    ASSERT_NE(upper, nullptr);
    EXPECT_TRUE(c.ragdoll.chest->transform()->IsChildOf(*upper->transform()));
    EXPECT_EQ(c.ragdoll.chest->sceneObject()->GetComponent<engine::HingeJoint>(), nullptr) << "held across the cut";
    for (engine::Rigidbody* bone : {c.ragdoll.hips, c.ragdoll.chest}) {
        EXPECT_FALSE(bone->isKinematic);
        EXPECT_EQ(bone->sceneObject()->layer(), 14);
        EXPECT_EQ(bone->maxDepenetrationVelocity, 0.1f);
    }
    ExpectNear(c.ragdoll.chest->velocity(), {0, 0, 2}, 0.05f);
    // A cut uses up one of the count and both pieces carry on with what is left, here 1 - 1 = 0.
    for (engine::SceneObject* piece : {lower, upper}) EXPECT_EQ(piece->GetComponent<SlicableRagdoll>()->_maxSliceCount, 0);
    c.stage.Step(51);
    EXPECT_EQ(c.ragdoll.hips->maxDepenetrationVelocity, 1e32f) << "restored after a second";

    // Nothing left to cut: the piece's cut comes back unsliced.
    engine::LogCapture log;
    auto* piece = upper->GetComponent<SlicableRagdoll>();
    // Starts true, so the false expected below has to come from the callback.
    bool sliced = true;
    // True means just that the request was accepted; having no cuts left shows in the result, not
    // in the return value.
    EXPECT_TRUE(piece->Slice(engine::Plane({0, 1, 0}, Vector3{0, 0.6f, 0}), 5,
                             [&](const SliceResult& r) { sliced = r.sliced; }));
    c.stage.Step(1);
    EXPECT_FALSE(sliced);
    EXPECT_TRUE(log.Contains("Sliced false"));
}

TEST(SlicableRagdoll, ACharacterWithNoCutsLeftGetsAnUnslicedResult) {
    SlicableCharacter c(0);
    engine::LogCapture log;
    ASSERT_TRUE(c.Cut(0.35f));
    c.stage.Step(1);
    ASSERT_EQ(c.calls, 1);
    EXPECT_FALSE(c.received.sliced);
    EXPECT_TRUE(log.Contains("Sliced false"));
    EXPECT_EQ(Find("Character (cut)"), nullptr);
}

TEST(SlicableRagdoll, RefusesByTimeAndIdWithALine) {
    SlicableCharacter c(3);
    engine::LogCapture log;
    ASSERT_TRUE(c.Cut(2.0f)); // above the whole body: accepted, then unsliced
    EXPECT_FALSE(c.Cut(2.0f)) << "pending";
    c.stage.Step(2);
    EXPECT_FALSE(c.Cut(2.0f));
    // In order: the refusal while the cut was pending, the accepted cut that missed the body, and
    // the refusal by time, 0.04 s after it was accepted.
    EXPECT_EQ(log.Texts(engine::LogLevel::Info),
              (std::vector<std::string>{"Returned from slice", "Sliced false", "Returned from slice"}));
    // A new id passes although the second has not run out; the time rule holds for id 0.
    EXPECT_TRUE(c.Cut(2.0f, 4));
    c.stage.Step(1);
    EXPECT_FALSE(c.Cut(2.0f, 4));
}

} // namespace
} // namespace game::test
