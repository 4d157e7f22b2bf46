#pragma once
// An ad handler: the state of one ad kind, live while the ad-running state
// runs. Entered by an actor, it hands its operator the ad unit and the
// level and ready variables, listens to its show-request signal, and keeps
// the ready variable current:
//
//   {"type": "VornKitRewardedAdHandler", "fields": {"_adDebugName": "Rewarded",
//     "_continuousReadyChecks": true, "_requestShowAd": {"_event": "ads/requests/ShowRewarded"},
//     "_attempt": "ads/results/RewardedAttempt", ...,
//     "_isReady": {"Key": "ads/keys/IsRewardedReady", "Options": "Global", "BlackboardKey": "ads/boards/Ads"},
//     "_androidAdUnit": "ads/units/Rewarded", "_adOperator": {"$type": "DirectMaxRewardedOperator"}}}
//
// A show request passes the kind's gate, is announced on the attempt signal
// and goes to the kind's show step. What the operator reports of the SDK
// (loaded, displayed, hidden ...) is raised on the matching result signal.
// Log lines begin with "KESTRUN-MAX : ".

#include <memory>
#include <string>

#include "engine/core/objects/interface_ref.h"
#include "engine/core/objects/object.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/events/event_signal_listener.h"
#include "framework/foundation/events/payload_signals.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/foundation/services/timer.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/services/ads/operators/ad_operator.h"

namespace game {

using AdRequestListener =
    kestrun::EventSignalListener<AdRequestArgs, kestrun::AdRequestSignal, kestrun::AdRequestSignalContainer>;

class BaseVornAdHandler : public kestrun::MonoStateComponent {
public:
    // The show request, as the show-request signal runs it.
    void ExecuteRequestShowAd(AdRequestArgs args);

    // Inspector test buttons.
    void TestLoadAd() { ExecuteLoad(); }
    void TestShowAd();

    const std::string& AdDebugName() const { return adDebugName_; }
    bool ShouldRetryLoading() const { return shouldRetryLoading_; }
    void SetShouldRetryLoading(bool retry) { shouldRetryLoading_ = retry; }
    // The Android key's id: the handler reads no other.
    std::string AdUnit() const;
    const std::shared_ptr<IKestrunVornAdOperator>& AdOperator() const { return adOperator_; }
    const std::string& LatestRequestedAdPlacement() const { return latestRequestedAdPlacement_; }
    const std::string& LatestRequestedAdTag() const { return latestRequestedAdTag_; }

    kestrun::AdEventSignalContainer* Attempt() const { return attempt_.get(); }
    kestrun::AdEventSignalContainer* Loaded() const { return loaded_.get(); }
    kestrun::AdEventSignalContainer* LoadFailed() const { return loadFailed_.get(); }
    kestrun::AdEventSignalContainer* Clicked() const { return clicked_.get(); }
    kestrun::VarField<kestrun::boolCVK>& IsBeingDisplayed() { return isBeingDisplayed_; }
    kestrun::VarField<kestrun::boolCVK>& IsReady() { return isReady_; }
    kestrun::VarField<kestrun::intCVK>& CurrentLevelIndex() { return currentLevelIndex_; }

    // --- set-up in code (tests); content sets the fields
    void SetAdOperator(std::shared_ptr<IKestrunVornAdOperator> adOperator) { adOperator_ = std::move(adOperator); }
    void SetShowRequest(kestrun::AdRequestSignalContainer* signal) { requestShowAd_.SetEvent(signal); }
    void SetResultSignals(kestrun::AdEventSignalContainer* attempt, kestrun::AdEventSignalContainer* loaded,
                          kestrun::AdEventSignalContainer* loadFailed, kestrun::AdEventSignalContainer* clicked);
    void SetAdUnits(kestrun::GenericKey* ios, kestrun::GenericKey* android);
    void SetLoadOptions(bool loadAtEnter, bool continuousReadyChecks, float retryDelay);

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<BaseVornAdHandler>& t);

protected:
    virtual bool GetIsReadyFromMax() = 0;
    virtual void ExecuteLoad() = 0;
    virtual bool CheckShouldShow() { return true; }
    // Hands the operator the callback through which it reports the SDK's answers.
    virtual void RegisterMaxCallbacks();
    virtual void UnregisterMaxCallbacks();
    virtual void OnRequestShowAd(const AdRequestArgs& requestArgs, const AdAdditionalData* createdAdditionalData) = 0;
    // The signal of a reported result, none when the kind has no such signal.
    virtual kestrun::AdEventSignalContainer* ResultSignal(AdResult result) const;

    void OnActorEnter() override;
    void OnActorExit() override;

    // A request that reached a kind's show step it cannot make (no
    // operator, nothing implemented) is answered here, as an SDK answers a
    // show it cannot make: the requester waits for the answer.
    void AnswerWithoutAd(AdResult result, const AdRequestArgs& args, const std::string& why);

private:
    void OnRequestIsReady(kestrun::IVariable<bool>* variable);
    void OnUpdate();
    void OnOperatorResult(AdResult result, kestrun::AdEventArgs args);
    void StopListening();

    std::string adDebugName_ = "Inter";
    bool loadAtEnter_ = false;
    bool continuousReadyChecks_ = false;
    kestrun::Timer loadRetryTimer_;
    AdRequestListener requestShowAd_;
    engine::Ref<kestrun::AdEventSignalContainer> attempt_;
    engine::Ref<kestrun::AdEventSignalContainer> loaded_;
    engine::Ref<kestrun::AdEventSignalContainer> loadFailed_;
    engine::Ref<kestrun::AdEventSignalContainer> clicked_;
    kestrun::VarField<kestrun::boolCVK> isBeingDisplayed_;
    kestrun::VarField<kestrun::boolCVK> isReady_;
    kestrun::VarField<kestrun::intCVK> currentLevelIndex_;
    bool shouldRetryLoading_ = false;
    std::string latestRequestedAdPlacement_;
    std::string latestRequestedAdTag_;
    engine::Ref<kestrun::GenericKey> iosAdUnit_;
    engine::Ref<kestrun::GenericKey> androidAdUnit_;
    std::shared_ptr<IKestrunVornAdOperator> adOperator_;

    // What enter subscribed, so exit and destruction undo exactly that.
    std::shared_ptr<kestrun::IVariable<bool>> requestedReady_;
    engine::InterfaceRef<kestrun::IUpdateBehaviour> updating_;
    bool callbacksRegistered_ = false;
};

} // namespace game
