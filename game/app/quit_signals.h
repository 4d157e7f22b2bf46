#pragma once
// SIGINT and SIGTERM end a run the normal way: the handler only notes the
// signal (nothing else is safe in a handler), the frame loop sees it, stops,
// and the run quits as at the end of its frames, so the progress is saved.
// A second signal of the same kind ends the process at once.
//
//   InstallQuitSignals();
//   while (!QuitRequested()) Step();

namespace game {

void InstallQuitSignals();
bool QuitRequested();
// The signal that asked, or 0.
int QuitSignal();
// Forgets a request (tests).
void ClearQuitRequest();

} // namespace game
