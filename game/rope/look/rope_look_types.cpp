/*
 * Registers the look components, assets and setup records with the engine's type registry, and
 * adds the hook that resets the active environment colour.
 */
#include "game/rope/look/rope_look_types.h"

#include "engine/core/loop/application.h"
#include "engine/core/types/type_registry.h"
#include "game/rope/look/colored_environment.h"
#include "game/rope/look/rope_chain_renderer.h"
#include "game/rope/look/rope_letters.h"
#include "game/rope/look/rope_material.h"
#include "game/rope/look/rope_visual_configuration.h"

namespace game {

void RegisterRopeLookTypes() {
    using engine::RegisterType;
    RegisterType<ColoredEnvironment>();
    RegisterType<ChainSetup>();
    RegisterType<MaterialSetup>();
    RegisterType<RopeChainRenderer>();
    RegisterType<RopeMaterial>();
    RegisterType<RopeVisualConfigurationAsset>();
    RegisterType<RopeMarketRelatedVisualConfigurationAsset>();
    RegisterType<RopeVisualConfiguration>();
    RegisterType<RopeLetterConfiguration>();
    RegisterType<TevRopeText>();
    // The flag outlives the call, so calling this function again repeats the type registrations
    // but does not add a second reset hook.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        engine::AddResetHook(&ColoredEnvironment::ResetActiveEnvironmentColor);
    }
}

} // namespace game
