/*
 * Connects UI values to the tween system. Each value has a read and a write function that carry it
 * in a Vector4, paired in a TweenAccessor constant, and each public method passes one of these
 * with its target, end value, duration and axis mask to Tweens::To. The slots used for the end
 * value must match those that the accessor reads and writes.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/core/scene/transform.h"
#include "engine/tween/tween_accessor.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

// These casts are unchecked: an accessor may only be paired with an object of its own type, which
// the typed parameters of the public methods ensure.
const RectTransform* Rect(const Object* o) { return static_cast<const RectTransform*>(o); }
RectTransform* Rect(Object* o) { return static_cast<RectTransform*>(o); }
const Graphic* GraphicOf(const Object* o) { return static_cast<const Graphic*>(o); }
Graphic* GraphicOf(Object* o) { return static_cast<Graphic*>(o); }

Vector4 Of(Vector2 v) { return {v.x, v.y, 0.0f, 0.0f}; }
Vector4 Of(float x) { return {x, 0.0f, 0.0f, 0.0f}; }

Vector4 ReadAnchoredPosition(const Object* o) { return Of(Rect(o)->anchoredPosition); }
void WriteAnchoredPosition(Object* o, const Vector4& v, uint8_t axes) {
    RectTransform* rect = Rect(o);
    // The current position goes in along with the mask, so a tween of one axis can leave the other
    // as it is.
    rect->anchoredPosition = WithAxes(rect->anchoredPosition, v, axes);
}

Vector4 ReadSizeDelta(const Object* o) { return Of(Rect(o)->sizeDelta); }
void WriteSizeDelta(Object* o, const Vector4& v, uint8_t) { Rect(o)->sizeDelta = Vector2(v.x, v.y); }

Vector4 ReadGroupAlpha(const Object* o) { return Of(static_cast<const CanvasGroup*>(o)->alpha()); }
// Goes through the group's setter, whereas the graphic functions below write the colour field
// directly.
void WriteGroupAlpha(Object* o, const Vector4& v, uint8_t) { static_cast<CanvasGroup*>(o)->SetAlpha(v.x); }

// A lone alpha travels in x, not in w as it does for a whole colour.
Vector4 ReadGraphicAlpha(const Object* o) { return Of(GraphicOf(o)->color.a); }
void WriteGraphicAlpha(Object* o, const Vector4& v, uint8_t) { GraphicOf(o)->color.a = v.x; }

Vector4 ReadGraphicColor(const Object* o) {
    const Color c = GraphicOf(o)->color;
    return {c.r, c.g, c.b, c.a};
}
void WriteGraphicColor(Object* o, const Vector4& v, uint8_t) { GraphicOf(o)->color = Color(v.x, v.y, v.z, v.w); }

constexpr TweenAccessor kAnchoredPosition{&ReadAnchoredPosition, &WriteAnchoredPosition};
constexpr TweenAccessor kSizeDelta{&ReadSizeDelta, &WriteSizeDelta};
constexpr TweenAccessor kGroupAlpha{&ReadGroupAlpha, &WriteGroupAlpha};
constexpr TweenAccessor kGraphicAlpha{&ReadGraphicAlpha, &WriteGraphicAlpha};
constexpr TweenAccessor kGraphicColor{&ReadGraphicColor, &WriteGraphicColor};

} // namespace

Tween UiTweens::AnchorPos(RectTransform* rect, Vector2 to, float duration) {
    return Tweens::To(kAnchoredPosition, rect, Of(to), duration, kTweenAxisX | kTweenAxisY, "UiTweens.AnchorPos");
}
Tween UiTweens::AnchorPosX(RectTransform* rect, float to, float duration) {
    return Tweens::To(kAnchoredPosition, rect, Of(to), duration, kTweenAxisX, "UiTweens.AnchorPosX");
}
Tween UiTweens::AnchorPosY(RectTransform* rect, float to, float duration) {
    // The target sits in the y slot to agree with kTweenAxisY; Of(to) would put it in x.
    return Tweens::To(kAnchoredPosition, rect, {0.0f, to, 0.0f, 0.0f}, duration, kTweenAxisY, "UiTweens.AnchorPosY");
}
Tween UiTweens::SizeDelta(RectTransform* rect, Vector2 to, float duration) {
    return Tweens::To(kSizeDelta, rect, Of(to), duration, kTweenAllAxes, "UiTweens.SizeDelta");
}

Tween UiTweens::Fade(CanvasGroup* group, float toAlpha, float duration) {
    return Tweens::To(kGroupAlpha, group, Of(toAlpha), duration, kTweenAllAxes, "UiTweens.Fade");
}
Tween UiTweens::Fade(Graphic* graphic, float toAlpha, float duration) {
    return Tweens::To(kGraphicAlpha, graphic, Of(toAlpha), duration, kTweenAllAxes, "UiTweens.Fade");
}
// Includes alpha, so a Tint and a Fade running on the same graphic both write color.a, and the
// later write stands.
Tween UiTweens::Tint(Graphic* graphic, Color to, float duration) {
    return Tweens::To(kGraphicColor, graphic, {to.r, to.g, to.b, to.a}, duration, kTweenAllAxes, "UiTweens.Tint");
}

} // namespace engine
