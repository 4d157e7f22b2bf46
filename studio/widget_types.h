#pragma once
// Registers the UI widgets, reward effects, animator behaviours and audio
// manager (called by RegisterStudioTypes).

namespace velmor {

void RegisterWidgetAndAudioTypes();

} // namespace velmor
