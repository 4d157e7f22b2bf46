#pragma once
// The framework's and the studio's operations that authored calls (button
// clicks, event responses, callback lists) name, registered as invokables:
//
//   {"target": "events/LevelWon", "method": "Raise"}                  // a GameEvent asset
//   {"target": {"ref": 12}, "method": "Hide", "argument": true}        // a UIAnimatable, at once
//
// They are registered here, in the start-up registration, next to the
// engine's own (SceneObject.SetActive, GraphOwner.SendEvent, ...), so that
// one call gives content the whole vocabulary; `--list-types` lists them.

namespace game {

void RegisterContentOperations();

} // namespace game
