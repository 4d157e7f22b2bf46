/*
 * Lets tweens read and write a transform's values through plain function pointers, with each value
 * carried as a Vector4. The constants at the end pair a reader with its writer and, for rotations,
 * name the blend. The position writers honour the axis mask, while those for scale and rotation
 * ignore it.
 */
#include "engine/tween/transform_accessors.h"

#include "engine/core/scene/transform.h"
#include "engine/math/quaternion.h"

namespace engine::transform_accessors {
namespace {

// The cast is unchecked, so these accessors may only be given an object that is a Transform.
const Transform* Of(const Object* o) { return static_cast<const Transform*>(o); }
Transform* Of(Object* o) { return static_cast<Transform*>(o); }

// Both conversions must keep the same component order, and neither normalises.
Vector4 FromQuaternion(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
Quaternion AsQuaternion(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }

Vector4 ReadPosition(const Object* o) { return Vector4(Of(o)->position()); }
void WritePosition(Object* o, const Vector4& v, uint8_t axes) {
    Transform* t = Of(o);
    // With a partial mask the position is read afresh at each write, so the axes left out follow
    // whatever else moves the transform.
    t->SetPosition(axes == kTweenAllAxes ? Vector3(v) : WithAxes(t->position(), v, axes));
}

Vector4 ReadLocalPosition(const Object* o) { return Vector4(Of(o)->localPosition()); }
void WriteLocalPosition(Object* o, const Vector4& v, uint8_t axes) {
    Transform* t = Of(o);
    t->SetLocalPosition(axes == kTweenAllAxes ? Vector3(v) : WithAxes(t->localPosition(), v, axes));
}

Vector4 ReadLocalScale(const Object* o) { return Vector4(Of(o)->localScale()); }
void WriteLocalScale(Object* o, const Vector4& v, uint8_t) { Of(o)->SetLocalScale(Vector3(v)); }

Vector4 ReadLocalRotation(const Object* o) { return FromQuaternion(Of(o)->localRotation()); }
void WriteLocalRotation(Object* o, const Vector4& v, uint8_t) { Of(o)->SetLocalRotation(AsQuaternion(v)); }

Vector4 ReadRotation(const Object* o) { return FromQuaternion(Of(o)->rotation()); }
void WriteRotation(Object* o, const Vector4& v, uint8_t) { Of(o)->SetRotation(AsQuaternion(v)); }

// Looking from where the transform is when the turn starts; on the point
// itself there is no direction, and the turn keeps the rotation it has.
Vector4 AimAtPoint(const Object* o, const Vector4& from, const TweenAim& aim) {
    const Vector3 direction = aim.point - Of(o)->position();
    return direction.SqrMagnitude() > 0.0f ? FromQuaternion(Quaternion::LookRotation(direction, aim.up)) : from;
}

} // namespace

const TweenAccessor kPosition{&ReadPosition, &WritePosition};
const TweenAccessor kLocalPosition{&ReadLocalPosition, &WriteLocalPosition};
const TweenAccessor kLocalScale{&ReadLocalScale, &WriteLocalScale};
// Slerp turns at an even rate along the arc, where blending the four components separately would
// not keep unit length.
const TweenAccessor kLocalRotation{&ReadLocalRotation, &WriteLocalRotation, TweenBlend::Slerp};
// Works on the world rotation, unlike kLocalRotation, and has AimAtPoint work out the end rotation
// from the transform's position.
const TweenAccessor kLookAt{&ReadRotation, &WriteRotation, TweenBlend::Slerp, &AimAtPoint};

} // namespace engine::transform_accessors
