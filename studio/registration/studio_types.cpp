/*
 * Brings up the library's run-time types kit by kit, then gives the engine a hook that clears the
 * library's process-wide state on an engine reset. Registration order follows the dependencies
 * between kits, so a new kit belongs after the ones whose types it names. New process-wide state
 * needs its own line in the reset function, or it survives into the next run.
 */
#include "studio/registration/studio_types.h"

#include "engine/core/loop/application.h"
#include "studio/animation_audio/animation_audio_types.h"
#include "studio/combat/combat_types.h"
#include "studio/data/data_types.h"
#include "studio/events/events_types.h"
#include "studio/events/game_events_manager.h"
#include "studio/extensions/extensions_types.h"
#include "studio/extensions/list_extensions.h"
#include "studio/interaction/interaction_types.h"
#include "studio/localisation/device_language.h"
#include "studio/localisation/i18n.h"
#include "studio/localisation/i18n_manager.h"
#include "studio/localisation/localisation_types.h"
#include "studio/pools/pools_types.h"
#include "studio/scene/scene_types.h"
#include "studio/widgets/widget_types.h"

namespace velmor {

void RegisterStudioTypes() {
    // Kits bottom to top: each one's types may name a lower kit's.
    RegisterLocalisationTypes();
    RegisterExtensionTypes();
    RegisterEventTypes();
    RegisterDataTypes();
    RegisterSceneTypes();
    RegisterPoolTypes();
    RegisterAnimationAndAudioTypes();
    RegisterInteractionTypes();
    RegisterCombatTypes();
    RegisterWidgetTypes();
    // The flag outlives the call, so calling this function again does not add a second reset hook.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        engine::AddResetHook(&ResetStudioState);
    }
}

void ResetStudioState() {
    GameEventsManager::ResetState();
    I18NManager::ResetState();
    I18n::ResetState();
    DeviceLanguage::ResetState();
    ListExtensions::ResetShuffle();
}

} // namespace velmor
