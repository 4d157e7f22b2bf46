/*
 * Implements the change notification of the IK data: each setter here compares, stores, then
 * raises events. Floats share SetFloat, while vectors and the rotation compare for themselves;
 * both routes end in Changed, except for the angle limits, which have no event of their own.
 * Handlers receive the data object rather than the value and read the new value back through its
 * getters, which is why the store comes before the events.
 */
#include "framework/animation/ik/ik_data.h"

namespace kestrun {

namespace {

// A NaN on either side compares unequal yet counts as no change.
bool FloatChanged(float before, float after) { return before == before && after == after && before != after; }

} // namespace

// The property's own event goes first, so its handlers are invoked before those that recalculate.
// Passing this lets one handler serve several data objects.
void IKDataBase::Changed(ChangeEvent& own) {
    own.Invoke(this);
    onRequireRecalculate.Invoke(this);
}

// The comparison has to precede the store, or member would already equal value. The store itself
// is unconditional, so a NaN gets in silently, and so does the number that replaces it: 0.3, NaN,
// 0.5 raises nothing at either step.
void IKDataBase::SetFloat(float& member, float value, ChangeEvent& own) {
    const bool changed = FloatChanged(member, value);
    member = value;
    if (changed) Changed(own);
}

// These five setters do not clamp: a weight of 1.5 is stored and announced like any other. Each
// must pass the member and the event of the same property.
void IKDataBase::SetWeight(float value) { SetFloat(weight_, value, onWeightChanged); }
void IKDataBase::SetPositionWeight(float value) { SetFloat(positionWeight_, value, onPositionWeightChanged); }
void IKDataBase::SetRotationWeight(float value) { SetFloat(rotationWeight_, value, onRotationWeightChanged); }
void IKDataBase::SetVerticalWeight(float value) { SetFloat(verticalWeight_, value, onVerticalWeightChanged); }
void IKDataBase::SetHorizontalWeight(float value) { SetFloat(horizontalWeight_, value, onHorizontalWeightChanged); }

// As in the setters below, the value is stored even when the approximate comparison sees no
// change, so the getter returns exactly what was last set.
void IKDataBase::SetHorizontalAngleLimits(engine::Vector2 value) {
    const bool changed = horizontalAngleLimits_ != value;
    horizontalAngleLimits_ = value;
    if (changed) onRequireRecalculate.Invoke(this);
}

void IKDataBase::SetVerticalAngleLimits(engine::Vector2 value) {
    const bool changed = verticalAngleLimits_ != value;
    verticalAngleLimits_ = value;
    if (changed) onRequireRecalculate.Invoke(this);
}

void IKDataBase::SetRotation(engine::Quaternion value) {
    const bool changed = rotation_ != value;
    rotation_ = value;
    if (changed) Changed(onRotationChanged);
}

void IKDataBase::SetPosition(engine::Vector3 value) {
    const bool changed = position_ != value;
    position_ = value;
    if (changed) Changed(onPositionChanged);
}

// Independent of the look-at direction: setting either one leaves the other as it was.
void IKDataBase::SetLookAtPosition(engine::Vector3 value) {
    const bool changed = lookAtPosition_ != value;
    lookAtPosition_ = value;
    if (changed) Changed(onLookAtPositionChanged);
}

// Stored as given, without normalising.
void IKDataBase::SetLookAtDirection(engine::Vector3 value) {
    const bool changed = lookAtDirection_ != value;
    lookAtDirection_ = value;
    if (changed) Changed(onLookAtDirectionChanged);
}

// The change events are not described as fields, so subscriptions are no part of the described
// data.
void IKDataBase::Describe(engine::TypeBuilder<IKDataBase>& t) {
    using engine::FieldAccess;
    using D = IKDataBase;
    t.Field<&D::usePositionLerp_>("_usePositionLerp", FieldAccess::Private)
        .Field<&D::positionLerpSpeed_>("_positionLerpSpeed", FieldAccess::Private)
        .Field<&D::useRotationLerp_>("_useRotationLerp", FieldAccess::Private)
        .Field<&D::rotationLerpSpeed_>("_rotationLerpSpeed", FieldAccess::Private)
        .Field<&D::weight_>("_weight", FieldAccess::Private)
        .Field<&D::positionWeight_>("_positionWeight", FieldAccess::Private)
        .Field<&D::rotationWeight_>("_rotationWeight", FieldAccess::Private)
        .Field<&D::verticalWeight_>("_verticalWeight", FieldAccess::Private)
        .Field<&D::horizontalWeight_>("_horizontalWeight", FieldAccess::Private)
        .Field<&D::horizontalAngleLimits_>("_horizontalAngleLimits", FieldAccess::Private)
        .Field<&D::verticalAngleLimits_>("_verticalAngleLimits", FieldAccess::Private)
        .Field<&D::rotation_>("_rotation", FieldAccess::Private)
        .Field<&D::position_>("_position", FieldAccess::Private)
        .Field<&D::lookAtPosition_>("_lookAtPosition", FieldAccess::Private)
        .Field<&D::lookAtDirection_>("_lookAtDirection", FieldAccess::Private);
}

// Naming the base brings in its fields, so only the three arm weights are listed here.
void IKDataHand::Describe(engine::TypeBuilder<IKDataHand>& t) {
    using engine::FieldAccess;
    t.Base<IKDataBase>()
        .Field<&IKDataHand::handWeight_>("_handWeight", FieldAccess::Private)
        .Field<&IKDataHand::lowerArmWeight_>("_lowerArmWeight", FieldAccess::Private)
        .Field<&IKDataHand::upperArmWeight_>("_upperArmWeight", FieldAccess::Private);
}

} // namespace kestrun
