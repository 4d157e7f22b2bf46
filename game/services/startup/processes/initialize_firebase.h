#pragma once
// The app-events start-up process. No app-events service exists to start,
// so it finishes in its own call instead of leaving the runner to wait out
// its time-out; InitializeSucceed stays false and OnInitializationFinalized
// is not raised.
//
//   {"type": "InitializeFirebase", "fields": {"_priority": 3}}

#include "framework/foundation/events/multicast_action.h"
#include "game/services/startup/runner/initialize_process.h"

namespace game {

class InitializeFirebase : public InitializeProcess {
public:
    bool InitializeSucceed = false;
    kestrun::MulticastAction<> OnInitializationFinalized;

    // Does nothing: there is no service to start.
    void Initialize() {}
    // Logs "Firebase Initializing with VornKit".
    void OnVornInitialized();

    static void Describe(engine::TypeBuilder<InitializeFirebase>& t);

protected:
    void OnProcess() override { TryNotifyFinished(); }
};

} // namespace game
