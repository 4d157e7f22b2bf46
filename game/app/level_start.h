#pragma once
// Where the run starts in the level list, once the main scene is up (its
// progression blackboard has read the save):
//
//   SceneManager::LoadScene("Main");
//   const int left = StartAtLevel(3);   // --level 3: levels 3..n are left to play; 0 refused
//   const int left = LevelsLeft();      // no --level: from the saved progress on
//
// StartAtLevel writes the progression blackboard's level indices as the
// increment step would have left them, so the load machine brings that level
// first, and forgets a won level still on its result screen.

namespace game {

// Levels left to play from `levelNumber` (1-based) to the end of the level
// list; 0, logged, when the list or the blackboard is missing or the number
// is past the end.
int StartAtLevel(int levelNumber);

// Levels left from the level the progression points at to the end of the
// list; 0 when the content has no level list.
int LevelsLeft();

} // namespace game
