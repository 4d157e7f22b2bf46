#pragma once
// The developer-console options the hazards' feedback reads: a plain object
// with the console's defaults. The console (start-up services) will create
// and register the real one; until then Current() is a process default that
// tests may change and that the engine reset restores.
//
//   float span = DXOptions::Current().minTriggerTimeSpan;   // 0.075

#include "engine/haptics/haptics.h"

namespace game {

struct DXOptions {
    float minTriggerTimeSpan = 0.075f;
    float minVelocityChange = 0.325f;
    bool playTransientHaptic = false;
    bool incrementalVibration = false;
    float hapticIntensityMultiplier = 0.1f;
    float hapticSharpness = 0.8f;
    float maxIntensity = 1.0f;
    engine::HapticType hapticType = engine::HapticType::LightImpact;

    static DXOptions& Current();
    static void ResetCurrent();
};

} // namespace game
