#pragma once
// How a tween reaches the value it animates: a plain function that reads it
// from the object (once, when the tween starts) and one that writes it
// (every frame). Values travel as a Vector4; an accessor uses the
// components it needs. A library tweens its own classes by defining
// accessors next to them, so the tween library knows none of them.
//
//   Vector4 ReadAlpha(const Object* o) { return {static_cast<const CanvasGroup*>(o)->alpha(), 0, 0, 0}; }
//   void WriteAlpha(Object* o, const Vector4& v, uint8_t) { static_cast<CanvasGroup*>(o)->SetAlpha(v.x); }
//   constexpr TweenAccessor kGroupAlpha{&ReadAlpha, &WriteAlpha};
//   Tween fade = Tweens::To(kGroupAlpha, group, {0.0f, 0.0f, 0.0f, 0.0f}, 0.3f);
//
// Two function pointers rather than a virtual class or a template per
// property: a tween record holds one pointer to a constant accessor, and
// nothing is instantiated per tweened class.

#include <cstdint>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {

class Object;

// Components a tween writes, bit 0 = x; the others keep their value.
constexpr uint8_t kTweenAxisX = 1;
constexpr uint8_t kTweenAxisY = 2;
constexpr uint8_t kTweenAxisZ = 4;
constexpr uint8_t kTweenAllAxes = 0x0F;

// How the values between the ends are made: component by component, or
// along the shortest arc between two quaternions (x, y, z, w).
enum class TweenBlend : uint8_t { Lerp, Slerp };

// A point fixed when a tween is made, for accessors whose end value depends
// on where the object is when the tween starts (a look-at turn).
struct TweenAim {
    Vector3 point;
    Vector3 up;
};

struct TweenAccessor {
    using Read = Vector4 (*)(const Object* subject);
    using Write = void (*)(Object* subject, const Vector4& value, uint8_t axes);
    // The end value, worked out when the tween starts from its start value.
    using AimAt = Vector4 (*)(const Object* subject, const Vector4& from, const TweenAim& aim);

    Read read = nullptr;
    Write write = nullptr;
    TweenBlend blend = TweenBlend::Lerp;
    AimAt aimAt = nullptr; // null: the end value is the one given
};

// current with the components named by axes taken from value.
inline Vector3 WithAxes(Vector3 current, const Vector4& value, uint8_t axes) {
    if (axes & kTweenAxisX) current.x = value.x;
    if (axes & kTweenAxisY) current.y = value.y;
    if (axes & kTweenAxisZ) current.z = value.z;
    return current;
}

inline Vector2 WithAxes(Vector2 current, const Vector4& value, uint8_t axes) {
    if (axes & kTweenAxisX) current.x = value.x;
    if (axes & kTweenAxisY) current.y = value.y;
    return current;
}

} // namespace engine
