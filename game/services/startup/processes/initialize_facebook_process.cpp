/*
 * Runs the social step entirely within OnProcess: the flag field is bound to its owner, looked up
 * in the blackboard, and the finish is reported through InitCallback.
 */
#include "game/services/startup/processes/initialize_facebook_process.h"

#include "engine/core/diagnostics/debug.h"

namespace game {

void InitializeFacebookProcess::OnProcess() {
    // The owner is set before the lookup that follows.
    attAuthorized_.SetOwner(this);
    // The value is not used here; the call is made for the lookup itself.
    attAuthorized_.Get(Blackboard());
    engine::Debug::Log("Facebook Initializing...", this);
    InitCallback();
}

// A repeated call within one run has no effect, because TryNotifyFinished ignores a run already
// finished.
void InitializeFacebookProcess::InitCallback() { TryNotifyFinished(); }

void InitializeFacebookProcess::OnVornInitialized() { engine::Debug::Log("Facebook Initializing...", this); }

void InitializeFacebookProcess::Describe(engine::TypeBuilder<InitializeFacebookProcess>& t) {
    using engine::FieldAccess;
    t.Base<InitializeProcess>()
        .Field<&InitializeFacebookProcess::attAuthorized_>("_attAuthorized", FieldAccess::Private)
        .Field<&InitializeFacebookProcess::isFacebookInitializedCVK_>("_isFacebookInitializedCVK",
                                                                      FieldAccess::Private);
}

} // namespace game
