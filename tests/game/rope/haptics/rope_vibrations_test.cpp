// The rope haptics on the real drawing level.

#include <gtest/gtest.h>

#include <vector>

#include "../drawing/rope_level.h"
#include "engine/haptics/haptics.h"
#include "game/rope/haptics/rope_vibrations.h"

namespace game::test {
namespace {

// Reads the engine-wide call log in the order of the calls, so the result covers whatever was
// played since the last ClearCalls. A light impact is dropped whoever played it, which means these
// tests can't notice one coming from the component.
std::vector<engine::HapticType> RopePresets() {
    std::vector<engine::HapticType> presets;
    for (const engine::Haptics::Call& call : engine::Haptics::calls())
        if (call.kind == engine::Haptics::CallKind::Preset && call.type != engine::HapticType::LightImpact)
            presets.push_back(call.type); // the drag's light taps are the drawing controller's
    return presets;
}

TEST(RopeVibrations, SoftOnStartAndConnectMediumOnTheFirstTearOnly) {
    using engine::HapticType;
    engine::Haptics::SetSupportsHaptics(true);
    RopeLevel level;
    level.connection->tearOnce = true;
    level.controller->sceneObject()->AddComponent<RopeVibrations>();
    RopeLevel::Step(1);
    // Building the level and the first step may already have logged calls; clearing here makes the
    // lists below start with the press.
    engine::Haptics::ClearCalls();

    level.Press(level.PinPosition(3));
    level.Step(4);
    EXPECT_EQ(RopePresets(), std::vector<HapticType>{HapticType::SoftImpact}) << "the rope started at its pin";
    level.DragTo(level.PinPosition(5));
    level.Release();
    // The list has grown since the press: the first entry is the start at pin 3, the second the
    // connection at pin 5.
    EXPECT_EQ(RopePresets(), (std::vector<HapticType>{HapticType::SoftImpact, HapticType::SoftImpact}));

    // Drops the two soft impacts, so that the final comparison holds the tear alone. Two tear
    // calls must yield one medium impact.
    engine::Haptics::ClearCalls();
    level.prepareSimulation->Raise();
    level.connection->TearAllRopes();
    level.connection->TearAllRopes();
    level.Step(2);
    EXPECT_EQ(RopePresets(), std::vector<HapticType>{HapticType::MediumImpact});
}

TEST(RopeVibrations, ADestroyedComponentFeelsNothing) {
    engine::Haptics::SetSupportsHaptics(true);
    RopeLevel level;
    auto* vibrations = level.controller->sceneObject()->AddComponent<RopeVibrations>();
    RopeLevel::Step(1);
    // Destroys the component but keeps its object, because the drawing controller on it still has
    // to draw the rope. The drag's light taps may still be logged; RopePresets leaves them out, so
    // an empty list is the right expectation.
    engine::Object::Destroy(vibrations);
    RopeLevel::Step(1);
    engine::Haptics::ClearCalls();
    level.Draw(3, 5);
    EXPECT_TRUE(RopePresets().empty());
}

} // namespace
} // namespace game::test
