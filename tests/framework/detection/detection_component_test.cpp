// Query detection: the base's bookkeeping and cadence through the overlap
// sphere on the physics layer's queries, and the continuous filters.

#include <gtest/gtest.h>

#include "detection_scene.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/time.h"
#include "framework/detection/ownership/collider_owner_pointer.h"
#include "framework/detection/queries/detection_filters.h"
#include "framework/detection/queries/overlap_sphere_detection.h"

namespace kestrun::test {
namespace {

using Lines = std::vector<std::string>;

// A destroyed collider leaves the args with a null pointer, so its events read "gone" instead of
// crashing the subscriber.
std::string Name(const DetectionArgs& e) {
    const engine::Collider* c = e.OtherCollider.get();
    return c != nullptr ? c->name() : "gone";
}

// Counts its calls and passes what its switch says.
class SwitchFilter final : public ContinuousDetectionFilter {
public:
    // Rises once per collider asked about, not once per pass. With a single collider in range the
    // two are equal, which the cadence test relies on.
    int calls = 0;
    // Compared with the collider's name at each call, so a test can change it between frames and
    // flip the answer for a collider that is already recorded.
    std::string refused;
    bool Filter(DetectionComponent*, const DetectionArgs& args) override {
        ++calls;
        return Name(args) != refused;
    }
};

// Holds one detector and a log that all four of its events write to. The detector is not begun
// here, so a test can still change its mode, filters and wait before the first pass.
class SphereTest : public testing::Test {
protected:
    void SetUp() override {
        sphere = engine::SceneObject::Create("Eye")->AddComponent<OverlapSphereDetection>();
        // Radius 2 and a buffer of 500 hits. A sphere of radius 0.2 at x = 1 ends at 1.2 and is
        // inside; moved to x = 10 it is far outside.
        sphere->Configure(engine::Physics::kAllLayers, 2.0f, 500);
        // Sharing one log keeps the order between different events, so the tests can check that a
        // single event comes before its master event.
        sphere->onSingleEnter.Subscribe([this](const DetectionArgs& e) { log.push_back("singleEnter " + Name(e)); });
        sphere->onSingleExit.Subscribe([this](const DetectionArgs& e) { log.push_back("singleExit " + Name(e)); });
        sphere->onMasterEnter.Subscribe([this](const DetectionArgs& e) { log.push_back("masterEnter " + Name(e)); });
        sphere->onMasterExit.Subscribe([this](const DetectionArgs& e) { log.push_back("masterExit " + Name(e)); });
    }
    // The default step of 0.125 is exact in binary floating point, so four frames add up to
    // exactly 0.5 with no rounding drift.
    static void Frame(int frames = 1, float dt = 0.125f) {
        for (int i = 0; i < frames; ++i) engine::Application::Step(dt);
    }
    // An owner object and n child colliders that point at it, at x.
    engine::SceneObject* MakeOwner(const std::string& name, int colliders, float x = 0) {
        engine::SceneObject* owner = engine::SceneObject::Create(name);
        for (int i = 1; i <= colliders; ++i) {
            // Parts are numbered from 1, so MakeOwner("O", 2) gives O1 and O2. Child index 0 is
            // therefore O1, which is how the tests pick the part to move.
            auto* part = MakeSphere(name + std::to_string(i), {x, 0, 0}, 0.2f);
            part->transform()->SetParent(owner->transform());
            auto* pointer = part->sceneObject()->AddComponent<ColliderOwnerPointer>();
            // The pointer names the parent object as owner, so in multiple mode the parts are
            // grouped under it and not under their own objects.
            pointer->SetUseSceneObject(true);
            pointer->SetInitialOwner(owner);
        }
        return owner;
    }
    // Also sets y and z to 0. Called on a part, it moves that part alone and leaves its siblings
    // inside.
    static void MoveTo(engine::SceneObject* object, float x) { object->transform()->SetPosition({x, 0, 0}); }
    // Empties the log as it returns it, so each expectation covers just the events since the
    // previous Take.
    Lines Take() { return std::exchange(log, {}); }

    OverlapSphereDetection* sphere = nullptr;
    Lines log;
};

TEST_F(SphereTest, SingleModeEntersExitsAndIgnoredObjectsLeaveAtTheNextPass) {
    auto* a = MakeSphere("A", {1, 0, 0}, 0.2f);
    auto* b = MakeSphere("B", {-1, 0, 0}, 0.2f);
    sphere->BeginIfNot();
    Frame();
    // In single mode an object is its own entry, so each single event is followed directly by its
    // master event.
    EXPECT_EQ(Take(), (Lines{"singleEnter A", "masterEnter A", "singleEnter B", "masterEnter B"}));
    Frame();
    EXPECT_TRUE(Take().empty()) << "a recorded object that still passes raises nothing";

    // A has not moved and still overlaps; being ignored is enough to make the next pass drop it
    // with both exit events.
    sphere->IgnoredSceneObjects.Insert(a->sceneObject());
    Frame();
    EXPECT_EQ(Take(), (Lines{"singleExit A", "masterExit A"}));
    MoveTo(b->sceneObject(), 10);
    Frame();
    EXPECT_EQ(Take(), (Lines{"singleExit B", "masterExit B"}));
    EXPECT_TRUE(sphere->ConfirmedSingularDetected().empty());
}

TEST_F(SphereTest, MultipleModeTwoCollidersOfOneOwner) {
    sphere->SetUseMultiple(true);
    engine::SceneObject* owner = MakeOwner("O", 2);
    sphere->BeginIfNot();
    Frame();
    // The master enter belongs to the owner and is raised by its first collider, so O2 adds just a
    // single enter.
    EXPECT_EQ(Take(), (Lines{"singleEnter O1", "masterEnter O1", "singleEnter O2"}));
    ASSERT_EQ(sphere->ConfirmedMultipleDetected().size(), 1u);
    EXPECT_TRUE(sphere->ConfirmedMultipleDetected().Contains(owner));

    MoveTo(owner->transform()->GetChild(0)->sceneObject(), 10);
    Frame();
    // O2 still holds the owner, so there is no master exit until it leaves as well.
    EXPECT_EQ(Take(), (Lines{"singleExit O1"}));
    MoveTo(owner->transform()->GetChild(1)->sceneObject(), 10);
    Frame();
    EXPECT_EQ(Take(), (Lines{"singleExit O2", "masterExit O2"}));
    EXPECT_TRUE(sphere->ConfirmedMultipleDetected().empty());
}

TEST_F(SphereTest, MultipleModeAnOwnerLeavingAndReturningIsOneMasterExitAndEnter) {
    sphere->SetUseMultiple(true);
    engine::SceneObject* owner = MakeOwner("O", 1);
    // The passers have no owner pointer and stand as entries of their own. They leave in separate
    // frames while the owner is away, so the records keep changing between its exit and its
    // return.
    auto* passerA = MakeSphere("PasserA", {1, 0, 0}, 0.2f);
    auto* passerB = MakeSphere("PasserB", {-1, 0, 0}, 0.2f);
    sphere->BeginIfNot();
    Frame();
    // Drops the enter events of the first frame, leaving what happens from the owner's departure
    // onwards.
    Take();
    MoveTo(owner->transform()->GetChild(0)->sceneObject(), 10);
    Frame();
    MoveTo(passerA->sceneObject(), 10);
    Frame();
    MoveTo(passerB->sceneObject(), 10);
    Frame();
    MoveTo(owner->transform()->GetChild(0)->sceneObject(), 0);
    Frame();
    Lines owners;
    for (const auto& line : Take())
        if (line.find("master") == 0 && line.find("O1") != std::string::npos) owners.push_back(line);
    EXPECT_EQ(owners, (Lines{"masterExit O1", "masterEnter O1"}));
}

TEST_F(SphereTest, MultipleModeFilterFailuresOfRecordedAndUnrecordedColliders) {
    sphere->SetUseMultiple(true);
    auto* filter = engine::DataAsset::Create<SwitchFilter>();
    filter->refused = "O2";
    sphere->AddFilter(filter);
    MakeOwner("O", 3);
    sphere->BeginIfNot();
    Frame();
    // A refused middle collider does not stop the walk: O3 is still asked after O2 fails.
    EXPECT_EQ(Take(), (Lines{"singleEnter O1", "masterEnter O1", "singleEnter O3"}));
    Frame();
    EXPECT_TRUE(Take().empty()) << "a collider that never passed raises nothing";
    filter->refused = "O1";
    Frame();
    // O1 was recorded and now fails, so it exits; O2 passes for the first time and enters. O3
    // holds the owner throughout, so no master event is raised.
    EXPECT_EQ(Take(), (Lines{"singleExit O1", "singleEnter O2"}));
    filter->refused = "O3";
    Frame();
    // The lines follow collider order, with enters and exits mixed; exits are not raised as a
    // group first. O2 stays recorded and is silent.
    EXPECT_EQ(Take(), (Lines{"singleEnter O1", "singleExit O3"}));
}

TEST_F(SphereTest, MultipleModeOnlyMainEntries) {
    sphere->SetUseMultiple(true);
    sphere->SetDetectOnlyMain(true, true);
    TestMain* main = MakeMain("Hero");
    auto* limb = MakeSphere("Limb", {}, 0.2f);
    // The limb is no main itself; its pointer leads to one, and that is enough. The rock has no
    // pointer and raises nothing, not even a single enter.
    limb->sceneObject()->AddComponent<ColliderOwnerPointer>()->SetInitialOwner(main);
    MakeSphere("Rock", {1, 0, 0}, 0.2f);
    sphere->BeginIfNot();
    Frame();
    EXPECT_EQ(Take(), (Lines{"singleEnter Limb", "masterEnter Limb"}));
}

TEST_F(SphereTest, AnObjectWhoseEntryColliderLeavesReEntersWithItsOtherColliderInTheSamePass) {
    auto* first = MakeSphere("First", {1, 0, 0}, 0.2f);
    // Both colliders sit on one object, and single mode keeps one entry per object, so the box
    // stays unrecorded while the sphere is the entry.
    auto* second = first->sceneObject()->AddComponent<engine::BoxCollider>();
    second->size = {0.2f, 0.2f, 0.2f};
    sphere->BeginIfNot();
    Frame();
    EXPECT_EQ(Take(), (Lines{"singleEnter First", "masterEnter First"}));
    ASSERT_EQ(sphere->PotentialDetected().size(), 1u) << "one entry per object";
    first->SetEnabled(false);
    Frame();
    // Disabling the entry collider ends the entry, and the box opens a new one in the same pass.
    // Both colliders report the object's name, so the enter lines read "First" again.
    EXPECT_EQ(Take(), (Lines{"singleExit First", "masterExit First", "singleEnter First", "masterEnter First"}));
    // The names cannot tell the two colliders apart, so the pointer is compared to prove that the
    // box took over.
    EXPECT_EQ(sphere->PotentialDetected().Find(first->sceneObject())->OtherCollider.get(), second);
}

TEST_F(SphereTest, TheBufferCapsTheQuery) {
    // Three spheres overlap but the buffer holds two. Which two are found is left open; just the
    // count is checked.
    sphere->Configure(engine::Physics::kAllLayers, 2.0f, 2);
    MakeSphere("A", {1, 0, 0}, 0.2f);
    MakeSphere("B", {-1, 0, 0}, 0.2f);
    MakeSphere("C", {0, 1, 0}, 0.2f);
    sphere->BeginIfNot();
    Frame();
    EXPECT_EQ(sphere->ConfirmedSingularDetected().size(), 2u);
}

TEST_F(SphereTest, CadenceWaitsAndFollowsScaledTime) {
    auto* filter = engine::DataAsset::Create<SwitchFilter>();
    sphere->AddFilter(filter);
    MakeSphere("A", {1, 0, 0}, 0.2f);
    sphere->SetWaitPerUpdate(0.5f);
    sphere->BeginIfNot();
    // Three frames make 0.375 s, short of the 0.5 s wait; the fourth reaches exactly 0.5 s and
    // runs the pass. The wait comes before the first pass too.
    Frame(3);
    EXPECT_EQ(filter->calls, 0) << "no pass in the first 0.5 s";
    Frame();
    EXPECT_EQ(filter->calls, 1);
    Frame(3);
    EXPECT_EQ(filter->calls, 1);
    Frame();
    EXPECT_EQ(filter->calls, 2);

    engine::Time::SetTimeScale(0.0f);
    // Eight frames are 1 s unscaled, which would be two more passes at scale 1.
    Frame(8);
    EXPECT_EQ(filter->calls, 2) << "scaled time stands still";

    auto* everyFrame = engine::SceneObject::Create("Fast")->AddComponent<OverlapSphereDetection>();
    everyFrame->Configure(engine::Physics::kAllLayers, 2.0f, 8);
    auto* counter = engine::DataAsset::Create<SwitchFilter>();
    everyFrame->AddFilter(counter);
    everyFrame->BeginIfNot();
    // The time scale is still 0 here, so a detector without a wait runs on frames and does not
    // depend on scaled time.
    Frame(3);
    EXPECT_EQ(counter->calls, 3) << "without a wait a pass runs every frame";
    // The scale is set on engine::Time and not on the fixture, so it is put back by hand. A failed
    // EXPECT does not leave the test, so this line is still reached.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(SphereTest, StopExitsClearsOrKeeps) {
    MakeSphere("A", {1, 0, 0}, 0.2f);
    sphere->BeginIfNot();
    Frame();
    Take();
    // With the default settings a stop raises the exits for what is recorded, single before
    // master, without waiting for another pass.
    sphere->StopIfNot();
    EXPECT_EQ(Take(), (Lines{"singleExit A", "masterExit A"}));

    // With these flags the stop empties the records silently: subscribers that counted A in are
    // never told that it left.
    sphere->SetResetOnStop(true, false);
    sphere->BeginIfNot();
    Frame();
    Take();
    sphere->StopIfNot();
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(sphere->ConfirmedSingularDetected().empty());

    // With the flags swapped the stop is silent as well, but the record of A survives it.
    sphere->SetResetOnStop(false, true);
    sphere->BeginIfNot();
    Frame();
    Take();
    sphere->StopIfNot();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(sphere->ConfirmedSingularDetected().size(), 1u);
    // A is still recorded from the previous run, so the first pass finds nothing new and raises no
    // second enter.
    sphere->BeginIfNot();
    Frame();
    EXPECT_TRUE(Take().empty()) << "a later begin goes on from the kept records";
}

TEST_F(SphereTest, MultipleModeStopSkipsTheMasterExitOfADestroyedLastCollider) {
    sphere->SetUseMultiple(true);
    engine::SceneObject* owner = MakeOwner("O", 2);
    sphere->BeginIfNot();
    Frame();
    Take();
    // Destroys O2 at once, so the stop already meets a dead collider in its records.
    engine::Object::DestroyImmediate(owner->transform()->GetChild(1)->sceneObject());
    sphere->StopIfNot();
    // O1 is not the owner's last collider, so it gets no master exit. O2 is the last, but its
    // collider is gone: the single exit is still raised with a null collider and the master exit
    // is left out. Subscribers to the exits must cope with both.
    EXPECT_EQ(Take(), (Lines{"singleExit O1", "singleExit gone"}));
}

TEST_F(SphereTest, DebugLinesNameTheComponentAndTheClass) {
    auto* a = MakeSphere("A", {1, 0, 0}, 0.2f);
    sphere->SetDebugLogEnterExit(true);
    // Created before the detector begins, so the lines of the first pass fall within the capture.
    engine::LogCapture capture;
    sphere->BeginIfNot();
    Frame();
    const std::string text = a->sceneObject()->ToString();
    EXPECT_TRUE(capture.Contains("ON SINGLE ENTER DETECTION - Eye - OverlapSphereDetection - " + text));
    EXPECT_TRUE(capture.Contains("ON MASTER ENTER DETECTION - Eye - OverlapSphereDetection - " + text));
}

TEST_F(SphereTest, FeedingTheComponentFromAnEventIsRefused) {
    MakeSphere("A", {1, 0, 0}, 0.2f);
    // The stop comes from inside the pass that raises the event. The component ignores it and logs
    // a line, so it is still running afterwards; code that wants to stop on a detection has to do
    // so outside the event.
    sphere->onMasterEnter.Subscribe([this](const DetectionArgs&) { sphere->StopIfNot(); });
    engine::LogCapture capture;
    sphere->BeginIfNot();
    Frame();
    EXPECT_TRUE(sphere->IsRunning());
    EXPECT_TRUE(capture.Contains("DetectionComponent: StopIfNot was called from a detection event; the call is ignored"));
}

// Filters, on a sphere at the origin looking along +Z.
class FilterTest : public SphereTest {};

TEST_F(FilterTest, AngleFilterAtExactlyItsAngleFailsBothWays) {
    // Left at its defaults, which the rows below show to act as 45 degrees without the inverse.
    auto* ahead = engine::DataAsset::Create<AngleFilterCDF>();
    auto* behind = engine::DataAsset::Create<AngleFilterCDF>();
    behind->Configure(45.0f, true);
    struct Row {
        engine::Vector3 at;
        // Two separate columns because the inverse is not a plain negation: at exactly 45 degrees
        // both filters refuse.
        bool passes, passesInverse;
    };
    const Row rows[] = {
        {{1, 0, 1}, false, false},  // exactly 45 degrees
        {{0, 0, 1}, true, false},   // straight ahead
        {{0.5f, 0, 1}, true, false},
        {{1, 0, 0.5f}, false, true},
        {{0, 1, 1}, false, false},  // 45 degrees above
    };
    // The filters are called directly with hand-made args; the detector is never begun and just
    // supplies position and direction. For x = 0.5, z = 1 the angle is about 26.6 degrees, inside;
    // for x = 1, z = 0.5 it is about 63.4 degrees, so only the inverse passes.
    for (const Row& row : rows) {
        auto* target = MakeSphere("T", row.at, 0.1f);
        const DetectionArgs args = DetectionArgs::FromCollider(target);
        EXPECT_EQ(ahead->Filter(sphere, args), row.passes) << row.at.x << " " << row.at.y << " " << row.at.z;
        EXPECT_EQ(behind->Filter(sphere, args), row.passesInverse) << row.at.x << " " << row.at.y << " " << row.at.z;
        engine::Object::DestroyImmediate(target->sceneObject());
    }
}

TEST_F(FilterTest, RayBlockFilter) {
    auto* target = MakeSphere("Target", {0, 0, 5}, 0.5f);
    // The wall's near face is at z = 2.4 and the target's near surface at z = 4.5, so a ray along
    // +Z meets the wall first.
    auto* wall = MakeBox("Wall", {0, 0, 2.5f}, {4, 4, 0.2f});
    wall->sceneObject()->SetTag("Wall");
    const DetectionArgs args = DetectionArgs::FromCollider(target);

    auto* noBuffer = engine::DataAsset::Create<RayBlockFilterCDF>();
    // The last argument is the answer given when the ray has no hit. With a buffer of 0 that is
    // always the case, so this flag alone decides, whatever stands in between.
    noBuffer->Configure(engine::Physics::kAllLayers, 10.0f, 0, "Wall", false);
    EXPECT_FALSE(noBuffer->Filter(sphere, args)) << "buffer 0 collects no hit";
    noBuffer->Configure(engine::Physics::kAllLayers, 10.0f, 0, "Wall", true);
    EXPECT_TRUE(noBuffer->Filter(sphere, args)) << "buffer 0 always answers the no-hit rule";

    auto* filter = engine::DataAsset::Create<RayBlockFilterCDF>();
    filter->Configure(engine::Physics::kAllLayers, 10.0f, 8, "Wall", false);
    EXPECT_FALSE(filter->Filter(sphere, args)) << "the wall is nearest";
    wall->SetEnabled(false);
    EXPECT_TRUE(filter->Filter(sphere, args)) << "a hit on the object itself passes";

    auto* shortRay = engine::DataAsset::Create<RayBlockFilterCDF>();
    // The wall is already disabled here. A reach of 2 ends short of the target's surface at 4.5,
    // so the no-hit answer, false, is returned although nothing is in the way.
    shortRay->Configure(engine::Physics::kAllLayers, 2.0f, 8, "Wall", false);
    EXPECT_FALSE(shortRay->Filter(sphere, args)) << "no hit within reach counts as blocked";
}

TEST_F(FilterTest, TagFilters) {
    TestMain* hero = MakeMain("Hero");
    // Set before InitializeIfNot, because OnCreateTagSet hands out a copy that later changes to
    // this field would not reach.
    hero->tags = {"Player", "Alive"};
    hero->InitializeIfNot();
    auto* limb = MakeSphere("Limb", {0, 0, 1}, 0.1f);
    limb->sceneObject()->AddComponent<ColliderOwnerPointer>()->SetInitialOwner(hero);
    limb->sceneObject()->SetTag("Flesh");
    auto* rock = MakeSphere("Rock", {0, 0, 1}, 0.1f);
    const DetectionArgs withMain = DetectionArgs::FromCollider(limb);
    const DetectionArgs withoutMain = DetectionArgs::FromCollider(rock);

    auto key = [](const char* id) {
        auto* k = engine::DataAsset::Create<GenericKey>();
        k->SetID(id);
        return engine::Ref<GenericKey>(k);
    };
    auto* anyMain = engine::DataAsset::Create<MainTagFilterCDF>();
    // With no keys listed any main passes, but there must be one: the rock is refused.
    EXPECT_TRUE(anyMain->Filter(sphere, withMain));
    EXPECT_FALSE(anyMain->Filter(sphere, withoutMain));
    auto* players = engine::DataAsset::Create<MainTagFilterCDF>();
    // The hero must carry all the listed tags, here both.
    players->mustSubsetKeys() = {key("Player"), key("Alive")};
    EXPECT_TRUE(players->Filter(sphere, withMain));
    // The hero has no "Boss" tag and would fail if the list were read again. Keys must be complete
    // before the first Filter call.
    players->mustSubsetKeys().push_back(key("Boss"));
    EXPECT_TRUE(players->Filter(sphere, withMain)) << "the key list is read once";

    auto* flesh = engine::DataAsset::Create<ColliderTagFilterCDF>();
    // This filter reads the tag of the collider's own object, which is "Flesh" on the limb; the
    // main's tags play no part.
    flesh->allowedTagKeys() = {key("Flesh")};
    EXPECT_TRUE(flesh->Filter(sphere, withMain));
    EXPECT_FALSE(flesh->Filter(sphere, withoutMain));
}

} // namespace
} // namespace kestrun::test
