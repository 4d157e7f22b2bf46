#pragma once
// Key classes of the HUD, one line each; made and registered in
// hud_keys.cpp only.
//
//   engine::Ref<IntSpriteDictionaryDataCVK> IconsCVK;   // level number -> icon
//   velmor::IntSpriteDictionaryData* icons = IconsCVK->GetGlobal(board)->Value().get();

#include "engine/core/objects/object.h"
#include "framework/variables/keys/key_class_macros.h"
#include "studio/data/data_assets.h"

#define GAME_HUD_KEYS(X) X(IntSpriteDictionaryDataCVK, PLAIN, engine::Ref<velmor::IntSpriteDictionaryData>)

namespace kestrun {
GAME_HUD_KEYS(KESTRUN_EXTERN_KEY_VALUE)
} // namespace kestrun

namespace game {

GAME_HUD_KEYS(KESTRUN_DECLARE_ANCHORED_KEY)

// Registers the key classes and their variable classes.
void RegisterHudKeys();

} // namespace game
