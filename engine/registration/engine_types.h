#pragma once
// Registers the run-time types of every engine library once: core, render,
// UI, physics, rope, audio, animation, graph, tween, haptics and cameras.
// Each library still registers its own (`Register...Types()` in its folder);
// this is the one call for a program or test that uses the whole engine.
//
//   engine::RegisterEngineTypes();   // once, before content loads

namespace engine {

void RegisterEngineTypes();

} // namespace engine
