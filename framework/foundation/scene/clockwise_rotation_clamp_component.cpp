/*
 * Limits three requested turns, each against its own sector, and hands them back through the same
 * references. For each axis the live directions of the transforms go to the shared clamp helper,
 * together with the axis to turn about. The axes form a chain: yaw turns about its own up, pitch
 * about the yaw transform's right, roll about the pitch transform's forward. The transforms are
 * only read here, so applying the results is left to the caller.
 */
#include "framework/foundation/scene/clockwise_rotation_clamp_component.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/foundation/extensions/k_vector_calculation_extensions.h"

namespace kestrun {

namespace {

// The axis owner is checked too because its direction is read as well; yaw passes the same
// transform twice since it owns its axis.
bool AllSet(const engine::Ref<engine::Transform>& a, const engine::Ref<engine::Transform>& b,
            const engine::Ref<engine::Transform>& c, const engine::Ref<engine::Transform>& axisOwner) {
    return a && b && c && axisOwner;
}

} // namespace

void ClockwiseRotationClampComponent::Clamp(float& angleYaw, float& anglePitch, float& angleRoll) const {
    using K = KVectorCalculationExtensions;
    // An axis missing one of its transforms is left unclamped, with an error.
    const auto missing = [this](const char* axis) {
        engine::Debug::LogError(std::string("ClockwiseRotationClampComponent: the ") + axis +
                                    " clamp is missing a transform",
                                this);
    };
    // A switched-off axis is skipped without an error, and its angle returns exactly as it came
    // in.
    if (ClampYaw) {
        if (AllSet(yawRotate_, fromYaw_, toYaw_, yawRotate_)) {
            angleYaw = K::GetClampedRotationAngle(yawRotate_->forward(), angleYaw, fromYaw_->forward(),
                                                  toYaw_->forward(), yawRotate_->up());
        } else {
            missing("yaw");
        }
    }
    // Pitch needs yawRotate_ for its axis even when ClampYaw is off.
    if (ClampPitch) {
        if (AllSet(pitchRotate_, fromPitch_, toPitch_, yawRotate_)) {
            anglePitch = K::GetClampedRotationAngle(pitchRotate_->forward(), anglePitch, fromPitch_->forward(),
                                                    toPitch_->forward(), yawRotate_->right());
        } else {
            missing("pitch");
        }
    }
    // Roll likewise depends on pitchRotate_, whether or not ClampPitch is on.
    if (ClampRoll) {
        if (AllSet(rollRotate_, fromRoll_, toRoll_, pitchRotate_)) {
            angleRoll = K::GetClampedRotationAngle(rollRotate_->forward(), angleRoll, fromRoll_->forward(),
                                                   toRoll_->forward(), pitchRotate_->forward());
        } else {
            missing("roll");
        }
    }
}

void ClockwiseRotationClampComponent::Describe(engine::TypeBuilder<ClockwiseRotationClampComponent>& t) {
    using C = ClockwiseRotationClampComponent;
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&C::gizmosEnabled_>("_gizmosEnabled", FieldAccess::Private)
        .Field<&C::ClampYaw>("ClampYaw")
        .Field<&C::fromYaw_>("_fromYaw", FieldAccess::Private)
        .Field<&C::toYaw_>("_toYaw", FieldAccess::Private)
        .Field<&C::yawRotate_>("_yawRotate", FieldAccess::Private)
        .Field<&C::ClampPitch>("ClampPitch")
        .Field<&C::fromPitch_>("_fromPitch", FieldAccess::Private)
        .Field<&C::toPitch_>("_toPitch", FieldAccess::Private)
        .Field<&C::pitchRotate_>("_pitchRotate", FieldAccess::Private)
        .Field<&C::ClampRoll>("ClampRoll")
        .Field<&C::fromRoll_>("_fromRoll", FieldAccess::Private)
        .Field<&C::toRoll_>("_toRoll", FieldAccess::Private)
        .Field<&C::rollRotate_>("_rollRotate", FieldAccess::Private);
}

} // namespace kestrun
