#pragma once
// Registers every type of the service layer (ads, start-up) for content.

namespace game {

void RegisterServicesTypes();

} // namespace game
