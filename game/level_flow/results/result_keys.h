#pragma once
// Key classes of the result screen, one line each; made and registered in
// result_keys.cpp only.
//
//   engine::Ref<SuccessUIElementSetCVK> UsedPanelSetCVK;   // "UsedUISet" of the success panel's board
//   UsedPanelSetCVK->GetGlobal(successPanelBoard)->Value();

#include "engine/core/object.h"
#include "framework/variables/key_class_macros.h"
#include "game/level_flow/results/success_ui_element_set.h"

#define GAME_RESULT_KEYS(X) X(SuccessUIElementSetCVK, PLAIN, engine::Ref<game::SuccessUIElementSet>)

namespace kestrun {
GAME_RESULT_KEYS(KESTRUN_EXTERN_KEY_VALUE)
} // namespace kestrun

namespace game {

GAME_RESULT_KEYS(KESTRUN_DECLARE_ANCHORED_KEY)

// Registers the key classes and their variable classes.
void RegisterResultKeys();

} // namespace game
