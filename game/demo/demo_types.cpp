/*
 * Gathers the four demo registration functions behind one call, so that a caller needs only this
 * header.
 */
#include "game/demo/demo_types.h"

#include "game/demo/actor_demo.h"
#include "game/demo/demo_components.h"
#include "game/demo/example_components.h"
#include "game/demo/machine_demo.h"

namespace game {

void RegisterGameDemoTypes() {
    RegisterDemoTypes();
    RegisterActorDemoTypes();
    RegisterExampleTypes();
    RegisterMachineDemoTypes();
}

} // namespace game
