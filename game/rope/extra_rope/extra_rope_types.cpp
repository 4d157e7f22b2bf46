/*
 * Registers the two graph tasks under the class names that graph data uses, registers the
 * controller's type, and ties the ad front to the engine reset.
 */
#include "game/rope/extra_rope/extra_rope_types.h"

#include "engine/core/loop/application.h"
#include "engine/core/types/type_registry.h"
#include "engine/graph/node_class_registry.h"
#include "game/rope/extra_rope/extra_rope_ads.h"
#include "game/rope/extra_rope/extra_rope_end_game_state.h"
#include "game/rope/extra_rope/extra_rope_gameplay_state.h"
#include "game/rope/extra_rope/persistant_extra_rope_remote_controller.h"

namespace game {

void RegisterExtraRopeTypes() {
    engine::NodeClassRegistry::Register<ExtraRopeGameplayState>("ExtraRopeGameplayState");
    engine::NodeClassRegistry::Register<ExtraRopeEndGameState>("ExtraRopeEndGameState");
    engine::RegisterType<PersistantExtraRopeRemoteController>();
    // Without this hook the static ad pointer would survive a reset and could outlive its object.
    engine::AddResetHook(&ExtraRopeAds::Reset);
}

} // namespace game
