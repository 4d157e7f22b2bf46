#pragma once
// The social-SDK start-up process: it resolves the tracking-authorised flag
// in the start-up blackboard, logs "Facebook Initializing..." and finishes.
// No social SDK exists to answer, so it finishes in its own call (InitCallback)
// instead of leaving the runner to wait out its time-out.
//
//   {"type": "InitializeFacebookProcess", "fields": {"_attAuthorized": {"Key": "startup/keys/AttAuthorized"},
//     "_isFacebookInitializedCVK": "startup/keys/IsFacebookInitialized"}}
//
// The social SDK is never initialised here, so _isFacebookInitializedCVK
// is not written.

#include "engine/core/objects/object.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/services/startup/runner/initialize_process.h"

namespace game {

class InitializeFacebookProcess : public InitializeProcess {
public:
    // Reports finished.
    void InitCallback();
    // Logs "Facebook Initializing..." again.
    void OnVornInitialized();
    // No effect: there is no social SDK to tell.
    void HandleIDFAFlag() {}
    void SetIDFAFlag(bool) {}

    kestrun::VarField<kestrun::boolCVK>& AttAuthorized() { return attAuthorized_; }

    static void Describe(engine::TypeBuilder<InitializeFacebookProcess>& t);

protected:
    void OnProcess() override;

private:
    kestrun::VarField<kestrun::boolCVK> attAuthorized_;
    engine::Ref<kestrun::boolCVK> isFacebookInitializedCVK_;
};

} // namespace game
