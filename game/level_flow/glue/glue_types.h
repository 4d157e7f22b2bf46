#pragma once
// Registers the graph glue: the tasks and node over game events, time,
// variables and rewarded videos, the small states, the equalizer, the
// application-phase glue, the start-up process and the string dictionary.

namespace game {

void RegisterGlueTypes();

} // namespace game
