#pragma once
// Registers the animator behaviours and the audio kit: parameter setters,
// the event animator, the float syncer, the audio player and the audio
// manager, with the engine's animation and audio types (called by
// RegisterStudioTypes).
//
//   velmor::RegisterAnimationAndAudioTypes();   // once, before content loads

namespace velmor {

void RegisterAnimationAndAudioTypes();

} // namespace velmor
