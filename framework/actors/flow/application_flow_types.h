#pragma once
// Registration of the application and game-mode flow: the phase listeners
// and controllers, the start-up and level-loading states, the game-mode
// machines and the small ready-made states.

namespace kestrun {

void RegisterApplicationFlowTypes();

} // namespace kestrun
