// What happens to drawn ropes around the simulation and on bad input:
// tearing switched on by PrepareSimulation and reported once, drops,
// resets, pins destroyed mid-drag, and the special pin couples.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "rope_level.h"

namespace game::test {
namespace {

using engine::Vector3;

// One rope is connected and a second is in the hand when the simulation is prepared, so the test
// sees both outcomes: the finished rope may now tear and the unfinished one goes.
TEST(RopeSimulation, PrepareSimulationDropsTheDrawnRopeAndSwitchesTearingOn) {
    RopeLevel level;
    level.connection->tearOnce = true;
    EXPECT_TRUE(level.connection->AreRopesStable()) << "no rope connected: no intact rope left";
    level.Draw(3, 5);
    level.Press(level.PinPosition(7));
    level.Step(4);
    ASSERT_TRUE(level.connection->LastRopeReady());
    // Keeps track of the unfinished rope without relying on its pack, which the controller lets go
    // of; it reads null once the rope is destroyed.
    engine::Ref<engine::Rope> drawn = level.connection->ActiveRopePack()->rope;
    std::vector<int> torn;
    level.connection->OnRopeThornCallback += kestrun::Action<engine::Rope*, engine::RopeTearInfo>(
        [&](engine::Rope*, engine::RopeTearInfo info) { torn.push_back(info.element); });

    // The checks that follow run without a frame in between, so the event's handlers must do this
    // work during the raise.
    level.prepareSimulation->Raise();
    EXPECT_FALSE(level.connection->ActiveRopePack());
    EXPECT_FALSE(level.connection->LastRopeReady());
    EXPECT_FLOAT_EQ(level.solver->damping, 0.75f);
    EXPECT_FALSE(level.grabVisual->activeSelf());
    engine::Rope* rope = level.controller->Ropes()[0]->rope.get();
    EXPECT_TRUE(rope->tearingEnabled);
    // The button is still down from the press on pin 7. Letting it go now also shows that a
    // release with no rope in the hand connects nothing.
    level.Release();
    level.Step(1);
    EXPECT_EQ(drawn.get(), nullptr) << "the unfinished rope is destroyed";
    EXPECT_EQ(level.controller->Ropes().size(), 1u);

    // Called twice before any frame runs, so a rope that is asked to tear again must still give
    // one report.
    level.connection->TearAllRopes();
    level.connection->TearAllRopes();
    level.Step(2);
    EXPECT_EQ(torn.size(), 1u) << "a rope is reported at its first tear only";
    EXPECT_FALSE(rope->tearingEnabled) << "with tearOnce it tears no further";
    EXPECT_TRUE(level.connection->AreRopesStable()) << "every rope has torn";
}

// The same crate meets the same rope twice, before and after the simulation is prepared, so
// tearing depends on the preparation and not just on the load.
TEST(RopeSimulation, AHeavyLoadTearsAPreparedRopeAndOnlyThen) {
    RopeLevel level;
    level.Draw(3, 5);
    engine::Rope* rope = level.controller->Ropes()[0]->rope.get();
    int tears = 0;
    level.connection->OnRopeThornCallback +=
        kestrun::Action<engine::Rope*, engine::RopeTearInfo>([&](engine::Rope*, engine::RopeTearInfo) { ++tears; });
    // A falling crate of 200 kg lands on the rope's middle.
    engine::SceneObject* crate = engine::SceneObject::Create("Crate");
    // Halfway between the pins at x = 0 and x = 5, and 2 units above them.
    crate->transform()->SetPosition({2.5f, 2.5f, 0});
    crate->AddComponent<engine::BoxCollider>()->size = {1, 1, 1};
    auto* body = crate->AddComponent<engine::Rigidbody>();
    body->mass = 200.0f;
    // Built like the pins' filter, with bit 9 in the lower half instead of bit 6.
    crate->AddComponent<engine::RopeCollider>()->filter = static_cast<int32_t>(0xFFFF0000u | (1u << 9));
    // Two seconds, in which the crate can fall onto the rope and load it.
    level.Step(100);
    EXPECT_EQ(tears, 0) << "before the simulation is prepared no rope tears";
    EXPECT_FALSE(level.connection->AreRopesStable());

    level.prepareSimulation->Raise();
    // Whatever the first two seconds did to the crate, it starts again from above the rope, now
    // with a downward speed of 8 so that it strikes hard.
    crate->transform()->SetPosition({2.5f, 2.5f, 0});
    body->SetVelocity({0, -8, 0});
    level.Step(150);
    // The rope can tear in several places within these three seconds, but the callback reports its
    // first tear only.
    EXPECT_EQ(tears, 1);
    EXPECT_TRUE(level.connection->AreRopesStable());
    EXPECT_TRUE(rope->tearingEnabled) << "without tearOnce the rope may tear further, unreported";
}

TEST(RopeSimulation, LevelSucceedSwitchesTearingOff) {
    RopeLevel level;
    level.Draw(3, 5);
    // Tearing is switched on first; without this the final check would hold even if the success
    // event did nothing.
    level.prepareSimulation->Raise();
    level.levelSucceed->Raise();
    EXPECT_FALSE(level.controller->Ropes()[0]->rope->tearingEnabled);
}

TEST(RopeSimulation, AConnectedRopeHangsBetweenItsPins) {
    RopeLevel level;
    level.Draw(3, 5);
    level.Step(150);
    // The indices run along the rope from pin 3 to pin 5, which is why the front and back can be
    // compared with the pins.
    std::vector<int> chain;
    engine::Rope* rope = level.controller->Ropes()[0]->rope.get();
    rope->ActiveParticles(chain);
    ASSERT_GT(chain.size(), 40u);
    EXPECT_NEAR(Vector3::Distance(level.solver->positions[chain.front()], level.PinPosition(3)), 0.0f, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(level.solver->positions[chain.back()], level.PinPosition(5)), 0.0f, 1e-3f);
    // The pins are at height 0.5 and the rope is 5 units long, so no particle may lie below 0.5 -
    // 2.5 = -2. Sideways the rope may pass its pins by 0.2.
    for (int i : chain) {
        Vector3 p = level.solver->positions[i];
        ASSERT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z));
        EXPECT_GT(p.x, -0.2f);
        EXPECT_LT(p.x, 5.2f);
        EXPECT_LT(p.y, 0.6f);
        EXPECT_GT(p.y, 0.5f - 2.5f) << "sag within half the rope's length";
    }
}

// --- bad input

TEST(RopeBadInput, APressOffEveryPinStartsNothingAndReportsNothing) {
    RopeLevel level;
    // Created after the level, so messages from building the scene do not count and an empty log
    // speaks for the drawing alone.
    engine::LogCapture log;
    // About 3.2 units from pins 3, 5 and 7, far outside their radius of 0.3.
    level.Press({2.5f, 0.5f, 2.0f});
    level.Step(4);
    // The pointer reaches a pin while the button is held, yet nothing starts: a rope begins with
    // the pin under the press.
    level.DragTo(level.PinPosition(5));
    level.Release();
    EXPECT_FALSE(level.connection->ActiveRopePack());
    EXPECT_TRUE(level.controller->Ropes().empty());
    EXPECT_EQ(level.drawStartedRaises, 0);
    EXPECT_EQ(level.BudgetText(), "100");
    EXPECT_TRUE(log.Lines().empty());
}

TEST(RopeBadInput, AReleaseOffEveryPinKeepsTheRopeReadyAndTheBudget) {
    RopeLevel level;
    engine::LogCapture log;
    level.Press(level.PinPosition(3));
    level.Step(4);
    // About 2.8 units from pin 3, so neither length limit interferes and the release fails simply
    // because no pin is there.
    level.DragTo({2.0f, 0.5f, 2.0f});
    level.Release();
    EXPECT_TRUE(level.connection->LastRopeReady());
    EXPECT_TRUE(level.controller->Ropes().empty());
    EXPECT_FLOAT_EQ(level.controller->currentUsedRopeLength(), 0.0f);
    // A second press while the rope is ready starts no other rope.
    level.Press(level.PinPosition(7));
    EXPECT_FALSE(level.connection->GenerationInProgress());
    // The pointer comes from pin 7, but the rope is measured from its own start: pin 3 to pin 5 is
    // 5 units and fits the limit.
    level.DragTo(level.PinPosition(5));
    level.Release();
    ASSERT_EQ(level.controller->Ropes().size(), 1u);
    EXPECT_EQ(level.controller->Ropes()[0]->StartPin(), level.Pin(3)) << "the held rope went on";
    EXPECT_TRUE(log.Lines().empty());
}

TEST(RopeBadInput, APinDestroyedMidDragDropsTheRopeWithAWarning) {
    LevelOptions options;
    // The longer limit is for the last draw: the square root of 5 x 5 + 4 x 4 is about 6.4, which
    // the default of 5.5 would refuse.
    options.singleRopeLength = 7.0f; // pin 7 to pin 5 is 6.4
    RopeLevel level(options);
    level.Press(level.PinPosition(3));
    level.Step(4);
    level.DragTo({2.0f, 0.5f, 0.0f});
    // The rope in the hand now refers to a start pin that is going away while the pointer keeps
    // moving.
    engine::Object::Destroy(level.Pin(3)->sceneObject());
    engine::LogCapture log;
    level.DragTo(level.PinPosition(5));
    level.Release();
    // Comparing the whole list demands exactly one warning, although eleven more frames run after
    // the pin is destroyed.
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              std::vector<std::string>{"The start pin of the rope being drawn is gone; the rope is dropped"});
    EXPECT_FALSE(level.connection->ActiveRopePack());
    EXPECT_TRUE(level.controller->Ropes().empty());
    EXPECT_FLOAT_EQ(level.controller->currentUsedRopeLength(), 0.0f);
    level.Draw(7, 5);
    EXPECT_EQ(level.controller->Ropes().size(), 1u) << "drawing goes on";
}

TEST(RopeBadInput, APinDestroyedWhileTheRopeGeneratesLeavesDrawingUsable) {
    LevelOptions options;
    options.singleRopeLength = 7.0f; // pin 7 to pin 5 is 6.4
    RopeLevel level(options);
    level.Press(level.PinPosition(3));
    // Only the press frame has run, so the rope is still being generated when its start pin goes.
    engine::Object::Destroy(level.Pin(3)->sceneObject());
    // Long enough for a generation to finish normally, so a late completion would show up in the
    // checks below.
    level.Step(5);
    level.Release();
    EXPECT_FALSE(level.connection->GenerationInProgress());
    EXPECT_FALSE(level.connection->ActiveRopePack());
    level.Draw(7, 5);
    EXPECT_EQ(level.controller->Ropes().size(), 1u);
}

// --- mended faults

TEST(RopeFaults, ARopeDroppedWhileItsBlueprintGeneratesEndsTheGeneration) {
    RopeLevel level;
    level.Press(level.PinPosition(3));
    ASSERT_TRUE(level.connection->GenerationInProgress());
    // The hint event drops the rope in the hand. The generation flag must fall with it, as a flag
    // left standing would suggest a rope is still coming.
    level.hintWanted->Raise();
    EXPECT_FALSE(level.connection->GenerationInProgress());
    EXPECT_FALSE(level.connection->ActiveRopePack());
    // Runs past the frame in which the rope would have become ready.
    level.Step(5);
    EXPECT_FALSE(level.connection->LastRopeReady()) << "no ready flag without a rope";
    // The button is still held from the first press and must come up before Draw can press it
    // anew.
    level.Release();
    level.Draw(3, 5);
    EXPECT_EQ(level.controller->Ropes().size(), 1u);
}

TEST(RopeFaults, UndoingARopeNotOnTheUndoStackDestroysItAndKeepsTheBudget) {
    RopeLevel level;
    level.Draw(3, 5);
    // A rope the connection controller built for someone else (an authored rope).
    bool prepared = false;
    // Builds a rope from pin 7 without the pointer and calls back once it is ready. This path
    // touches neither the undo stack nor the used length.
    level.connection->PrepareRope(level.PinCollider(7), [&](RopePack&) { prepared = true; });
    level.Step(5);
    ASSERT_TRUE(prepared);
    // Pin 7 to pin 9 is about 11.7 units, far over the single-rope limit, which is applied to
    // drags and not to this direct connection.
    level.connection->ConnectActiveRopeTo(level.PinCollider(9));
    ASSERT_EQ(level.controller->Ropes().size(), 2u);
    // A copy of the shared pointer, so the pack stays alive while the undo takes it off the
    // controller's list.
    auto authored = level.controller->Ropes()[1];

    level.controller->UndoRopePack(authored);
    EXPECT_EQ(level.controller->Ropes().size(), 1u);
    // The 5 units belong to the drawn rope. Giving back the length of a rope that was never
    // charged would make the budget too large.
    EXPECT_FLOAT_EQ(level.controller->currentUsedRopeLength(), 5.0f);
    EXPECT_EQ(level.controller->createdRopePacks().size(), 1u);
    EXPECT_TRUE(level.Pin(9)->ConnectedPins.empty());
}

TEST(RopeFaults, ResetGivesTheBudgetBackWithTheRopes) {
    RopeLevel level;
    level.Draw(3, 5);
    level.Draw(3, 7);
    // Nine units are in use at this point; ropes, undo stack, used length and pin links must be
    // cleared together, or the next attempt would start with stale state.
    level.resetGame->Raise();
    EXPECT_TRUE(level.controller->Ropes().empty());
    EXPECT_FALSE(level.controller->UndoAvailable());
    EXPECT_FLOAT_EQ(level.controller->currentUsedRopeLength(), 0.0f);
    EXPECT_EQ(level.BudgetText(), "100");
    EXPECT_TRUE(level.Pin(3)->ConnectedPins.empty());
}

// --- the rope's build

TEST(RopeBuild, ANewBlueprintPoolsTenParticlesPerUnitAndGrowsByTenWhenUsedUp) {
    LevelOptions options;
    options.singleRopeLength = 5.0f;
    RopeLevel level(options);
    level.Press(level.PinPosition(3));
    level.Step(4);
    RopePack& pack = *level.connection->ActiveRopePack();
    EXPECT_EQ(pack.blueprint->pooledParticles, 50);
    EXPECT_FLOAT_EQ(pack.blueprint->thickness, 0.05f);
    ASSERT_EQ(pack.blueprint->path.points().size(), 2u);
    EXPECT_EQ(pack.blueprint->path.points()[0].name, "Hook start");
    EXPECT_EQ(pack.blueprint->path.points()[1].name, "Hook end");
    EXPECT_EQ(pack.blueprint->path.points()[1].filter, (2560 << 16) | (1 << 7));
    EXPECT_EQ(pack.GrapPoint.get(), level.grabPoint);

    engine::LogCapture log;
    int before = pack.blueprint->particleCount();
    // Called on the connection controller directly, which skips the length limits of a drag. Eight
    // units need more than the 50 pooled particles.
    level.connection->UpdatePosition({8.0f, 0.5f, 0.0f});
    EXPECT_EQ(log.Texts(engine::LogLevel::Info).at(0), "No particles left");
    // Finding the text at position 0 tests for a prefix, since what follows it is not fixed.
    EXPECT_EQ(log.Texts(engine::LogLevel::Info).at(1).rfind("Blue print ", 0), 0u);
    // The message gives the pool size before the growth; the blueprint itself already holds 60.
    EXPECT_NE(log.Texts(engine::LogLevel::Info).at(1).find(" pooled particle amount : 50"), std::string::npos);
    EXPECT_EQ(pack.blueprint->pooledParticles, 60);
    EXPECT_GT(pack.blueprint->particleCount(), before);
    // Growing must not cost the rope its attachments at the two ends.
    EXPECT_EQ(pack.rope->pins().size(), 2u);
}

// The couple is listed as 7, 3 but drawn from 3 to 7. The rope to pin 5 is in no couple and keeps
// the ordinary stretching scale of 0.9.
TEST(RopeBuild, ASpecialPinCoupleGivesItsRopeItsOwnPropertiesInEitherOrder) {
    RopeLevel level;
    auto* stiff = engine::DataAsset::Create<RopeConfiguration>();
    stiff->StrechingScale = 0.5f;
    stiff->TearResistance = 900.0f;
    SpecialPinCouples couples;
    // The level has no pin 1, so the first couple can never be drawn; it makes the search go on to
    // the second.
    couples.Couples = {SolutionCouple{9, 1}, SolutionCouple{7, 3}};
    couples.RopeConfiguration = stiff;
    // Set before the first draw, because the properties are checked on ropes built afterwards.
    level.controller->specialPinCouplesArray = {couples};
    level.Draw(3, 7);
    level.Draw(3, 5);
    ASSERT_EQ(level.controller->Ropes().size(), 2u);
    EXPECT_FLOAT_EQ(level.controller->Ropes()[0]->rope->stretchingScale, 0.5f);
    EXPECT_FLOAT_EQ(level.controller->Ropes()[0]->rope->tearResistanceMultiplier, 900.0f);
    EXPECT_FLOAT_EQ(level.controller->Ropes()[1]->rope->stretchingScale, 0.9f);
}

} // namespace
} // namespace game::test
