#pragma once
// Registers the ad layer's types for content.

namespace game {

void RegisterAdsTypes();

} // namespace game
