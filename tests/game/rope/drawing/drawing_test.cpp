// Drawing ropes with a scripted pointer over a level scene: pins picked by
// the press ray, the rope built at the press and pinned at the release, the
// budget, the refusals and the events around them.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "engine/haptics/haptics.h"
#include "engine/input/input.h"
#include "rope_level.h"

namespace game::test {
namespace {

using engine::Vector3;

// Follows one connection from press to commit, then adds a second rope. With a budget of 20 units,
// the 5-unit rope leaves 15, shown as 75 percent; the 4-unit rope from pin 3 to pin 7 leaves 11,
// shown as 55.
TEST(RopeDrawing, APressOnPin3DraggedAndReleasedOnPin5ConnectsThemWithinTheBudget) {
    RopeLevel level;
    std::vector<std::string> calls;
    // Both listeners append to the same list, so the comparison further down also fixes the order:
    // the colliders are announced before the pins.
    level.connection->OnRopeConnectedToBothColliders += kestrun::Action<engine::RopeCollider*, engine::RopeCollider*, engine::Rope*>(
        [&](engine::RopeCollider* a, engine::RopeCollider* b, engine::Rope*) {
            // A wrong pair, or the right one with its ends swapped, is recorded under another text
            // and fails the comparison of the whole list.
            calls.push_back(a == level.PinCollider(3) && b == level.PinCollider(5) ? "colliders 3-5" : "colliders ?");
        });
    level.connection->OnRopeConnectedToBothPins += kestrun::Action<RopePin*, RopePin*, engine::Rope*>(
        [&](RopePin* a, RopePin* b, engine::Rope*) {
            calls.push_back("pins " + std::to_string(a->PinID) + "-" + std::to_string(b->PinID));
        });
    EXPECT_EQ(level.BudgetText(), "100");

    level.Press(level.PinPosition(3));
    EXPECT_TRUE(level.connection->GenerationInProgress()) << "the rope is built at the press";
    EXPECT_FALSE(level.connection->LastRopeReady()) << "and ready only frames later";
    EXPECT_EQ(level.drawStartedRaises, 1);
    level.Step(4);
    ASSERT_TRUE(level.connection->LastRopeReady());
    level.DragTo(level.PinPosition(5));
    // Nothing is committed yet: the figure comes from the distance to the pointer, and the release
    // then has to arrive at the same one.
    EXPECT_EQ(level.BudgetText(), "75") << "the display shows what would be left at the pointer";
    level.Release();

    ASSERT_EQ(level.controller->Ropes().size(), 1u);
    const RopePack& pack = *level.controller->Ropes()[0];
    EXPECT_EQ(pack.StartPin(), level.Pin(3));
    EXPECT_EQ(pack.EndPin(), level.Pin(5));
    // Each pin stores the ID of the pin at the other end, so one rope leaves an entry on both.
    EXPECT_EQ(level.Pin(3)->ConnectedPins, std::vector<int>{5});
    EXPECT_EQ(level.Pin(5)->ConnectedPins, std::vector<int>{3});
    EXPECT_EQ(calls, (std::vector<std::string>{"colliders 3-5", "pins 3-5"}));
    EXPECT_EQ(level.firstPinConnectedRaises, 1);
    EXPECT_EQ(level.BudgetText(), "75");
    EXPECT_EQ(level.LevelText(), "75");
    EXPECT_FLOAT_EQ(level.controller->currentUsedRopeLength(), 5.0f);
    EXPECT_TRUE(level.controller->UndoAvailable());
    EXPECT_FALSE(level.connection->ActiveRopePack());
    // The method answers whether no intact connected rope is left. It is true with no ropes and
    // after every rope has torn, and false here because one hangs whole.
    EXPECT_FALSE(level.connection->AreRopesStable()) << "an intact rope is left";
    // The rope's pins are in drawing order, the start first. The size is asserted because both
    // entries are indexed below.
    ASSERT_EQ(pack.rope->pins().size(), 2u);
    EXPECT_EQ(pack.rope->pins()[0].collider.get(), level.PinCollider(3));
    EXPECT_EQ(pack.rope->pins()[1].collider.get(), level.PinCollider(5));
    EXPECT_FALSE(pack.rope->tearingEnabled) << "no rope tears before the simulation is prepared";
    EXPECT_EQ(pack.rope->sceneObject()->layer(), 7);
    EXPECT_EQ(pack.rope->sceneObject()->name(), "solver");

    // Pin 3 serves a second rope, which shows that a connected pin can be drawn from again and
    // that its list grows in drawing order.
    level.Draw(3, 7);
    ASSERT_EQ(level.controller->Ropes().size(), 2u);
    EXPECT_EQ(level.firstPinConnectedRaises, 1) << "raised once per level";
    EXPECT_EQ(level.drawStartedRaises, 1);
    EXPECT_EQ(level.BudgetText(), "55");
    EXPECT_EQ(level.Pin(3)->ConnectedPins, (std::vector<int>{5, 7}));
}

// A listener that leaves while the connection is announced (a tutorial step
// done) does not keep the listeners after it from hearing it.
struct OneShotListener {
    // Must be set before the event can fire, since the handler uses it to unsubscribe.
    RopeConnectionController* connection = nullptr;
    int heard = 0;
    void OnPins(RopePin*, RopePin*, engine::Rope*) {
        ++heard;
        // The removal builds a fresh Action from the same object and method, so it depends on
        // actions comparing equal by target and not by being the same instance.
        connection->OnRopeConnectedToBothPins -=
            kestrun::Action<RopePin*, RopePin*, engine::Rope*>(this, &OneShotListener::OnPins);
    }
};

// The order of subscription is the point. The one-shot listener comes first, so it leaves while
// the second still waits for its turn. If the removal upset the running call, the first rope would
// pass the second listener by and it would count 1 instead of 2.
TEST(RopeDrawing, AListenerLeavingDuringTheConnectionLeavesTheOthersCalled) {
    RopeLevel level;
    OneShotListener once{level.connection};
    int after = 0;
    level.connection->OnRopeConnectedToBothPins +=
        kestrun::Action<RopePin*, RopePin*, engine::Rope*>(&once, &OneShotListener::OnPins);
    level.connection->OnRopeConnectedToBothPins +=
        kestrun::Action<RopePin*, RopePin*, engine::Rope*>([&](RopePin*, RopePin*, engine::Rope*) { ++after; });
    level.Draw(3, 5);
    level.Draw(3, 7);
    EXPECT_EQ(once.heard, 1);
    EXPECT_EQ(after, 2);
}

// A twentieth of the 20-unit budget is 1 unit, and the 10-frame drag covers 5 units at half a unit
// per frame.
TEST(RopeDrawing, TheDragHapticTicksEachTwentiethOfTheBudget) {
    RopeLevel level;
    engine::Haptics::SetActive(true);
    // The haptics record is static and may hold earlier calls, so only the entries from this index
    // on belong to this drag.
    size_t before = engine::Haptics::calls().size();
    level.Draw(3, 5); // 5 of 20 units: five twentieths
    size_t ticks = engine::Haptics::calls().size() - before;
    // The range requires that ticks come repeatedly but no more often than once per unit drawn; it
    // leaves the exact frame of a tick open.
    EXPECT_GE(ticks, 2u);
    EXPECT_LE(ticks, 5u);
    for (size_t i = before; i < engine::Haptics::calls().size(); ++i)
        EXPECT_EQ(engine::Haptics::calls()[i].type, engine::HapticType::LightImpact);
}

// The second attempt runs from pin 5 to pin 3, so comparing start with start and end with end
// would not find the existing rope. The refusal must leave the committed length and both pin lists
// as they were.
TEST(RopeDrawing, ASecondRopeBetweenJoinedPinsIsRefusedInEitherDirection) {
    RopeLevel level;
    level.Draw(3, 5);
    level.Draw(5, 3);
    EXPECT_EQ(level.controller->Ropes().size(), 1u);
    EXPECT_TRUE(level.connection->LastRopeReady()) << "the refused rope stays in the hand";
    EXPECT_FLOAT_EQ(level.controller->currentUsedRopeLength(), 5.0f);
    EXPECT_EQ(level.Pin(5)->ConnectedPins, std::vector<int>{3});
}

// The limit here is the length of a single rope, 5.5 units by default, not the budget of 20. Pin 5
// lies at x = 5, so the held end cannot get beyond x = 10.5.
TEST(RopeDrawing, ADragPastTheLongestSingleRopeFreezesItsEndAndRaisesNothing) {
    RopeLevel level;
    level.Press(level.PinPosition(5));
    level.Step(4);
    level.DragTo({9.0f, 0.5f, 0.0f}); // 4 units: followed
    Vector3 held = level.grabPoint->transform()->position();
    EXPECT_NEAR(held.x, 9.0f, 0.05f);
    // The pointer goes from x = 9 to x = 11 in ten steps of 0.2. A length of 5.4 is still accepted
    // and 5.6 is not, so the end stops near x = 10.4.
    level.DragTo(level.PinPosition(9)); // 6 units: longer than 5.5
    Vector3 frozen = level.grabPoint->transform()->position();
    EXPECT_GE(frozen.x, held.x);
    EXPECT_LT(frozen.x, 10.5f) << "the end stays at its last accepted place";
    level.Release();
    EXPECT_TRUE(level.controller->Ropes().empty());
    EXPECT_TRUE(level.reachedMaxPayloads.empty()) << "within the budget, the single-rope limit reports nothing";
    // The display is worked out from the pointer's distance even when the rope no longer follows:
    // 6 of 20 units leaves 14, or 70 percent.
    EXPECT_EQ(level.BudgetText(), "70") << "the display still shows the pointer's rope";
}

// With a budget of 4 units and a single-rope limit of 5.5, the budget is what stops this drag.
TEST(RopeDrawing, ADragPastTheBudgetRaisesRopeLengthReachedMaxOnceWithTheRope) {
    LevelOptions options;
    options.maxRopeLength = 4.0f;
    RopeLevel level(options);
    level.Press(level.PinPosition(3));
    level.Step(4);
    level.DragTo(level.PinPosition(5));
    // The pointer's rope of 5 units would leave minus 1, which is shown as 0.
    EXPECT_EQ(level.BudgetText(), "0");
    // A length of 4.5 is still over the budget. The pointer therefore stays past the limit for
    // many frames, yet the event may be raised once only.
    level.DragTo({4.5f, 0.5f, 0.0f});
    level.Release();
    EXPECT_TRUE(level.controller->Ropes().empty());
    ASSERT_EQ(level.reachedMaxPayloads.size(), 1u);
    // The payload is a boxed shared pointer. It is compared by identity with the pack still in the
    // hand, since the refused rope was not dropped.
    auto payload = level.reachedMaxPayloads[0].Unbox<std::shared_ptr<RopePack>>();
    EXPECT_EQ(payload, level.connection->ActiveRopePack());
    EXPECT_FLOAT_EQ(level.controller->currentUsedRopeLength(), 0.0f);
}

// One row of the budget table: the state before the rope is drawn and what must hold after the
// release. Used lengths are in units, while the extra rope is in percent of MaxRopeLength, so 5
// percent is 1 unit.
struct BudgetCase {
    const char* name;
    float used;        // before the rope
    float extra;       // percent
    float usedAfter;
    float extraAfter;
    bool connected;
    // What is left as normal and extra percent joined by a plus sign; the extra part is absent
    // when it is 0. The level text shows the sum of both.
    const char* text;
    const char* levelText;
};

class RopeBudget : public ::testing::TestWithParam<BudgetCase> {};

// A 5-unit rope from pin 3 to pin 5 with MaxRopeLength 20.
TEST_P(RopeBudget, AConnectedRopeSpendsTheNormalBudgetThenTheExtraRope) {
    const BudgetCase& c = GetParam();
    LevelOptions options;
    // An amount of 0 still creates the progression blackboard. The variable read below would
    // otherwise be a null pointer.
    options.extraRope = c.extra;
    RopeLevel level(options);
    // Sets the used length without drawing ropes for it, so the rope count afterwards covers just
    // the rope drawn here.
    level.controller->SetCurrentUsedRopeLength(c.used);
    level.Draw(3, 5);
    EXPECT_EQ(level.controller->Ropes().size(), c.connected ? 1u : 0u);
    EXPECT_FLOAT_EQ(level.controller->currentUsedRopeLength(), c.usedAfter);
    // The blackboard variable and the syncer must agree, as the amount spent has to reach the
    // stored progression.
    EXPECT_NEAR(level.extraVariable->Value(), c.extraAfter, 1e-4f);
    EXPECT_NEAR(level.syncer->ExtraRopeAmount(), c.extraAfter, 1e-4f);
    EXPECT_EQ(level.BudgetText(), c.text);
    EXPECT_EQ(level.LevelText(), c.levelText);
}

// With 18 used, 2 units are normal and the other 3 cost 15 percent of extra rope, so 50 becomes
// 35. With 16 used, 4 are normal and 1 costs 5 percent, so 25 becomes 20. With 17 used and 5
// percent extra, only 3 + 1 = 4 units are there for a rope of 5: it is refused and neither amount
// changes.
INSTANTIATE_TEST_SUITE_P(
    Table, RopeBudget,
    ::testing::Values(BudgetCase{"Fresh", 0, 0, 5, 0, true, "75", "75"},
                      BudgetCase{"NormalOnly", 10, 50, 15, 50, true, "25+50", "75"},
                      BudgetCase{"UsedEighteenExtraFifty", 18, 50, 20, 35, true, "0+35", "35"},
                      BudgetCase{"PartlyFromTheExtra", 16, 25, 20, 20, true, "0+20", "20"},
                      BudgetCase{"BeyondTheBudget", 17, 5, 17, 5, false, "0", "0"}),
    [](const auto& info) { return std::string(info.param.name); });

// A grant of 100 on top of an earlier 30: the display shows the 130 the player has.
TEST(RopeDrawing, TheExtraRopeDisplayAfterAGrantShowsTheWholeExtraRope) {
    LevelOptions options;
    options.extraRope = 30.0f;
    RopeLevel level(options);
    // The new total is stored before the event is raised, because the event carries no amount of
    // its own. Adding the total to the earlier 30 would show 160 instead of 130.
    level.extraVariable->SetValue(130.0f);
    level.extraGained->Raise();
    EXPECT_TRUE(level.controller->ExtraRopeGained());
    EXPECT_FLOAT_EQ(level.remainingExtra->Data(), 130.0f);
}

TEST(RopeDrawing, UndoGivesTheLengthBackToTheNormalBudget) {
    RopeLevel level;
    level.Draw(3, 5);
    level.Draw(3, 7);
    ASSERT_EQ(level.controller->createdRopePacks().size(), 2u);
    // Taken before the undo, while the pack is still listed. The reference turns null once the
    // rope is destroyed, which the check after the next frame relies on.
    engine::Ref<engine::Rope> second = level.controller->Ropes()[1]->rope;

    // Undo takes the latest rope first: the 4 units to pin 7 come back, 5 stay used, and pin 3
    // keeps its link to pin 5.
    level.controller->DestroyLastConnected();
    EXPECT_EQ(level.BudgetText(), "75");
    EXPECT_EQ(level.Pin(3)->ConnectedPins, std::vector<int>{5});
    EXPECT_TRUE(level.Pin(7)->ConnectedPins.empty());
    EXPECT_EQ(level.controller->Ropes().size(), 1u);
    // Packs, pins and budget are updated at once, but the scene object is checked only after a
    // frame has run.
    level.Step(1);
    EXPECT_EQ(second.get(), nullptr) << "the undone rope is destroyed";

    level.controller->DestroyLastConnected();
    EXPECT_EQ(level.BudgetText(), "100");
    EXPECT_FALSE(level.controller->UndoAvailable());
    EXPECT_TRUE(level.Pin(3)->ConnectedPins.empty());
    EXPECT_TRUE(level.Pin(5)->ConnectedPins.empty());
    level.controller->DestroyLastConnected(); // nothing left: nothing happens
    EXPECT_EQ(level.BudgetText(), "100");
    level.Step(1);
    EXPECT_TRUE(level.solver->sceneObject()->transform()->childCount() == 0) << "the rope objects are gone";
}

TEST(RopeDrawing, AReleaseOnTheStartPinDropsTheRopeOnlyAfterOneSecondWithTheSwitch) {
    RopeLevel level;
    level.controller->BreakLastConnectionOnClick = true;
    level.Press(level.PinPosition(3));
    level.Step(4);
    level.Release();
    EXPECT_TRUE(level.connection->LastRopeReady()) << "released within a second: the rope stays";
    level.Press(level.PinPosition(5)); // a press while a rope is ready starts nothing
    level.Step(60);
    // The pointer is on pin 5 after the press, so it has to travel back before the release counts
    // as one on the start pin.
    level.DragTo(level.PinPosition(3), 2);
    level.Release();
    EXPECT_FALSE(level.connection->LastRopeReady());
    EXPECT_FALSE(level.connection->ActiveRopePack());
    EXPECT_EQ(level.BudgetText(), "100") << "nothing was committed";
    level.Draw(3, 5);
    EXPECT_EQ(level.controller->Ropes().size(), 1u) << "drawing goes on";
}

TEST(RopeDrawing, WithoutTheSwitchAReleaseOnTheStartPinKeepsTheRope) {
    RopeLevel level;
    level.Press(level.PinPosition(3));
    // These 80 frames are 1.6 seconds, well over the second after which the rope would drop if the
    // switch were on.
    level.Step(80);
    level.Release();
    EXPECT_TRUE(level.connection->LastRopeReady());
    // The rope is still ready, so this press builds no new one; it takes hold of the existing end
    // again.
    level.Press(level.PinPosition(3));
    level.DragTo(level.PinPosition(5));
    level.Release();
    EXPECT_EQ(level.controller->Ropes().size(), 1u) << "a later hold drags its end on";
}

TEST(RopeDrawing, AHoveredButtonBlocksThePress) {
    RopeLevel level;
    // Set before the press, because the task looks at the hover state when the button goes down.
    // The press is then not taken at all, as down() shows.
    level.hovering->SetData(true);
    level.Press(level.PinPosition(3));
    level.Step(4);
    EXPECT_FALSE(level.connection->ActiveRopePack());
    EXPECT_FALSE(level.task.down());
    EXPECT_EQ(level.drawStartedRaises, 0);
}

TEST(RopeDrawing, VerticalLevelsAndDrawingSurfacesMapTheDragElsewhere) {
    RopeLevel level;
    level.controller->VerticalLevel = true;
    engine::InputSource::SetMousePosition(level.ScreenOf({1, 0.5f, 2}));
    level.Step(1);
    Vector3 onVertical = level.controller->GetMouseIntersectPosition(0.5f);
    EXPECT_NEAR(onVertical.z, 0.0f, 1e-3f);

    level.controller->VerticalLevel = false;
    level.controller->RopeDrawingWithRaycasting = true;
    // With raycasting on, the point comes from a hit on a surface and the height argument gives no
    // fallback.
    EXPECT_EQ(level.controller->GetMouseIntersectPosition(0.5f), Vector3{}) << "no drawing surface: the origin";
    engine::SceneObject* surface = engine::SceneObject::Create("Surface");
    surface->SetLayer(12);
    surface->AddComponent<engine::BoxCollider>()->size = {20, 0.1f, 20};
    // Gives the new collider a frame in the scene before the pointer ray is cast again.
    level.Step(1);
    Vector3 onSurface = level.controller->GetMouseIntersectPosition(0.5f);
    // The box is 0.1 high and centred on the origin, so its top lies at 0.05.
    EXPECT_NEAR(onSurface.y, 0.05f, 1e-3f);
    // The ray slants outwards from the camera at x = 5.5. Aimed at x = 1 at height 0.5, it meets
    // the surface lower down, near x = 0.85, hence the wide tolerance.
    EXPECT_NEAR(onSurface.x, 1.0f, 0.25f);
}

// 2.5 becomes 2 and 3.5 becomes 4, while std::round would turn 2.5 into 3.
TEST(RopeDrawing, TheBudgetTextRoundsHalvesToEven) {
    EXPECT_EQ(RopeController::ToFormatedString(2.5f), "2");
    EXPECT_EQ(RopeController::ToFormatedString(3.5f), "4");
    EXPECT_EQ(RopeController::ToFormatedString(74.6f), "75");
    RopeLevel level;
    // The first argument is the remaining length in units and the second the extra rope in
    // percent: 7 of 20 units is 35, and 35 + 100 gives the level text 135.
    level.controller->UpdateDisplayValues(7.0f, 100.0f);
    EXPECT_EQ(level.BudgetText(), "35+100");
    EXPECT_EQ(level.LevelText(), "135");
    EXPECT_FLOAT_EQ(level.remainingNormal->Data(), 35.0f);
    // A negative remainder is shown as 0, and an extra amount of 0 adds no plus sign.
    level.controller->UpdateDisplayValues(-3.0f, 0.0f);
    EXPECT_EQ(level.BudgetText(), "0");
}

} // namespace
} // namespace game::test
