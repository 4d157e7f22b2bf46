#pragma once
// Points the application's progression at a level of the level list before
// the first level loads: the run's "--level N".
//
//   SceneManager::LoadScene("Main");
//   const int left = StartAtLevel(3);   // levels 3..n are left to play; 0 refused
//
// It writes the main blackboard's level indices as the increment step would
// have left them, so the load machine brings that level first.

namespace game {

// Levels left to play from `levelNumber` (1-based) to the end of the level
// list; 0, logged, when the list or the blackboard is missing or the number
// is past the end.
int StartAtLevel(int levelNumber);

} // namespace game
