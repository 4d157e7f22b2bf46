#pragma once
// Blinks an image while the level's game mode is ending: its colour runs
// to the blink colour and back, over and over, until the game mode ends.
//
//   {"type": "ImageEndingBlinkAnimation", "fields": {"_image": {"ref": 31},
//     "_toColor": {"r": 1, "g": 0.3, "b": 0.3, "a": 1}, "_blinkDuration": 0.25}}

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/color.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "framework/actors/flow/game_mode_listener.h"

namespace game {

class ImageEndingBlinkAnimation : public kestrun::ZidazizGameModeBehaviour {
public:
    engine::Ref<engine::Image> image_;
    engine::Color _toColor = engine::Color::White();
    float _blinkDuration = 0.5f;

    void OnGameModeEnding(bool wasEnding) override;
    void OnGameModeEnd(bool wasEnded) override;

    bool IsBlinking() const { return tween_.IsActive(); }

    static void Describe(engine::TypeBuilder<ImageEndingBlinkAnimation>& t);

protected:
    void OnValidDestroy() override;

private:
    engine::Tween tween_;
};

} // namespace game
