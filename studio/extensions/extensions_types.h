#pragma once
// Registers the extension kit: the axis and min/max selectors and the count-up timer (called by RegisterStudioTypes).
//
//   velmor::RegisterExtensionTypes();   // once, before content loads

namespace velmor {

void RegisterExtensionTypes();

} // namespace velmor
