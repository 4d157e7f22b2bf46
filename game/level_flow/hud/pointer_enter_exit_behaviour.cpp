/*
 * Forwards the engine's pointer enter and exit calls, with their event data, to the matching
 * multicast action.
 */
#include "game/level_flow/hud/pointer_enter_exit_behaviour.h"

namespace game {

void PointerEnterExitBehaviour::OnPointerEnter(const engine::PointerEventData& eventData) {
    onPointerEnter.Invoke(eventData);
}

void PointerEnterExitBehaviour::OnPointerExit(const engine::PointerEventData& eventData) {
    onPointerExit.Invoke(eventData);
}

} // namespace game
