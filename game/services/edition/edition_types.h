#pragma once

namespace game {

// The edition layer's types: the front, the panel states, the loading screens.
void RegisterEditionTypes();

} // namespace game
