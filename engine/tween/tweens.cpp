/*
 * Turns each tween request into a TweenEngine::Create call, then fills in the record fields that
 * call does not take. Transform tweens pair an accessor with an end value packed into a Vector4
 * and pass through Make to Tweens::To, where a null subject is refused. Float and Sequence call
 * the engine directly, with neither accessor nor subject. The kill and count calls only forward to
 * the engine.
 */
#include "engine/tween/tweens.h"

#include <string>
#include <utility>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/transform.h"
#include "engine/tween/transform_accessors.h"
#include "engine/tween/tween_engine.h"

namespace engine {
namespace {

namespace ta = transform_accessors;

Tween Make(const char* name, const TweenAccessor& accessor, Transform* transform, Vector4 to, float duration,
           uint8_t axes = kTweenAllAxes) {
    return Tweens::To(accessor, transform, to, duration, axes, name);
}

// The axis is compared for equality, so a mask of several axes would set nothing here. MoveY to 5
// gives y = 5 with the mask kTweenAxisY, and that mask tells the accessor which component to
// write.
Vector4 Axis(float value, uint8_t axis) {
    Vector4 v;
    if (axis == kTweenAxisX) v.x = value;
    if (axis == kTweenAxisY) v.y = value;
    if (axis == kTweenAxisZ) v.z = value;
    return v;
}

Vector4 Of(Quaternion q) { return {q.x, q.y, q.z, q.w}; }

} // namespace

Tween Tweens::To(const TweenAccessor& accessor, Object* subject, Vector4 to, float duration, uint8_t axes,
                 const char* maker) {
    // Refused before Create, so no tween exists for a null subject. Make passes its name through,
    // giving messages such as "Tweens.MoveX: the target is null".
    if (subject == nullptr) {
        Debug::LogError(std::string(maker) + ": the target is null");
        return {};
    }
    // The accessor goes in by address, which is why the header deletes the overload taking a
    // temporary.
    Tween tween = TweenEngine::Create(TweenKind::Value, &accessor, subject, to, duration);
    TweenEngine::At(TweenEngine::SlotOf(tween)).axes = axes;
    return tween;
}

void Tweens::Init() { TweenEngine::EnsureHooked(); }

Tween Tweens::Move(Transform* transform, Vector3 to, float duration) {
    return Make("Tweens.Move", ta::kPosition, transform, Vector4(to), duration);
}
Tween Tweens::MoveX(Transform* transform, float to, float duration) {
    return Make("Tweens.MoveX", ta::kPosition, transform, Axis(to, kTweenAxisX), duration, kTweenAxisX);
}
Tween Tweens::MoveY(Transform* transform, float to, float duration) {
    return Make("Tweens.MoveY", ta::kPosition, transform, Axis(to, kTweenAxisY), duration, kTweenAxisY);
}
Tween Tweens::MoveZ(Transform* transform, float to, float duration) {
    return Make("Tweens.MoveZ", ta::kPosition, transform, Axis(to, kTweenAxisZ), duration, kTweenAxisZ);
}
Tween Tweens::LocalMove(Transform* transform, Vector3 to, float duration) {
    return Make("Tweens.LocalMove", ta::kLocalPosition, transform, Vector4(to), duration);
}
Tween Tweens::LocalMoveX(Transform* transform, float to, float duration) {
    return Make("Tweens.LocalMoveX", ta::kLocalPosition, transform, Axis(to, kTweenAxisX), duration, kTweenAxisX);
}
Tween Tweens::LocalMoveY(Transform* transform, float to, float duration) {
    return Make("Tweens.LocalMoveY", ta::kLocalPosition, transform, Axis(to, kTweenAxisY), duration, kTweenAxisY);
}
Tween Tweens::LocalMoveZ(Transform* transform, float to, float duration) {
    return Make("Tweens.LocalMoveZ", ta::kLocalPosition, transform, Axis(to, kTweenAxisZ), duration, kTweenAxisZ);
}
Tween Tweens::Scale(Transform* transform, Vector3 to, float duration) {
    return Make("Tweens.Scale", ta::kLocalScale, transform, Vector4(to), duration);
}
Tween Tweens::Scale(Transform* transform, float to, float duration) {
    return Make("Tweens.Scale", ta::kLocalScale, transform, Vector4(to, to, to, 0.0f), duration);
}
Tween Tweens::LocalRotate(Transform* transform, Quaternion to, float duration) {
    // Normalized first so that the end value is a unit rotation: (0, 0, 0, 2) becomes (0, 0, 0,
    // 1).
    return Make("Tweens.LocalRotate", ta::kLocalRotation, transform, Of(Quaternion::Normalize(to)), duration);
}
Tween Tweens::LocalRotate(Transform* transform, Vector3 toEulerAngles, float duration) {
    return LocalRotate(transform, Quaternion::Euler(toEulerAngles), duration);
}

Tween Tweens::LookAt(Transform* transform, Vector3 point, float duration, Vector3 up) {
    Tween tween = Make("Tweens.LookAt", ta::kLookAt, transform, {}, duration);
    // Make gives an inactive handle for a null transform, so the record is looked up with a check
    // here instead of through At.
    if (TweenRecord* r = TweenEngine::Find(tween)) {
        r->x->aim = {point, up};
    }
    return tween;
}

Tween Tweens::Float(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    // Calling an empty std::function throws, so both are checked before a tween that would call
    // them is made.
    if (!getter || !setter) {
        Debug::LogError("Tweens.Float: the getter or setter is empty");
        return {};
    }
    Tween tween = TweenEngine::Create(TweenKind::Float, nullptr, nullptr, {to, 0.0f, 0.0f, 0.0f}, duration);
    TweenRecord& r = TweenEngine::At(TweenEngine::SlotOf(tween));
    r.x->getter = std::move(getter);
    r.x->setter = std::move(setter);
    return tween;
}

Tween Tweens::Sequence() {
    Tween tween = TweenEngine::Create(TweenKind::Sequence, nullptr, nullptr, {}, 0.0f);
    // Set after Create, replacing whatever ease the new record holds.
    TweenEngine::At(TweenEngine::SlotOf(tween)).ease = Ease::Linear;
    return tween;
}

// The second argument separates this from KillAll: a null target alone does not ask for every
// tween, the true flag does.
int Tweens::Kill(const Object* target, bool complete) { return TweenEngine::KillWhere(target, false, complete); }

int Tweens::KillAll(bool complete) { return TweenEngine::KillWhere(nullptr, true, complete); }

int Tweens::ActiveCount() { return TweenEngine::ActiveCount(); }

} // namespace engine
