#pragma once
// Registers the tutorials' types and graph tasks; RegisterLevelFlowTypes calls it.

namespace game {

void RegisterTutorialTypes();

} // namespace game
