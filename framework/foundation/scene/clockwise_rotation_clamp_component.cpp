#include "framework/foundation/scene/clockwise_rotation_clamp_component.h"

#include "engine/core/debug.h"
#include "framework/foundation/extensions/k_vector_calculation_extensions.h"

namespace kestrun {

namespace {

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
    if (ClampYaw) {
        if (AllSet(_yawRotate, _fromYaw, _toYaw, _yawRotate)) {
            angleYaw = K::GetClampedRotationAngle(_yawRotate->forward(), angleYaw, _fromYaw->forward(),
                                                  _toYaw->forward(), _yawRotate->up());
        } else {
            missing("yaw");
        }
    }
    if (ClampPitch) {
        if (AllSet(_pitchRotate, _fromPitch, _toPitch, _yawRotate)) {
            anglePitch = K::GetClampedRotationAngle(_pitchRotate->forward(), anglePitch, _fromPitch->forward(),
                                                    _toPitch->forward(), _yawRotate->right());
        } else {
            missing("pitch");
        }
    }
    if (ClampRoll) {
        if (AllSet(_rollRotate, _fromRoll, _toRoll, _pitchRotate)) {
            angleRoll = K::GetClampedRotationAngle(_rollRotate->forward(), angleRoll, _fromRoll->forward(),
                                                   _toRoll->forward(), _pitchRotate->forward());
        } else {
            missing("roll");
        }
    }
}

void ClockwiseRotationClampComponent::Describe(engine::TypeBuilder<ClockwiseRotationClampComponent>& t) {
    using C = ClockwiseRotationClampComponent;
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&C::_gizmosEnabled>("_gizmosEnabled", FieldAccess::Private)
        .Field<&C::ClampYaw>("ClampYaw")
        .Field<&C::_fromYaw>("_fromYaw", FieldAccess::Private)
        .Field<&C::_toYaw>("_toYaw", FieldAccess::Private)
        .Field<&C::_yawRotate>("_yawRotate", FieldAccess::Private)
        .Field<&C::ClampPitch>("ClampPitch")
        .Field<&C::_fromPitch>("_fromPitch", FieldAccess::Private)
        .Field<&C::_toPitch>("_toPitch", FieldAccess::Private)
        .Field<&C::_pitchRotate>("_pitchRotate", FieldAccess::Private)
        .Field<&C::ClampRoll>("ClampRoll")
        .Field<&C::_fromRoll>("_fromRoll", FieldAccess::Private)
        .Field<&C::_toRoll>("_toRoll", FieldAccess::Private)
        .Field<&C::_rollRotate>("_rollRotate", FieldAccess::Private);
}

} // namespace kestrun
