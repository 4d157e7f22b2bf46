#pragma once
// Registers the data kit: the colour, item and level selectors, the closed
// dictionaries and data assets, the item records and the missions (called
// by RegisterStudioTypes).
//
//   velmor::RegisterDataTypes();   // once, before content loads

namespace velmor {

void RegisterDataTypes();

} // namespace velmor
