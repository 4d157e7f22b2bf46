#pragma once
// Keeps yaw, pitch and roll turns inside clockwise sectors: for each axis
// the forwards of a from and a to transform bound the sector, and the
// rotate transform is the one being turned. Callers pass the turns they
// want and get back the turns allowed.

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"

namespace kestrun {

class ClockwiseRotationClampComponent final : public engine::Component {
public:
    // Replaces the angle of each clamped axis by the allowed one (degrees).
    void Clamp(float& angleYaw, float& anglePitch, float& angleRoll) const;

    bool gizmosEnabled_ = true;
    bool ClampYaw = true;
    engine::Ref<engine::Transform> fromYaw_, toYaw_, yawRotate_;
    bool ClampPitch = true;
    engine::Ref<engine::Transform> fromPitch_, toPitch_, pitchRotate_;
    bool ClampRoll = true;
    engine::Ref<engine::Transform> fromRoll_, toRoll_, rollRotate_;

    static void Describe(engine::TypeBuilder<ClockwiseRotationClampComponent>& t);
};

} // namespace kestrun
