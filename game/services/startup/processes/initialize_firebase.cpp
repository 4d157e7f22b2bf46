/*
 * Supplies the log line and type description of a process whose run, in the header, is just the
 * finish report.
 */
#include "game/services/startup/processes/initialize_firebase.h"

#include "engine/core/diagnostics/debug.h"

namespace game {

void InitializeFirebase::OnVornInitialized() { engine::Debug::Log("Firebase Initializing with VornKit", this); }

void InitializeFirebase::Describe(engine::TypeBuilder<InitializeFirebase>& t) {
    // Registered as a runtime field, unlike authored settings such as the base's _priority.
    t.Base<InitializeProcess>().RuntimeField<&InitializeFirebase::InitializeSucceed>("InitializeSucceed",
                                                                                     engine::FieldAccess::Public);
}

} // namespace game
