/*
 * Runs an endless colour tween on an image from the moment the game mode starts ending. The ending
 * callback starts the tween, and both the end callback and destruction kill it. Each override
 * calls the base class first.
 */
#include "game/level_flow/hud/image_ending_blink_animation.h"

#include "engine/ui/ui_tweens.h"

namespace game {

void ImageEndingBlinkAnimation::OnGameModeEnding(bool wasEnding) {
    ZidazizGameModeBehaviour::OnGameModeEnding(wasEnding);
    engine::Image* image = image_.get();
    if (image == nullptr) return;
    // A repeated ending replaces the running tween, so two never work on the same colour.
    tween_.Kill();
    tween_ = engine::UiTweens::Tint(image, _toColor, _blinkDuration);
    tween_.SetLoops(-1, engine::LoopType::Yoyo);
}

void ImageEndingBlinkAnimation::OnGameModeEnd(bool wasEnded) {
    ZidazizGameModeBehaviour::OnGameModeEnd(wasEnded);
    tween_.Kill();
}

void ImageEndingBlinkAnimation::OnValidDestroy() {
    ZidazizGameModeBehaviour::OnValidDestroy();
    tween_.Kill();
}

void ImageEndingBlinkAnimation::Describe(engine::TypeBuilder<ImageEndingBlinkAnimation>& t) {
    using S = ImageEndingBlinkAnimation;
    t.Base<kestrun::ZidazizGameModeBehaviour>()
        .Field<&S::image_>("_image")
        .Field<&S::_toColor>("_toColor")
        .Field<&S::_blinkDuration>("_blinkDuration");
}

} // namespace game
