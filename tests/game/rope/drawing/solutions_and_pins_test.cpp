// The level's known solutions, the extra-rope syncer, the pins' own
// behaviour and the authored ropes of GenericRopeCreator.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "game/rope/drawing/generic_rope_creator.h"
#include "game/rope/drawing/level_solutions.h"
#include "game/rope/drawing/s_layer.h"
#include "rope_level.h"

namespace game::test {
namespace {

using engine::Vector3;

// Pin 9 is switched off before the component is created, so it is already inactive whenever the
// dictionary gets built. That leaves pins 3, 5 and 7, hence a size of 3, and looking up 9 gives
// null rather than an inactive pin.
TEST(LevelSolutionsTest, PinsUnderAttachPointsAreFoundByIdAndInactiveOnesLeftOut) {
    RopeLevel level;
    level.Pin(9)->sceneObject()->SetActive(false);
    auto* solutions = engine::SceneObject::Create("Solutions")->AddComponent<LevelSolutions>();
    EXPECT_EQ(solutions->PinsDictionary().size(), 3u);
    ASSERT_NE(solutions->PinsDictionary().Find(5), nullptr);
    EXPECT_EQ(solutions->PinsDictionary().Find(5)->get(), level.Pin(5));
    EXPECT_EQ(solutions->PinsDictionary().Find(9), nullptr);

    // A couple has no direction: 3-5 equals 5-3, while one differing ID is enough to break
    // equality. Its length is the distance between the two pins found in the dictionary, 5 units
    // for this pair.
    SolutionCouple couple{3, 5};
    EXPECT_TRUE(couple.Equals(3, 5));
    EXPECT_TRUE(couple.Equals(5, 3));
    EXPECT_FALSE(couple.Equals(3, 7));
    EXPECT_FLOAT_EQ(couple.GetCoupleLength(solutions->PinsDictionary()), 5.0f);
    engine::LogCapture log;
    // A pin that cannot be found yields a length of 0 and one error naming the missing ID and the
    // couple. The log capture has to exist before this call, or the message would not be
    // collected.
    EXPECT_EQ((SolutionCouple{3, 9}).GetCoupleLength(solutions->PinsDictionary()), 0.0f);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              std::vector<std::string>{"No pin with PinID 9 for the solution couple 3-9"});
}

TEST(LayersTest, LayerNumbersAndMasks) {
    // ToInt gives the layer's index, here 6, whereas ToLayer gives a mask with the bit of that
    // index set, here bit 16. The two are not interchangeable. The collision filter is a mask too:
    // bits 9 and 11 together make 512 + 2048 = 2560.
    EXPECT_EQ(StaticLayers::ToInt(SLayer::RopePinLayer), 6);
    EXPECT_EQ(StaticLayers::ToLayer(SLayer::ExtraRopePinLayer), 1 << 16);
    EXPECT_EQ(StaticLayers::RopeCollisionFilter, (1 << 9) | (1 << 11));
}

struct SyncerCase {
    const char* name;
    float stored; // < 0: no blackboard
    // What the syncer should report after the start, which can differ from the stored value: 3.5
    // is stored but 0 is expected.
    float amount;
    bool hasExtra;
};

class ExtraRopeSyncer : public ::testing::TestWithParam<SyncerCase> {};

TEST_P(ExtraRopeSyncer, TheStoredAmountIsReadAtTheLevelsStart) {
    LevelOptions options;
    // The option must be set before the level is constructed, because the syncer reads the stored
    // amount as the level starts.
    options.extraRope = GetParam().stored;
    RopeLevel level(options);
    EXPECT_FLOAT_EQ(level.syncer->ExtraRopeAmount(), GetParam().amount);
    EXPECT_EQ(level.syncer->HasExtraRope(), GetParam().hasExtra);
    EXPECT_EQ(level.syncer->inMainScene(), GetParam().stored >= 0.0f);
    if (level.extraVariable) EXPECT_FLOAT_EQ(level.extraVariable->Value(), GetParam().amount);
    else EXPECT_EQ(level.syncer->GetExtraRopeVariable(), nullptr);
    // A later sync takes effect only if there is a variable to write to. With a blackboard the
    // amount becomes 30; without one it stays at the 0 read at the start.
    level.syncer->SyncExtraRope(30.0f);
    EXPECT_FLOAT_EQ(level.syncer->ExtraRopeAmount(), level.extraVariable ? 30.0f : GetParam().amount);
}

// The first two cases straddle the threshold, which is inclusive: 3.5 is reduced to 0 and 4.0 is
// kept as it is. The lambda turns each case's name into the test's suffix, so names must be unique
// and made of characters valid in an identifier.
INSTANTIATE_TEST_SUITE_P(Table, ExtraRopeSyncer,
                         ::testing::Values(SyncerCase{"BelowFourIsDropped", 3.5f, 0.0f, false},
                                           SyncerCase{"FourStays", 4.0f, 4.0f, true},
                                           SyncerCase{"Hundred", 100.0f, 100.0f, true},
                                           SyncerCase{"NoBlackboard", -1.0f, 0.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExtraRopeSyncerTest, AChangeOfTheVariableReachesTheBudgetAndTheDisplayShowsIt) {
    LevelOptions options;
    options.extraRope = 0.0f;
    RopeLevel level(options);
    EXPECT_EQ(level.BudgetText(), "100");
    // Writing the variable is enough to change the controller's remaining length; no call to the
    // syncer is needed. That length is not in the units of the displayed 100.
    level.extraVariable->SetValue(50.0f);
    EXPECT_FLOAT_EQ(level.controller->GetRemainingRopeLength(), 30.0f);
    // The display is compared after this signal, which also sets the controller's gained flag. The
    // text then changes from "100" to "0+50", with the extra part after the plus sign.
    level.extraGained->Raise();
    EXPECT_TRUE(level.controller->ExtraRopeGained());
    EXPECT_EQ(level.BudgetText(), "0+50") << "the grant shows the extra rope the player has";
}

TEST(RopePinTest, TheScalePartPopsInAndOutWhenTheGameModeStarts) {
    RopeLevel level;
    auto* started = engine::DataAsset::Create<kestrun::EventSignalContainer<>>();
    engine::SceneObject* o = engine::SceneObject::Create("ScaledPin");
    // Kept inactive until the fields are filled in, so that the pin becomes active with its event,
    // part and delay already in place.
    o->SetActive(false);
    engine::SceneObject* part = engine::SceneObject::Create("Part");
    part->transform()->SetParent(o->transform(), false);
    auto* pin = o->AddComponent<RopePin>();
    pin->ScaleAnimationOnGameStart = true;
    pin->ScalePart = part->transform();
    pin->GameStartedEvent = started;
    pin->Delay = 0.1f;
    o->SetActive(true);
    level.Step(1);
    started->Raise();
    started->Raise(); // unregistered at the first
    // These 20 steps end in the middle of the pop, where the scale overshoots 1.1. After 60 more
    // it has settled back at exactly 1, so the animation leaves no lasting change of size.
    level.Step(5 + 30 / 2);
    EXPECT_GT(part->transform()->localScale().x, 1.1f);
    level.Step(60);
    EXPECT_FLOAT_EQ(part->transform()->localScale().x, 1.0f);
}

TEST(RopePinTest, AnEngineEventPinRunsItsEventOnEachConnection) {
    RopeLevel level;
    auto* pin = level.Pin(7)->sceneObject()->AddComponent<EngineEventRopePin>();
    int runs = 0;
    pin->_onPinConnectedEvent.AddListener([&] { ++runs; });
    // Called directly, so no rope is needed. The argument is the ID of the pin at the other end;
    // it is recorded in ConnectedPins as well as running the event.
    pin->OnConnected(3);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(pin->ConnectedPins, std::vector<int>{3});
}

TEST(GenericRopeCreatorTest, ThroughTheConnectionControllerTheRopesAreOrdinaryConnectedRopes) {
    RopeLevel level;
    engine::SceneObject* o = engine::SceneObject::Create("Authored");
    o->SetActive(false);
    auto* creator = o->AddComponent<GenericRopeCreator>();
    creator->_useConnectionController = true;
    creator->_connectionController = level.connection;
    // Each entry runs from its first pin to its second, and the ropes are made in insertion order.
    // So the second rope, 7 to 3, starts at pin 7, and pin 3, which is in both entries, lists 5
    // before 7.
    creator->pinDictionary.Insert(level.PinCollider(3), level.PinCollider(5));
    creator->pinDictionary.Insert(level.PinCollider(7), level.PinCollider(3));
    o->SetActive(true);
    level.Step(30);
    ASSERT_TRUE(creator->finished());
    ASSERT_EQ(level.controller->Ropes().size(), 2u);
    EXPECT_EQ(level.controller->Ropes()[1]->StartPin(), level.Pin(7));
    EXPECT_EQ(level.Pin(3)->ConnectedPins, (std::vector<int>{5, 7}));
    EXPECT_FALSE(level.controller->UndoAvailable()) << "not on the undo stack";
    EXPECT_EQ(level.BudgetText(), "100") << "and free";
    // Authored ropes made through the controller respond to this signal as well: tearing is on
    // once it has been raised.
    level.prepareSimulation->Raise();
    EXPECT_TRUE(level.controller->Ropes()[0]->rope->tearingEnabled);
}

TEST(GenericRopeCreatorTest, OnItsOwnTheRopesHangBetweenTheirPinsAndGoWithTheCreator) {
    RopeLevel level;
    engine::SceneObject* o = engine::SceneObject::Create("Authored");
    o->SetActive(false);
    auto* creator = o->AddComponent<GenericRopeCreator>();
    // Without a connection controller the creator needs its own configuration and solver to build
    // the rope.
    creator->configuration = level.configuration;
    creator->solver = level.solver;
    creator->pinDictionary.Insert(level.PinCollider(3), level.PinCollider(5));
    o->SetActive(true);
    level.Step(100);
    ASSERT_TRUE(creator->finished());
    ASSERT_EQ(creator->ropePacks().size(), 1u);
    EXPECT_TRUE(level.controller->Ropes().empty()) << "no connection controller lists them";
    // This reference is used again after the creator is destroyed, where it must read as null
    // because the rope went with it.
    engine::Ref<engine::Rope> rope = creator->ropePacks()[0]->rope;
    EXPECT_NEAR(rope->restLength(), 5.0f, 0.15f) << "lengthened to the distance between its pins";
    std::vector<int> chain;
    // The chain holds indices into the solver's positions, in order along the rope, so its last
    // entry is the particle held at pin 5.
    rope->ActiveParticles(chain);
    EXPECT_NEAR(Vector3::Distance(level.solver->positions[chain.back()], level.PinPosition(5)), 0.0f, 1e-3f);
    engine::Object::Destroy(o);
    level.Step(1);
    EXPECT_EQ(rope.get(), nullptr);
}

} // namespace
} // namespace game::test
