// The ray-cast detector's memories and event order, on the physics layer's casts.

#include <gtest/gtest.h>

#include "detection_scene.h"
#include "framework/detection/ownership/collider_owner_pointer.h"
#include "framework/detection/queries/raycast_detector.h"

namespace kestrun::test {
namespace {

using Lines = std::vector<std::string>;

// Turns a null transform into the word "none", so an event without a target still gives a readable
// line.
std::string NameOf(const engine::Transform* t) { return t != nullptr ? t->name() : "none"; }

// Eight events of the detector write to one log, so a test can compare which events came and in
// what order as a single list.
class RaycastDetectorTest : public testing::Test {
protected:
    void SetUp() override {
        detector.RayMask = engine::Physics::kAllLayers;
        detector.onStartHitAnyTarget.Subscribe([this](const engine::RaycastHit&) { log.push_back("startAnyTarget"); });
        detector.onStartHitTarget.Subscribe(
            [this](engine::Transform* t, const engine::RaycastHit&) { log.push_back("startTarget " + NameOf(t)); });
        detector.onStopHitTarget.Subscribe(
            [this](engine::Transform* t, const engine::RaycastHit&) { log.push_back("stopTarget " + NameOf(t)); });
        detector.onStopHitAnyTarget.Subscribe([this](const engine::RaycastHit&) { log.push_back("stopAnyTarget"); });
        detector.onAnySurfaceHit.Subscribe([this](const engine::RaycastHit&) { log.push_back("surface"); });
        detector.onAnyTargetHit.Subscribe([this](const engine::RaycastHit&) { log.push_back("target"); });
        detector.onStartAnyHit.Subscribe([this](const engine::RaycastHit&) { log.push_back("startAnyHit"); });
        detector.onStopAllHit.Subscribe([this](const engine::RaycastHit&) { log.push_back("stopAllHit"); });
    }
    // A character root with two tagged parts that stand for it.
    engine::SceneObject* MakeCharacter(const std::string& name, float z) {
        engine::SceneObject* root = engine::SceneObject::Create(name);
        for (int i = 1; i <= 2; ++i) {
            auto* part = MakeBox(name + std::to_string(i), {0, 0, z}, {1, 1, 0.2f});
            part->sceneObject()->SetTag("Enemy");
            part->transform()->SetParent(root->transform());
            auto* pointer = part->sceneObject()->AddComponent<ColliderOwnerPointer>();
            // The pointer names the root, which has no main, in scene-object mode. Both parts
            // therefore resolve to the root's transform and count as one target.
            pointer->SetUseSceneObject(true);
            pointer->SetInitialOwner(root);
            // Parts start switched off, as both lie at the same place on the ray; Show turns on
            // those that a step needs.
            part->SetEnabled(false);
        }
        return root;
    }
    // The index counts from 0 but the names count from 1: Part(a, 0) is the collider named A1.
    static engine::Collider* Part(engine::SceneObject* root, int index) {
        return root->transform()->GetChild(index)->sceneObject()->GetComponent<engine::Collider>();
    }
    // Only the named colliders are on.
    void Show(std::initializer_list<engine::Collider*> on) {
        // Only colliders listed in all are switched off, so a test must fill it before its first
        // Show; one left out would stay in the ray's way.
        for (engine::Collider* c : all) c->SetEnabled(false);
        for (engine::Collider* c : on) c->SetEnabled(true);
    }
    Lines Cast(RaycastExtraArgs* extra = nullptr) {
        engine::RaycastHit hit;
        RaycastExtraArgs local;
        detector.Raycast(hit, extra != nullptr ? *extra : local, {0, 0, 0}, {0, 0, 1}, 20.0f, tags);
        // Hands the log over and leaves it empty, so each Cast returns the events of its own ray
        // alone.
        return std::exchange(log, {});
    }

    RaycastDetector detector;
    engine::OrderedSet<std::string> tags{"Enemy"};
    std::vector<engine::Collider*> all;
    Lines log;
};

// One detector goes through all the steps, and what a cast announces depends on what the cast
// before it hit. Steps cannot be reordered or dropped without changing the expected lines after
// them.
TEST_F(RaycastDetectorTest, EventOrderTable) {
    engine::SceneObject* a = MakeCharacter("A", 5);
    engine::SceneObject* b = MakeCharacter("B", 5);
    auto* wall = MakeBox("Wall", {0, 0, 5}, {1, 1, 0.2f});
    all = {Part(a, 0), Part(a, 1), Part(b, 0), Part(b, 1), wall};
    Show({});

    EXPECT_TRUE(Cast().empty()) << "a miss from the start announces nothing";
    Show({Part(a, 0)});
    EXPECT_EQ(Cast(), (Lines{"startAnyTarget", "startTarget A", "target", "surface", "startAnyHit"}));
    Show({Part(a, 1)});
    EXPECT_EQ(Cast(), (Lines{"target", "surface"})) << "two colliders of one character are one target";

    Show({Part(b, 0)});
    RaycastExtraArgs extra;
    // Going straight from A to B ends one target and starts another, but some target is hit
    // throughout, so neither startAnyTarget nor stopAnyTarget appears.
    EXPECT_EQ(Cast(&extra), (Lines{"stopTarget A", "startTarget B", "target", "surface"}));
    EXPECT_TRUE(extra.IsExitTarget && extra.IsEnterTarget);
    EXPECT_EQ(extra.ExitedTarget, a->transform());
    EXPECT_EQ(extra.EnteredTarget, b->transform());

    Show({wall});
    // The wall lacks the Enemy tag. The target is lost but a surface is still hit, so stopAllHit
    // stays out and IsExitAll is false.
    EXPECT_EQ(Cast(&extra), (Lines{"stopTarget B", "stopAnyTarget", "surface"}));
    EXPECT_TRUE(extra.IsExitTarget);
    EXPECT_FALSE(extra.IsExitAll);

    Show({Part(a, 0)});
    // Just makes A the current target again; its events are dropped so that the next comparison
    // holds the miss alone.
    Cast();
    Show({});
    engine::RaycastHit hit;
    // Calls the detector directly because Cast does not pass on the return value; the log is then
    // emptied by hand.
    EXPECT_FALSE(detector.Raycast(hit, extra, {0, 0, 0}, {0, 0, 1}, 20.0f, tags));
    EXPECT_EQ(std::exchange(log, {}), (Lines{"stopTarget A", "stopAnyTarget", "stopAllHit"}));
    EXPECT_TRUE(extra.IsExitAll);
    EXPECT_FALSE(detector.IsHittingTarget());
}

// After a reset the same part of A brings the full five start events. Had the memory been kept,
// the second cast would give only "target" and "surface".
TEST_F(RaycastDetectorTest, ResetForgetsSilentlyAndTheNextHitStartsAgain) {
    engine::SceneObject* a = MakeCharacter("A", 5);
    all = {Part(a, 0), Part(a, 1)};
    Show({Part(a, 0)});
    Cast();
    detector.Reset();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(detector.CurrentTarget(), nullptr);
    EXPECT_EQ(Cast(), (Lines{"startAnyTarget", "startTarget A", "target", "surface", "startAnyHit"}));
}

// The buffered form looks past hits that are no target: the wall at z 4 stands before A at z 8 and
// does not hide it.
TEST_F(RaycastDetectorTest, BufferedFormCountsOnlyTargetsAsSurfaces) {
    engine::SceneObject* a = MakeCharacter("A", 8);
    auto* wall = MakeBox("Wall", {0, 0, 4}, {1, 1, 0.2f});
    all = {Part(a, 0), Part(a, 1), wall};
    engine::RaycastHit valid;
    engine::OrderedSet<engine::Collider*> ignored;

    Show({wall});
    // The hit is filled in even when the call returns false, so callers must go by the return
    // value and not by whether the hit has a collider.
    EXPECT_FALSE(detector.RaycastNonAllocFirstValid(valid, {}, {0, 0, 1}, 20.0f, tags, ignored, -1));
    EXPECT_TRUE(log.empty()) << "a wall alone is no surface here";
    EXPECT_EQ(valid.collider.get(), wall) << "the last non-ignored hit visited";
    EXPECT_EQ(detector.LatestHit(), nullptr);

    Show({wall, Part(a, 0)});
    EXPECT_TRUE(detector.RaycastNonAllocFirstValid(valid, {}, {0, 0, 1}, 20.0f, tags, ignored, -1));
    EXPECT_EQ(valid.collider.get(), Part(a, 0)) << "the wall is passed over";
    EXPECT_EQ(std::exchange(log, {}), (Lines{"startAnyTarget", "startTarget A", "target", "surface", "startAnyHit"}));

    // With A ignored the ray still meets the wall, yet stopAllHit is raised. In the plain form
    // above, the same change from target to wall keeps the surface alive.
    ignored.Insert(Part(a, 0));
    EXPECT_FALSE(detector.RaycastNonAllocFirstValid(valid, {}, {0, 0, 1}, 20.0f, tags, ignored, -1));
    EXPECT_EQ(std::exchange(log, {}), (Lines{"stopTarget A", "stopAnyTarget", "stopAllHit"}));
}

} // namespace
} // namespace kestrun::test
