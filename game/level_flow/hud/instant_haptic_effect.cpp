/*
 * Plays a haptic on entering the effect, provided the target passes a tag check.
 */
#include "game/level_flow/hud/instant_haptic_effect.h"

namespace game {

bool InstantHapticEffect::TargetCarriesTheTags() const {
    const kestrun::IMainBehaviour* target = Target();
    if (target == nullptr) return false;
    // Null entries in the list are skipped, and an empty list accepts whatever target exists. With
    // two tags listed, a target that carries one of them is refused.
    for (const auto& tag : _mustContainedTagsOnTarget)
        if (tag && !target->Tags().Contains(tag->ID())) return false;
    return true;
}

void InstantHapticEffect::OnAnyEnter() {
    EffectState::OnAnyEnter();
    if (!TargetCarriesTheTags()) return;
    if (engine::Haptics::SupportsHaptics()) {
        engine::Haptics::Play(_hapticType);
    } else {
        engine::Haptics::Vibrate();
    }
}

void InstantHapticEffect::Describe(engine::TypeBuilder<InstantHapticEffect>& t) {
    t.Base<kestrun::EffectState>()
        .Field<&InstantHapticEffect::_mustContainedTagsOnTarget>("_mustContainedTagsOnTarget")
        .Field<&InstantHapticEffect::_hapticType>("_hapticType");
}

} // namespace game
