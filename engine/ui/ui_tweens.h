#pragma once
// Tweens of the UI's values: a rect transform's anchored position (whole or
// one axis) and size delta, a canvas group's alpha, a graphic's alpha or
// colour. They run as every other tween (see engine/tween/tweens.h): the
// handle, eases, loops and kill are the same.
//
//   UiTweens::Fade(group, 0.0f, 0.3f).SetEase(Ease::Linear).OnComplete(...);
//   UiTweens::AnchorPosY(rect, 150.0f, 0.2f);

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/tween/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;

class UiTweens {
public:
    static Tween AnchorPos(RectTransform* rect, Vector2 to, float duration);
    static Tween AnchorPosX(RectTransform* rect, float to, float duration);
    static Tween AnchorPosY(RectTransform* rect, float to, float duration);
    static Tween SizeDelta(RectTransform* rect, Vector2 to, float duration);

    static Tween Fade(CanvasGroup* group, float toAlpha, float duration);
    // The alpha of the graphic's colour.
    static Tween Fade(Graphic* graphic, float toAlpha, float duration);
    static Tween Tint(Graphic* graphic, Color to, float duration);
};

} // namespace engine
