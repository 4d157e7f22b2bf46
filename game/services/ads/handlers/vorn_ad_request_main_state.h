#pragma once
// The state that starts the ad layer: once the consent flow is done and ad
// consent allows, it enters the ad-running state (which runs the handlers)
// on its own main, and exits it when it exits.
//
//   {"type": "VornAdRequestMainState", "fields": {
//     "_isGDPRDone": {"Key": "startup/keys/IsGDPRDone", "Options": "Global", "BlackboardKey": "startup/boards/Startup"},
//     "_adRunningState": {"_useMono": true, "MonoState": {"ref": 12}}}}
//
// "Consent flow done" is not consent: with the check on, the state also
// asks the consent SDK, and where consent rules apply and ad consent was
// not granted it stays stopped (a later change of the done flag to true
// asks again). A false done flag never stops a running layer. A done flag
// in a global blackboard not yet registered is waited for.

#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/states/state_field.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace game {

class VornAdRequestMainState : public kestrun::MonoStateComponent, public kestrun::IInitializedSubState {
public:
    bool IsInitialized() const override { return isInitialized_; }
    void Initialize(kestrun::IScriptableObjectPool* pool) override;
    bool StateIsRunning() const { return stateIsRunning_; }

    kestrun::VarField<kestrun::boolCVK>& IsGDPRDone() { return isGDPRDone_; }
    kestrun::StateField& AdRunningState() { return adRunningState_; }
    void SetCheckForGDPRAdConsent(bool check) { checkForGDPRAdConsent_ = check; }

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<VornAdRequestMainState>& t);

protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

private:
    void OnBlackboardAdded(const kestrun::BlackboardKey* key);
    void FollowDoneFlag();
    void LogWaiting();
    void StopWaitingForBlackboard();
    void OnGDPRDoneChanged(bool done);
    void TryStart();
    void StartRunning();
    void Unsubscribe();

    kestrun::VarField<kestrun::boolCVK> isGDPRDone_;
    bool checkForGDPRAdConsent_ = true;
    kestrun::StateField adRunningState_;
    bool stateIsRunning_ = false;
    bool isInitialized_ = false;
    bool subscribed_ = false;
    bool waitingForBlackboard_ = false;
    bool loggedWaiting_ = false;
};

// Whether the consent SDK lets ads run: where consent rules do not apply to
// the user nothing needs granting; otherwise (an undecided status counts as
// applying) only a granted ad consent does.
bool AdConsentAllows();

} // namespace game
