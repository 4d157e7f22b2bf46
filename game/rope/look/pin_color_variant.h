#pragma once
// A pin shows the colour variant of the level's environment colour:
//
//   ShowPinColorVariant(*pin);   // at the pin's first-frame start
//
// Every variant is hidden and the one keyed by the environment colour is
// shown (with DynamicScalePart it becomes the part the pin scales). In a
// warm-yellow environment the variants stay as authored, and so they do
// when the pin has no variant for the colour (logged), so that no pin is
// left without any.

namespace game {

class RopePin;

void ShowPinColorVariant(RopePin& pin);

} // namespace game
