#pragma once
// Registers the start-up layer's types and graph nodes for content.

namespace game {

void RegisterStartupTypes();

} // namespace game
