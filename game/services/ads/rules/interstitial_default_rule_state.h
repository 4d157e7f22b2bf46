#pragma once
// The interstitial rule: while entered it keeps can-show (interstitials are
// allowed now) and should-show (one may be shown now, the interstitial
// handler's gate) current. All its values are blackboard variables (the
// remote path writes the durations and the minimum level), times in seconds:
//
//   1. disabled, or current level < minimum level: can-show and should-show false
//   2. first-launch wait not over: can-show false, should-show kept
//   3. can-show true
//   4. the last outcome a win, or (_showOnFails and losses >= _failCountBeforeAdShown)
//   5. should-show = 4 and the after-rewarded gap and the ad-free gap both over
//
// It evaluates at enter, every frame (after the gaps grow by the unscaled
// frame time) and at once inside any write to a watched variable. An
// interstitial hidden or failing to display restarts the ad-free gap, a
// rewarded video hidden the after-rewarded gap. Can-show turning true sets
// the first-ad-in-session flag and, for a player who has never seen an
// interstitial, counts the ad-free gap as over.
//
//   {"type": "InterstitialDefaultRuleState", "fields": {"_winOutcome": "flow/outcomes/Win",
//    "_currentOutcome": {"Key": "flow/keys/Outcome", "IsGlobal": true, "BlackboardKey": "flow/boards/GameMode"},
//    "_adFreeDuration": {"Key": "ads/keys/InterstitialTimer"}, ...,
//    "_hiddenEvent": {"_event": "ads/results/InterstitialHidden"}, "_levelLostSignal": "flow/signals/GameLose"}}

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/objects/interface_ref.h"
#include "engine/core/objects/object.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/relations/relation_variable_field.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/foundation/events/event_signal_listener.h"
#include "framework/foundation/events/payload_signals.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/variables/key_families/framework_keys.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/services/ads/ad_payloads.h"

namespace game {

using AdEventListener =
    kestrun::EventSignalListener<AdEventArgs, kestrun::AdEventSignal, kestrun::AdEventSignalContainer>;

class InterstitialDefaultRuleState : public kestrun::MonoStateComponent {
public:
    using BoolField = kestrun::RelationVariableField<kestrun::boolCVK>;
    using IntField = kestrun::RelationVariableField<kestrun::intCVK>;
    using FloatField = kestrun::RelationVariableField<kestrun::floatCVK>;
    using OutcomeField = kestrun::RelationVariableField<kestrun::GenericKeyCVK>;

    void EvaluateRule();
    bool FirstTimeResolved() const { return firstLaunchAdFreeElapsed_.Value() >= firstLaunchAdFreeDuration_.Value(); }
    bool AfterRVAdFreeFinished() const { return afterRVAdFreeElapsed_.Value() >= afterRVAdFreeDuration_.Value(); }
    int FailCount() const { return failCount_; }

    // --- set-up in code (tests); content sets the fields
    struct Fields {
        OutcomeField* currentOutcome;
        BoolField *interstitialEnabled, *shouldShowInterstitial, *canShowInterstitial, *hasSeenAdBefore,
            *isFirstAdInSession, *showOnFails;
        IntField *minimumLevel, *currentLevel, *failCountBeforeAdShown;
        FloatField *firstLaunchAdFreeDuration, *firstLaunchAdFreeElapsed, *adFreeDuration, *adFreeElapsedTime,
            *afterRVAdFreeDuration, *afterRVAdFreeElapsed;
    };
    Fields AllFields();
    void SetOutcomes(kestrun::GenericKey* win, kestrun::GenericKey* lose);
    void SetAdEvents(kestrun::AdEventSignalContainer* hidden, kestrun::AdEventSignalContainer* failedToDisplay,
                     kestrun::AdEventSignalContainer* rewardedHidden);
    void SetLevelLostSignal(kestrun::EventSignalContainer<>* signal) { levelLostSignal_ = signal; }

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<InterstitialDefaultRuleState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    using Changed = kestrun::Action<kestrun::IVariable<>*>;
    void Watch(std::shared_ptr<kestrun::IVariable<>> variable, Changed step);
    void OnWatchedChanged(kestrun::IVariable<>*) { EvaluateRule(); }
    void OnCanShowChanged(kestrun::IVariable<>*);
    void OnUpdate();
    void OnInterstitialHidden(AdEventArgs args);
    void OnInterstitialFailed(AdEventArgs args);
    void OnRewardedHidden(AdEventArgs args);
    void OnLevelLost();
    void StopListening();
    bool OutcomePasses() const;

    engine::Ref<kestrun::GenericKey> winOutcome_;
    engine::Ref<kestrun::GenericKey> loseOutcome_;
    OutcomeField currentOutcome_;
    BoolField interstitialEnabled_;
    BoolField shouldShowInterstitial_;
    BoolField canShowInterstitial_;
    BoolField hasSeenAdBefore_;
    BoolField isFirstAdInSession_;
    IntField minimumLevel_;
    IntField currentLevel_;
    FloatField firstLaunchAdFreeDuration_;
    FloatField firstLaunchAdFreeElapsed_;
    FloatField adFreeDuration_;
    FloatField adFreeElapsedTime_;
    FloatField afterRVAdFreeDuration_;
    FloatField afterRVAdFreeElapsed_;
    BoolField showOnFails_;
    IntField failCountBeforeAdShown_;
    AdEventListener hiddenEvent_;
    AdEventListener failedToDisplayEvent_;
    AdEventListener rewardedHiddenEvent_;
    // Each raise is a lost level: the count the fail rule reads.
    engine::Ref<kestrun::EventSignalContainer<>> levelLostSignal_;
    int failCount_ = 0;

    // What enter subscribed, so exit and destruction undo exactly that.
    std::vector<std::pair<std::shared_ptr<kestrun::IVariable<>>, Changed>> watched_;
    engine::InterfaceRef<kestrun::IUpdateBehaviour> updating_;
    engine::Ref<kestrun::EventSignalContainer<>> lostSubscribed_;
};

} // namespace game
