#pragma once
// Registers the localisation kit: the system languages, the text seam, language sets, the manager and the translated text (called by RegisterStudioTypes).
//
//   velmor::RegisterLocalisationTypes();   // once, before content loads

namespace velmor {

void RegisterLocalisationTypes();

} // namespace velmor
