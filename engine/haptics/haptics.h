#pragma once
// The phone's haptic motor. Headless runs feel nothing: every haptic that
// plays is recorded in order in calls(), so tests and tools can read what
// the player would have felt. A global switch (the player's vibration
// setting) silences everything; a device without haptics plays no presets
// or patterns, and callers fall back to a plain vibration.
//
//   Haptics::Play(HapticType::MediumImpact);
//   Haptics::PlayTransient(0.4f, 0.8f);

#include <cstdint>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"

namespace engine {

// Numbered as authored content stores them.
enum class HapticType : uint8_t {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9,
};

class Haptics {
public:
    enum class CallKind { Preset, Transient, Continuous, StopContinuous, Vibrate };
    struct Call {
        CallKind kind;
        HapticType type = HapticType::None; // presets
        float intensity = 0.0f;             // transient and continuous, in [0, 1]
        float sharpness = 0.0f;
        float duration = 0.0f;              // continuous, seconds
        Ref<Component> host;                // continuous: stops with its host
    };

    // A preset pattern; None plays nothing. False when nothing played.
    static bool Play(HapticType type);
    // One tap of the given strength and crispness.
    static bool PlayTransient(float intensity, float sharpness);
    // A buzz over unscaled seconds; with a host it ends when the host is
    // destroyed or disabled. A new one replaces the running one.
    static bool PlayContinuous(float intensity, float sharpness, float duration, Component* host = nullptr);
    static void StopContinuous();
    static bool IsContinuousActive();
    // The plain vibration every phone has; only the global switch stops it.
    static bool Vibrate();

    // The player's setting; off silences everything and stops a running buzz.
    static bool active();
    static void SetActive(bool active);
    // Whether the device has a haptic motor (a test double sets it).
    static bool SupportsHaptics();
    static void SetSupportsHaptics(bool supported);

    static const std::vector<Call>& calls();
    static void ClearCalls();
};

} // namespace engine
