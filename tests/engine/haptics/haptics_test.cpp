// Haptics are recorded, gated by the player's switch and the device's motor.

#include "engine/haptics/haptics.h"

#include <gtest/gtest.h>

#include "engine/core/loop/application.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_registry.h"
#include "engine/haptics/haptics_types.h"

namespace engine {
namespace {

using Kind = Haptics::CallKind;

// Plays haptics through the static Haptics interface and reads the results back from its list of
// recorded calls and its continuous-haptic flag. A request that is refused returns false and
// leaves no record, so the size of the list matters as much as its content. Host is an empty
// component that gives a continuous haptic an owner whose deactivation can end it.
struct Host : Component {};

TEST(HapticsTest, PlayedHapticsAreRecordedInOrderWithClampedValues) {
    EXPECT_TRUE(Haptics::Play(HapticType::MediumImpact));
    EXPECT_TRUE(Haptics::PlayTransient(1.4f, 0.8f));
    EXPECT_TRUE(Haptics::PlayContinuous(0.25f, -1.0f, 5.0f));
    EXPECT_FALSE(Haptics::Play(HapticType::None));
    const auto& calls = Haptics::calls();
    // The refused None preset is not among the three. Intensity 1.4 is clamped to 1 and sharpness
    // -1 to 0, while 0.8 and the duration of 5 pass unchanged.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, Kind::Preset);
    EXPECT_EQ(calls[0].type, HapticType::MediumImpact);
    EXPECT_EQ(calls[1].kind, Kind::Transient);
    EXPECT_EQ(calls[1].intensity, 1.0f);
    EXPECT_EQ(calls[1].sharpness, 0.8f);
    EXPECT_EQ(calls[2].kind, Kind::Continuous);
    EXPECT_EQ(calls[2].sharpness, 0.0f);
    EXPECT_EQ(calls[2].duration, 5.0f);
}

TEST(HapticsTest, TheSwitchSilencesEverythingAndADeviceWithoutAMotorOnlyVibrates) {
    Haptics::SetActive(false);
    EXPECT_FALSE(Haptics::Play(HapticType::LightImpact));
    EXPECT_FALSE(Haptics::Vibrate());
    Haptics::SetActive(true);
    Haptics::SetSupportsHaptics(false);
    EXPECT_FALSE(Haptics::SupportsHaptics());
    EXPECT_FALSE(Haptics::Play(HapticType::LightImpact));
    EXPECT_FALSE(Haptics::PlayTransient(0.5f, 0.5f));
    // The switch blocks Vibrate too, but a missing motor blocks only the presets and shaped
    // haptics, so this is the single recorded call.
    EXPECT_TRUE(Haptics::Vibrate());
    ASSERT_EQ(Haptics::calls().size(), 1u);
    EXPECT_EQ(Haptics::calls()[0].kind, Kind::Vibrate);
}

TEST(HapticsTest, AContinuousHapticEndsAfterItsDurationOrWithItsHost) {
    Haptics::PlayContinuous(0.5f, 0.5f, 0.3f);
    EXPECT_TRUE(Haptics::IsContinuousActive());
    // Three frames of 0.1 seconds use up the duration of 0.3.
    Application::Run(3, 0.1f);
    EXPECT_FALSE(Haptics::IsContinuousActive());

    SceneObject* hazard = SceneObject::Create("hazard");
    auto* host = hazard->AddComponent<Host>();
    Haptics::PlayContinuous(0.5f, 0.5f, 5.0f, host);
    EXPECT_TRUE(Haptics::IsContinuousActive());
    // Deactivating the host's object ends the haptic at once, with no frame in between. Activating
    // it again does not bring the haptic back.
    hazard->SetActive(false);
    EXPECT_FALSE(Haptics::IsContinuousActive());
    hazard->SetActive(true);
    Object::DestroyImmediate(hazard);
    EXPECT_FALSE(Haptics::IsContinuousActive());

    Haptics::PlayContinuous(0.5f, 0.5f, 5.0f);
    Haptics::SetActive(false);
    EXPECT_FALSE(Haptics::IsContinuousActive());
    // Switching haptics off while one is playing records a stop as the last call.
    EXPECT_EQ(Haptics::calls().back().kind, Kind::StopContinuous);
}

TEST(HapticsTest, ContentNamesPresetsWithTheirNumbers) {
    RegisterHapticsTypes();
    const TypeInfo& type = TypeOf<HapticType>();
    ASSERT_NE(type.FindEnumName("SoftImpact"), nullptr);
    // Content refers to presets by name and number, so renumbering the enum would change what
    // existing content plays.
    EXPECT_EQ(type.FindEnumName("SoftImpact")->value, 8);
    EXPECT_EQ(type.FindEnumValue(4)->name, "LightImpact");
}

} // namespace
} // namespace engine
