/*
 * Records haptic calls in a list instead of driving a motor, and tracks the one continuous buzz
 * that may be running. All functions share a single state: the switch and the motor flag gate what
 * is recorded, while the buzz fields hold when and with which host it ends. Expiry is worked out
 * when asked for, so no stop is recorded for a buzz that simply runs out.
 */
#include "engine/haptics/haptics.h"

#include <algorithm>

#include "engine/core/loop/application.h"
#include "engine/core/loop/time.h"

namespace engine {
namespace {

struct HapticsState {
    std::vector<Haptics::Call> calls;
    bool active = true;
    bool supported = true;
    bool buzzing = false;
    float buzzEnds = 0.0f;
    Ref<Component> buzzHost;
    // Tells a buzz started without a host from one whose host is gone, since buzzHost is null in
    // both cases.
    bool hadHost = false;
};

void ResetHaptics();

HapticsState& H() {
    // Built on first use, which also adds the reset hook exactly once.
    static HapticsState* state = [] {
        AddResetHook(&ResetHaptics);
        return new HapticsState();
    }();
    return *state;
}

// Assigned in place, so references to the state stay valid. It empties the call list and turns the
// switch and the motor flag back on.
void ResetHaptics() { H() = HapticsState{}; }

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Presets and patterns need both the switch and the motor.
bool CanPlay() { return H().active && H().supported; }

} // namespace

bool Haptics::Play(HapticType type) {
    if (!CanPlay() || type == HapticType::None) return false;
    H().calls.push_back({CallKind::Preset, type});
    return true;
}

bool Haptics::PlayTransient(float intensity, float sharpness) {
    if (!CanPlay()) return false;
    H().calls.push_back({CallKind::Transient, HapticType::None, Clamp01(intensity), Clamp01(sharpness)});
    return true;
}

bool Haptics::PlayContinuous(float intensity, float sharpness, float duration, Component* host) {
    // Written as a negated comparison so that NaN is refused along with zero and negative
    // durations.
    if (!CanPlay() || !(duration > 0.0f)) return false;
    HapticsState& h = H();
    h.calls.push_back({CallKind::Continuous, HapticType::None, Clamp01(intensity), Clamp01(sharpness), duration, host});
    h.buzzing = true;
    // A buzz of 0.5 s started at 10 s ends at 10.5 s, and at exactly 10.5 s it no longer counts as
    // active.
    h.buzzEnds = Time::unscaledTime() + duration;
    h.buzzHost = host;
    h.hadHost = host != nullptr;
    return true;
}

void Haptics::StopContinuous() {
    HapticsState& h = H();
    // A buzz that has already ended only has its flag cleared; a stop is recorded just for one
    // that is still running.
    if (!IsContinuousActive()) {
        h.buzzing = false;
        return;
    }
    h.buzzing = false;
    h.calls.push_back({CallKind::StopContinuous});
}

bool Haptics::IsContinuousActive() {
    const HapticsState& h = H();
    if (!h.buzzing || !h.active || Time::unscaledTime() >= h.buzzEnds) return false;
    if (!h.hadHost) return true;
    const Component* host = h.buzzHost.get();
    return host != nullptr && host->isActiveAndEnabled();
}

bool Haptics::Vibrate() {
    // Does not look at the motor flag, so this still works as the fallback where presets are
    // refused.
    if (!H().active) return false;
    H().calls.push_back({CallKind::Vibrate});
    return true;
}

bool Haptics::active() { return H().active; }

void Haptics::SetActive(bool active) {
    // Must run before the switch is cleared: IsContinuousActive is false while the switch is off,
    // so the stop would go unrecorded.
    if (!active) StopContinuous();
    H().active = active;
}

bool Haptics::SupportsHaptics() { return H().supported; }
void Haptics::SetSupportsHaptics(bool supported) { H().supported = supported; }

// The reference is to the live list, so later plays, ClearCalls and a reset change what the caller
// sees.
const std::vector<Haptics::Call>& Haptics::calls() { return H().calls; }
void Haptics::ClearCalls() { H().calls.clear(); }

} // namespace engine
