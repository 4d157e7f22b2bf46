#pragma once

namespace engine {

// Registers the audio types for content.
void RegisterAudioTypes();

} // namespace engine
