#pragma once
// Registers the UI widgets and reward effects, with the engine's UI and tween
// types (called by RegisterStudioTypes).
//
//   velmor::RegisterWidgetTypes();   // once, before content loads

namespace velmor {

void RegisterWidgetTypes();

} // namespace velmor
