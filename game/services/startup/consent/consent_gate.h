#pragma once
// What start-up may run without asking: where consent rules apply to the
// user, the design-event analytics starts only once the user granted
// analytics consent. "Consent flow done" is not that grant.
//
//   InitializeAnalyticsIfConsented(this);   // starts it, or logs that it waits
//
// An unknown status counts as applying: nothing that needs consent starts
// before the consent SDK has decided.

#include "engine/core/objects/object.h"

namespace game {

bool AnalyticsConsentAllows();
// Initialises the design-event analytics SDK when consent allows; otherwise
// logs "Game Analytics not initialized: analytics consent not granted".
void InitializeAnalyticsIfConsented(const engine::Object* context);

} // namespace game
