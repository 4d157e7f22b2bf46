#pragma once
// The player's quit from the edition's exit panel. It does not end the
// process where it is asked (that would skip the save): it asks the frame
// loop to stop, and the app then quits through the engine's quit, where
// every persisting blackboard writes its save file.
//
//   ApplicationExit::Request();                     // the exit panel's quit
//   while (!QuitRequested()) Step();                // the app's loop (it asks Requested())
//   engine::Application::Quit();
//
// The engine reset forgets a request.

namespace game {

class ApplicationExit {
public:
    ApplicationExit() = delete;

    static void Request();
    static bool Requested();
    static void Clear();
};

} // namespace game
