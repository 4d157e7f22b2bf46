// Frame-hit sweeps: sampling, uniqueness, slots and the cone's boundary,
// on the physics layer's overlap queries.

#include <gtest/gtest.h>

#include "detection_scene.h"
#include "framework/detection/ownership/collider_owner_pointer.h"
#include "framework/detection/sweeps/detection_runner.h"
#include "framework/detection/sweeps/frame_detection_factory.h"

namespace kestrun::test {
namespace {

using Lines = std::vector<std::string>;

// Collects collider names from a sweep's two events. The handlers capture this object's address,
// so a log must stay where it is while its sweep reports. Assigning an empty log to it clears the
// lines and keeps the subscriptions working.
struct HitLog {
    Lines main, unique;
    void Attach(IFrameHitDetection& sweep) {
        sweep.SubscribeOnMainHit([this](const DetectionEventArg& e) { main.push_back(e.Collider->name()); });
        sweep.SubscribeOnUniqueMainHit([this](const DetectionEventArg& e) { unique.push_back(e.Collider->name()); });
    }
};

void Configure(BaseFrameHitDetection& sweep, float perDistance) {
    sweep.PerDetectionDistance.SetDefaultValue(perDistance);
    engine::LayerMask all;
    // Sets all 32 layer bits, so no collider is left out because of its layer.
    all.value = ~0u;
    sweep.LayerMask.SetDefaultValue(all);
}

SphereFrameHitDetection MakeSphereSweep(float radius = 0.5f, float perDistance = 0.5f) {
    SphereFrameHitDetection sweep;
    Configure(sweep, perDistance);
    sweep.Radius.SetDefaultValue(radius);
    // Initialize comes after the default values are set. Callers subscribe and start a runner on
    // the returned object, not on this local one, because the runner holds the sweep's address
    // between calls.
    sweep.Initialize();
    return sweep;
}

// Moves the point along x in steps, one update each.
void Swing(DetectionRunner& runner, IFrameHitDetection& sweep, std::initializer_list<float> xs) {
    bool first = true;
    for (float x : xs) {
        // The first x serves both as the start point and as the first update, so {0, 1} means a
        // start at 0 and updates at 0 and 1. The run is left open: a test that swings again calls
        // TryStop in between.
        if (first) runner.TryStart(&sweep, {x, 0, 0});
        first = false;
        runner.TryUpdate({x, 0, 0}, engine::Quaternion::Identity());
    }
}

TEST(FrameHitSweep, AStillPointRecordsOneSample) {
    // Zero spacing is the edge case: the point has moved exactly the required distance, 0, on each
    // later update, and still no second sample may be added.
    for (float perDistance : {0.0f, 1.0f}) {
        SphereFrameHitDetection sweep = MakeSphereSweep(0.5f, perDistance);
        DetectionRunner runner;
        Swing(runner, sweep, {0, 0, 0, 0});
        EXPECT_EQ(sweep.DetectionTransforms().size(), 1u) << perDistance;
    }
}

TEST(FrameHitSweep, UniquenessTable) {
    // A collider struck by samples 1 and 2 of a run, over two passes.
    struct Row {
        bool uniqueAll;
        size_t mainHits, uniqueHits;
    };
    // Without uniqueness over all colliders, pass one checks one sample and pass two checks both,
    // so the main event fires 1 + 2 = 3 times. With it, the first hit silences the rest. The
    // unique event fires once either way.
    const Row rows[] = {{true, 1, 1}, {false, 3, 1}};
    for (const Row& row : rows) {
        // Each row needs an empty scene, or the Dummy of the row before would be struck as well
        // and raise the counts.
        engine::ResetEngineState();
        MakeSphere("Dummy", {0.5f, 0, 0}, 0.3f);
        SphereFrameHitDetection sweep = MakeSphereSweep(0.5f, 0.5f);
        sweep.MustBeUniqueCollidersAll = row.uniqueAll;
        HitLog log;
        log.Attach(sweep);
        DetectionRunner runner;
        Swing(runner, sweep, {0, 1});  // samples at 0 and 1 both reach the dummy
        EXPECT_EQ(log.main.size(), row.mainHits) << "unique all " << row.uniqueAll;
        EXPECT_EQ(log.unique.size(), row.uniqueHits) << "unique all " << row.uniqueAll;
    }
}

TEST(FrameHitSweep, TwoCollidersOfOneOwnerAreOneUniqueReport) {
    TestMain* enemy = MakeMain("Enemy");
    for (const char* name : {"Arm", "Leg"}) {
        auto* part = MakeSphere(name, {0.3f, 0, 0}, 0.2f);
        part->sceneObject()->AddComponent<ColliderOwnerPointer>()->SetInitialOwner(enemy);
    }
    SphereFrameHitDetection sweep = MakeSphereSweep();
    HitLog log;
    log.Attach(sweep);
    DetectionRunner runner;
    Swing(runner, sweep, {0});
    EXPECT_EQ(log.main, (Lines{"Arm", "Leg"}));
    EXPECT_EQ(log.unique, (Lines{"Arm"}));
    // Both colliders get a hit record although the unique event fired once; uniqueness by owner
    // limits the report, not the records.
    ASSERT_EQ(sweep.UniqueHits().size(), 2u);
    // The lookup goes in two steps: the owner's transform leads to a collider in UniqueRoots, and
    // that collider leads to its record in UniqueHits. Find returns a pointer that is null for a
    // missing key, hence the check before it is dereferenced.
    EXPECT_EQ(sweep.UniqueHits().Find(sweep.UniqueRoots().Find(enemy->transform()) != nullptr
                                          ? *sweep.UniqueRoots().Find(enemy->transform())
                                          : nullptr)
                  ->ColliderOwner,
              static_cast<IMainBehaviour*>(enemy));
}

TEST(FrameHitSweep, OwnerlessCollidersOfOneObjectShareTheirTransform) {
    auto* rock = MakeSphere("Rock", {0.3f, 0, 0}, 0.2f);
    auto* second = rock->sceneObject()->AddComponent<engine::BoxCollider>();
    second->size = {0.2f, 0.2f, 0.2f};
    SphereFrameHitDetection sweep = MakeSphereSweep();
    HitLog log;
    log.Attach(sweep);
    DetectionRunner runner;
    Swing(runner, sweep, {0});
    EXPECT_EQ(log.main.size(), 2u);
    EXPECT_EQ(log.unique.size(), 1u);
    // With no owner to group by, the collider's own transform becomes the root. Two colliders on
    // one object therefore give two main hits but one unique report.
    EXPECT_TRUE(sweep.UniqueRoots().Contains(rock->transform()));
}

TEST(FrameHitSweep, OwnerChecksWithoutAResolvedOwnerRejectOwnerlessColliders) {
    TestMain* enemy = MakeMain("Enemy");
    MakeSphere("Rock", {0.3f, 0, 0}, 0.2f);
    auto* arm = MakeSphere("Arm", {-0.3f, 0, 0}, 0.2f);
    arm->sceneObject()->AddComponent<ColliderOwnerPointer>()->SetInitialOwner(enemy);
    SphereFrameHitDetection sweep = MakeSphereSweep();
    // Both spheres are 0.3 from the sample and well within reach, so the owner check alone
    // decides: Rock has no owner and is dropped, Arm resolves to Enemy and passes.
    sweep.DoOwnerChecks = true;
    HitLog log;
    log.Attach(sweep);
    DetectionRunner runner;
    Swing(runner, sweep, {0});
    EXPECT_EQ(log.main, (Lines{"Arm"}));
}

TEST(FrameHitSweep, The21stSampleSharesSlotZero) {
    BoxFrameHitDetection sweep;
    Configure(sweep, 0.5f);
    sweep.HalfExtents.SetDefaultValue({0.4f, 0.4f, 0.4f});
    sweep.MustBeUniqueCollidersAll = false;
    sweep.Initialize();
    auto* first = MakeSphere("AtFirst", {0, 0, 0}, 0.1f);
    auto* last = MakeSphere("AtLast", {20, 0, 0}, 0.1f);
    DetectionRunner runner;
    runner.TryStart(&sweep, {0, 0, 0});
    // Counting from 0 to 20 makes 21 updates, and the start adds no sample of its own. With 20
    // slots, sample i uses slot i % 20, so sample 20, at x = 20, lands in slot 0 where the sample
    // at x = 0 had put AtFirst.
    for (int i = 0; i <= 20; ++i) runner.TryUpdate({static_cast<float>(i), 0, 0}, engine::Quaternion::Identity());
    ASSERT_EQ(sweep.DetectionTransforms().size(), 21u);
    ASSERT_EQ(sweep.PerDetectorHits().size(), 20u);
    EXPECT_FALSE(sweep.PerDetectorHits()[0].Contains(first)) << "the 21st sample emptied slot 0";
    EXPECT_TRUE(sweep.PerDetectorHits()[0].Contains(last));
}

TEST(FrameHitSweep, ConeBoundaryIsExclusive) {
    struct Row {
        engine::Vector3 at;
        bool inside;
    };
    // Cone at the origin along +Z, radius 2, 45 degrees from the axis.
    const Row rows[] = {
        {{0, 0, 2}, false},        // exactly at the radius
        {{0, 0, 1.9f}, true},
        {{1, 0, 1}, false},        // exactly 45 degrees off the axis
        {{0.9f, 0, 1}, true},
        {{0, 1, 1}, false},
        {{0, 0, -1}, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ConeFrameHitDetection::IsPointInsideCone(row.at, {}, {0, 0, 1}, 45.0f, 2.0f), row.inside)
            << row.at.x << " " << row.at.y << " " << row.at.z;

    ConeFrameHitDetection cone;
    Configure(cone, 0.5f);
    cone.Radius.SetDefaultValue(2.0f);
    cone.Angle.SetDefaultValue(45.0f);
    cone.Initialize();
    MakeSphere("Ahead", {0, 0, 1.5f}, 0.1f);
    // Part of this sphere reaches into the cone, yet it is not reported: overlapping the cone's
    // volume is not enough when the tested point lies on the boundary.
    MakeSphere("OnEdge", {1, 0, 1}, 0.1f);
    MakeSphere("Behind", {0, 0, -1}, 0.1f);
    HitLog log;
    log.Attach(cone);
    DetectionRunner runner;
    Swing(runner, cone, {0});
    EXPECT_EQ(log.main, (Lines{"Ahead"}));
}

TEST(FrameHitSweep, ARestartReportsAnOwnerAgainAndEveryCheckIsUniqueEveryPass) {
    MakeSphere("Dummy", {0.3f, 0, 0}, 0.2f);
    SphereFrameHitDetection sweep = MakeSphereSweep();
    HitLog log;
    log.Attach(sweep);
    DetectionRunner runner;
    // The second pass at the same place adds no unique report, so this run contributes one "Dummy"
    // and the restart below contributes the other.
    Swing(runner, sweep, {0, 0});
    runner.TryStop();
    EXPECT_TRUE(sweep.DetectionTransforms().empty());
    EXPECT_EQ(sweep.UniqueHits().size(), 1u) << "records stay until the next start";
    Swing(runner, sweep, {0});
    EXPECT_EQ(log.unique, (Lines{"Dummy", "Dummy"}));

    runner.TryStop();
    log = {};
    // With this flag a repeat within one run counts as unique again, so three passes over one
    // collider give three reports.
    sweep.EveryCheckIsUnique = true;
    Swing(runner, sweep, {0, 0, 0});
    EXPECT_EQ(log.unique, (Lines{"Dummy", "Dummy", "Dummy"}));
}

TEST(FrameHitSweep, HitPointAndDirection) {
    MakeSphere("Dummy", {1, 0, 0}, 0.5f);
    SphereFrameHitDetection sweep = MakeSphereSweep(0.6f, 0.05f);
    std::vector<DetectionEventArg> hits;
    // The event argument is copied out, so its fields can be checked after the callback has
    // returned.
    sweep.SubscribeOnMainHit([&](const DetectionEventArg& e) { hits.push_back(e); });
    DetectionRunner runner;
    runner.TryStart(&sweep, {0, 0, 0});
    runner.TryUpdate({0.1f, 0, 0}, engine::Quaternion::Identity());
    ASSERT_EQ(hits.size(), 1u);
    // The sphere spans x from 0.5 to 1.5 and the sample is at 0.1, so its nearest point is 0.5.
    // The sweep reaches 0.1 + 0.6 = 0.7, which is enough to touch it.
    EXPECT_NEAR(hits[0].HitFrameInfo.HitPoint.x, 0.5f, 1e-3f) << "the collider's point nearest the sample";
    // The run also starts at the origin, so measuring from the start point would give the same
    // direction here.
    EXPECT_NEAR(hits[0].HitFrameInfo.FrameDirection.x, 1.0f, 1e-5f) << "from the world origin on the first pass";
    EXPECT_EQ(hits[0].ColliderOwner, nullptr);
}

TEST(FrameHitSweep, FactoriesGiveEachUserItsOwnInstance) {
    auto* factory = engine::DataAsset::Create<SphereFrameHitDetectionFactory>();
    Configure(factory->frameHitDetection(), 0.25f);
    factory->frameHitDetection().Radius.SetDefaultValue(0.7f);
    factory->frameHitDetection().MaxDetectorHits = 5;
    factory->frameHitDetection().RequiredTag = "Enemy";
    auto a = factory->Create();
    auto b = factory->Create();
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    // Create hands out the general sweep type, so the cast is needed to reach Radius. The floats
    // can be compared exactly because they are carried over from the factory's template, not
    // computed.
    auto* sphere = dynamic_cast<SphereFrameHitDetection*>(a.get());
    ASSERT_NE(sphere, nullptr);
    EXPECT_EQ(sphere->Radius.Value(), 0.7f);
    EXPECT_EQ(sphere->MaxDetectorHits, 5);
    EXPECT_EQ(sphere->RequiredTag, "Enemy");
    EXPECT_EQ(sphere->PerDetectionDistance.Value(), 0.25f);
}

} // namespace
} // namespace kestrun::test

#include "framework/actors/core/mains/actor.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "framework/detection/sweeps/frame_detection_worker.h"
#include "framework/foundation/services/static_updater.h"
#include "framework/variables/core/custom_variable.h"

namespace kestrun::test {
namespace {

TEST(FrameDetectionWorkerTest, OnePassAtEnterThenEveryFrameUntilExit) {
    auto* actor = engine::SceneObject::Create("Swordsman")->AddComponent<StrippedActor>();
    auto* board = actor->sceneObject()->AddComponent<VariableBlackboard>();
    board->InitializeStandard();
    actor->SetBlackboard(board);
    engine::Transform* tip = engine::SceneObject::Create("Tip")->transform();
    auto* tipKey = engine::DataAsset::Create<TransformCVK>();
    tipKey->SetOwnID("tip");
    auto tipVariable = std::make_shared<CustomVariable<engine::Ref<engine::Transform>>>();
    tipVariable->SetValue(tip);
    board->ReplaceOrCreateAdd(*tipKey, tipVariable);

    auto* factory = engine::DataAsset::Create<SphereFrameHitDetectionFactory>();
    Configure(factory->frameHitDetection(), 0.1f);
    factory->frameHitDetection().Radius.SetDefaultValue(0.5f);
    MakeSphere("Near", {0.3f, 0, 0}, 0.1f);
    MakeSphere("Far", {3, 0, 0}, 0.1f);

    FrameDetectionWorker worker;
    // The worker finds its point through the key: key to board variable, variable to transform.
    // Moving the tip is therefore enough to move the sweep, with nothing to rebind.
    worker.DetectionPoint().Key = tipKey;
    worker.SetFactory(factory);
    worker.OnFirstEnable();
    Lines hits;
    // The handler has to be in place before EnterIfNot, because entering runs a pass at once and a
    // later subscriber would miss "Near".
    worker.onHit.Subscribe([&](const DetectionEventArg& e) { hits.push_back(e.Collider->name()); });
    worker.EnterIfNot(StaticUpdater::Instance(), board, actor);
    EXPECT_EQ(hits, (Lines{"Near"})) << "one pass inside the enter";
    tip->SetPosition({3, 0, 0});
    // Nothing is called on the worker here; the engine step alone brings its next pass. That pass
    // adds Far, 3 away from the first sample, and does not repeat Near.
    engine::Application::Step(0.02f);
    EXPECT_EQ(hits, (Lines{"Near", "Far"}));
    // The worker is a local object that receives frame updates, so it is exited while it is still
    // alive.
    worker.ExitIfNot();
    tip->SetPosition({0, 0, 0});
    engine::Application::Step(0.02f);
    EXPECT_EQ(hits.size(), 2u) << "no passes after the exit";
}

} // namespace
} // namespace kestrun::test
