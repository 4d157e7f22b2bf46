#pragma once

namespace engine {

// Registers the ease and loop enumerations for authored content.
void RegisterTweenTypes();

} // namespace engine
