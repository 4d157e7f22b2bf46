/*
 * Resets the store and the preferences together, since SaveGameStore::Reset covers only the store.
 */
#include "engine/save/save_state.h"

#include "engine/save/preferences.h"
#include "engine/save/save_game_store.h"

namespace engine {

void ResetSaveState() {
    SaveGameStore::Reset();
    Preferences::Reset();
}

} // namespace engine
