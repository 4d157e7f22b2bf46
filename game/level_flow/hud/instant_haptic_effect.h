#pragma once
// An effect that plays a haptic preset when it lands on a target that
// carries every listed tag; a device without haptics gets a plain
// vibration instead.
//
//   {"type": "InstantHapticEffect", "fields": {"_mustContainedTagsOnTarget": ["tags/Player"],
//     "_hapticType": "MediumImpact"}}

#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/haptics/haptics.h"
#include "framework/actors/states/effect_states.h"
#include "framework/foundation/services/generic_key.h"

namespace game {

class InstantHapticEffect : public kestrun::EffectState {
public:
    std::vector<engine::Ref<kestrun::GenericKey>> _mustContainedTagsOnTarget;
    engine::HapticType _hapticType = engine::HapticType::LightImpact;

    static void Describe(engine::TypeBuilder<InstantHapticEffect>& t);

protected:
    void OnAnyEnter() override;

private:
    bool TargetCarriesTheTags() const;
};

} // namespace game
