/*
 * Holds one unowned pointer that all lookups go through, so whoever calls Set must clear it before
 * the object dies.
 */
#include "game/level_flow/tutorials/tutorial_missions.h"

namespace game {

namespace {
IActiveMissions* current = nullptr;
}

void TutorialMissions::Set(IActiveMissions* missions) { current = missions; }

IActiveMissions* TutorialMissions::Current() { return current; }

// With no source set, the answer is the same empty optional as for a level without an entry.
std::optional<TutorialMissionCounts> TutorialMissions::Find(int levelNumber) {
    return current == nullptr ? std::nullopt : current->Find(levelNumber);
}

} // namespace game
