#pragma once
// SIGINT and SIGTERM end a run the normal way: the handler only notes the
// signal (nothing else is safe in a handler), the frame loop sees it, stops,
// and the run quits as at the end of its frames, so the progress is saved.
// A second signal of the same kind ends the process at once. The exit
// panel's quit (ApplicationExit) stops the loop the same way.
//
//   InstallQuitSignals();
//   while (!QuitRequested()) Step();

namespace game {

void InstallQuitSignals();
// A signal, or the player's quit from the edition's exit panel.
bool QuitRequested();
// The signal that asked, or 0 (the exit panel asked).
int QuitSignal();
// Forgets a request (tests).
void ClearQuitRequest();

} // namespace game
