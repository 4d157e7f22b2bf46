#include "engine/tween/tweens.h"

#include <string>
#include <utility>

#include "engine/core/debug.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_engine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

constexpr uint8_t kAxisX = 1;
constexpr uint8_t kAxisY = 2;
constexpr uint8_t kAxisZ = 4;

// A tween of an object; a null object is refused with an error and gives
// an inactive handle.
Tween Make(const char* name, TweenProperty property, Object* subject, Vector4 to, float duration,
           uint8_t axes = 0x0F) {
    if (subject == nullptr) {
        Debug::LogError(std::string("Tweens.") + name + ": the target is null");
        return {};
    }
    Tween tween = TweenEngine::Create(property, subject, to, duration);
    TweenEngine::At(TweenEngine::SlotOf(tween)).axes = axes;
    return tween;
}

Vector4 Axis(float value, uint8_t axis) {
    Vector4 v;
    if (axis == kAxisX) v.x = value;
    if (axis == kAxisY) v.y = value;
    if (axis == kAxisZ) v.z = value;
    return v;
}

Vector4 Of(Vector2 v) { return {v.x, v.y, 0.0f, 0.0f}; }
Vector4 Of(Quaternion q) { return {q.x, q.y, q.z, q.w}; }

} // namespace

void Tweens::Init() { TweenEngine::EnsureHooked(); }

Tween Tweens::Move(Transform* transform, Vector3 to, float duration) {
    return Make("Move", TweenProperty::Position, transform, Vector4(to), duration);
}
Tween Tweens::MoveX(Transform* transform, float to, float duration) {
    return Make("MoveX", TweenProperty::Position, transform, Axis(to, kAxisX), duration, kAxisX);
}
Tween Tweens::MoveY(Transform* transform, float to, float duration) {
    return Make("MoveY", TweenProperty::Position, transform, Axis(to, kAxisY), duration, kAxisY);
}
Tween Tweens::MoveZ(Transform* transform, float to, float duration) {
    return Make("MoveZ", TweenProperty::Position, transform, Axis(to, kAxisZ), duration, kAxisZ);
}
Tween Tweens::LocalMove(Transform* transform, Vector3 to, float duration) {
    return Make("LocalMove", TweenProperty::LocalPosition, transform, Vector4(to), duration);
}
Tween Tweens::LocalMoveX(Transform* transform, float to, float duration) {
    return Make("LocalMoveX", TweenProperty::LocalPosition, transform, Axis(to, kAxisX), duration, kAxisX);
}
Tween Tweens::LocalMoveY(Transform* transform, float to, float duration) {
    return Make("LocalMoveY", TweenProperty::LocalPosition, transform, Axis(to, kAxisY), duration, kAxisY);
}
Tween Tweens::LocalMoveZ(Transform* transform, float to, float duration) {
    return Make("LocalMoveZ", TweenProperty::LocalPosition, transform, Axis(to, kAxisZ), duration, kAxisZ);
}
Tween Tweens::Scale(Transform* transform, Vector3 to, float duration) {
    return Make("Scale", TweenProperty::LocalScale, transform, Vector4(to), duration);
}
Tween Tweens::Scale(Transform* transform, float to, float duration) {
    return Make("Scale", TweenProperty::LocalScale, transform, Vector4(to, to, to, 0.0f), duration);
}
Tween Tweens::LocalRotate(Transform* transform, Quaternion to, float duration) {
    return Make("LocalRotate", TweenProperty::LocalRotation, transform, Of(Quaternion::Normalize(to)), duration);
}
Tween Tweens::LocalRotate(Transform* transform, Vector3 toEulerAngles, float duration) {
    return LocalRotate(transform, Quaternion::Euler(toEulerAngles), duration);
}

Tween Tweens::LookAt(Transform* transform, Vector3 point, float duration, Vector3 up) {
    Tween tween = Make("LookAt", TweenProperty::LookAt, transform, {}, duration);
    if (TweenRecord* r = TweenEngine::Find(tween)) {
        r->x->lookPoint = point;
        r->x->lookUp = up;
    }
    return tween;
}

Tween Tweens::AnchorPos(RectTransform* rect, Vector2 to, float duration) {
    return Make("AnchorPos", TweenProperty::AnchoredPosition, rect, Of(to), duration, kAxisX | kAxisY);
}
Tween Tweens::AnchorPosX(RectTransform* rect, float to, float duration) {
    return Make("AnchorPosX", TweenProperty::AnchoredPosition, rect, Axis(to, kAxisX), duration, kAxisX);
}
Tween Tweens::AnchorPosY(RectTransform* rect, float to, float duration) {
    return Make("AnchorPosY", TweenProperty::AnchoredPosition, rect, Axis(to, kAxisY), duration, kAxisY);
}
Tween Tweens::SizeDelta(RectTransform* rect, Vector2 to, float duration) {
    return Make("SizeDelta", TweenProperty::SizeDelta, rect, Of(to), duration);
}

Tween Tweens::Fade(CanvasGroup* group, float toAlpha, float duration) {
    return Make("Fade", TweenProperty::GroupAlpha, group, {toAlpha, 0.0f, 0.0f, 0.0f}, duration);
}
Tween Tweens::Fade(Graphic* graphic, float toAlpha, float duration) {
    return Make("Fade", TweenProperty::GraphicAlpha, graphic, {toAlpha, 0.0f, 0.0f, 0.0f}, duration);
}
Tween Tweens::Tint(Graphic* graphic, Color to, float duration) {
    return Make("Tint", TweenProperty::GraphicColor, graphic, {to.r, to.g, to.b, to.a}, duration);
}

Tween Tweens::Float(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    if (!getter || !setter) {
        Debug::LogError("Tweens.Float: the getter or setter is empty");
        return {};
    }
    Tween tween = TweenEngine::Create(TweenProperty::Float, nullptr, {to, 0.0f, 0.0f, 0.0f}, duration);
    TweenRecord& r = TweenEngine::At(TweenEngine::SlotOf(tween));
    r.x->getter = std::move(getter);
    r.x->setter = std::move(setter);
    return tween;
}

Tween Tweens::Sequence() {
    Tween tween = TweenEngine::Create(TweenProperty::Sequence, nullptr, {}, 0.0f);
    TweenEngine::At(TweenEngine::SlotOf(tween)).ease = Ease::Linear;
    return tween;
}

int Tweens::Kill(const Object* target, bool complete) { return TweenEngine::KillWhere(target, false, complete); }

int Tweens::KillAll(bool complete) { return TweenEngine::KillWhere(nullptr, true, complete); }

int Tweens::ActiveCount() { return TweenEngine::ActiveCount(); }

} // namespace engine
