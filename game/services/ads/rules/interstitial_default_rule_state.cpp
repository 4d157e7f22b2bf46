/*
 * Decides from blackboard variables whether interstitials are allowed and whether one is due.
 * Enter binds the fields, sets the starting times and subscribes; after that, variable changes,
 * frames, ad results and lost levels all lead to EvaluateRule, which writes both results. The
 * elapsed times carry the waiting: frames grow them and ad events put them back to 0. Writing
 * can-show calls back into this class through its own watcher, so the order of writes matters.
 * StopListening undoes the subscriptions at exit, at destruction and before a new enter.
 */
#include "game/services/ads/rules/interstitial_default_rule_state.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/time.h"

namespace game {

using Rule = InterstitialDefaultRuleState;

namespace {

// Grows an elapsed time by dt while it is below its duration.
void Grow(Rule::FloatField& elapsed, const Rule::FloatField& duration, float dt) {
    // The last step may overshoot: 29.99 of 30 with dt 0.02 becomes 30.01 and then stands still,
    // which is why the checks use >=. If the duration is later raised to 60, growth resumes from
    // 30.01.
    if (elapsed.Value() < duration.Value()) elapsed.SetValue(elapsed.Value() + dt);
}

} // namespace

Rule::Fields Rule::AllFields() {
    // Filled by position, so this order must match the declaration of Fields. Two swapped entries
    // of the same type would compile and silently exchange their variables.
    return {&currentOutcome_,
            &interstitialEnabled_,
            &shouldShowInterstitial_,
            &canShowInterstitial_,
            &hasSeenAdBefore_,
            &isFirstAdInSession_,
            &showOnFails_,
            &minimumLevel_,
            &currentLevel_,
            &failCountBeforeAdShown_,
            &firstLaunchAdFreeDuration_,
            &firstLaunchAdFreeElapsed_,
            &adFreeDuration_,
            &adFreeElapsedTime_,
            &afterRVAdFreeDuration_,
            &afterRVAdFreeElapsed_};
}

void Rule::EvaluateRule() {
    // The minimum level itself passes: with a minimum of 5, level 4 stops here and level 5 goes
    // on.
    if (!interstitialEnabled_.Value() || currentLevel_.Value() < minimumLevel_.Value()) {
        canShowInterstitial_.SetValue(false);
        shouldShowInterstitial_.SetValue(false);
        return;
    }
    if (!FirstTimeResolved()) {
        canShowInterstitial_.SetValue(false);
        return;
    }
    // Written before should-show on purpose. When this turns true, OnCanShowChanged runs inside
    // the write and may fill the ad-free time for a player who has seen no ad; the next statement
    // then reads the filled value. In the other order should-show would stay false until the next
    // evaluation.
    canShowInterstitial_.SetValue(true);
    shouldShowInterstitial_.SetValue(OutcomePasses() && AfterRVAdFreeFinished() &&
                                     adFreeElapsedTime_.Value() >= adFreeDuration_.Value());
}

bool Rule::OutcomePasses() const {
    // Outcomes are compared by identity. The test for a set win outcome keeps an unset one from
    // matching an empty current outcome, which would count as a win.
    const bool won = winOutcome_ && currentOutcome_.Value().get() == winOutcome_.get();
    // With a threshold of 3 and fails enabled, losses 1 and 2 don't pass and the third does.
    return won || (showOnFails_.Value() && failCount_ >= failCountBeforeAdShown_.Value());
}

void Rule::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    // Entering again without an exit would otherwise subscribe everything twice, and each lost
    // level would count double.
    StopListening();
    kestrun::IVariableBlackboard* blackboard = VariableBlackboard();
    const Fields fields = AllFields();
    // The fields are bound before anything below reads or watches them.
    currentOutcome_.Get(blackboard);
    for (BoolField* field : {fields.interstitialEnabled, fields.shouldShowInterstitial, fields.canShowInterstitial,
                             fields.hasSeenAdBefore, fields.isFirstAdInSession, fields.showOnFails})
        field->Get(blackboard);
    for (IntField* field : {fields.minimumLevel, fields.currentLevel, fields.failCountBeforeAdShown})
        field->Get(blackboard);
    for (FloatField* field : {fields.firstLaunchAdFreeDuration, fields.firstLaunchAdFreeElapsed, fields.adFreeDuration,
                              fields.adFreeElapsedTime, fields.afterRVAdFreeDuration, fields.afterRVAdFreeElapsed})
        field->Get(blackboard);
    // A player who has already seen an ad skips the first-launch wait: elapsed equal to duration
    // counts as over. Others continue from the stored elapsed time.
    if (hasSeenAdBefore_.Value()) firstLaunchAdFreeElapsed_.SetValue(firstLaunchAdFreeDuration_.Value());
    // No rewarded video has been hidden since this enter, so its gap starts as over.
    afterRVAdFreeElapsed_.SetValue(afterRVAdFreeDuration_.Value());

    const Changed evaluate(this, &Rule::OnWatchedChanged);
    // Only inputs are watched. The elapsed times are left out because the code that changes them
    // while entered evaluates by itself, and watching them would add an evaluation to every
    // frame's growth.
    Watch(interstitialEnabled_.Variable, evaluate);
    Watch(firstLaunchAdFreeDuration_.Variable, evaluate);
    Watch(afterRVAdFreeDuration_.Variable, evaluate);
    Watch(adFreeDuration_.Variable, evaluate);
    Watch(currentOutcome_.Variable, evaluate);
    Watch(currentLevel_.Variable, evaluate);
    Watch(minimumLevel_.Variable, evaluate);
    Watch(showOnFails_.Variable, evaluate);
    Watch(failCountBeforeAdShown_.Variable, evaluate);
    // Subscribed before the first evaluation, so that can-show turning true there also reaches
    // OnCanShowChanged.
    Watch(canShowInterstitial_.Variable, Changed(this, &Rule::OnCanShowChanged));
    EvaluateRule();

    if (kestrun::IUpdateBehaviour* updates = UpdateBehaviour()) {
        updates->SubscribeOnUpdate(kestrun::Action<>(this, &Rule::OnUpdate));
        // Kept so that StopListening unsubscribes from the same object that was subscribed to.
        updating_ = updates;
    }
    hiddenEvent_.onInvoked = kestrun::Action<AdEventArgs>(this, &Rule::OnInterstitialHidden);
    failedToDisplayEvent_.onInvoked = kestrun::Action<AdEventArgs>(this, &Rule::OnInterstitialFailed);
    rewardedHiddenEvent_.onInvoked = kestrun::Action<AdEventArgs>(this, &Rule::OnRewardedHidden);
    hiddenEvent_.RegisterTry();
    failedToDisplayEvent_.RegisterTry();
    rewardedHiddenEvent_.RegisterTry();
    // Assigns and tests in one step. The copy keeps the signal that was registered, so a later
    // SetLevelLostSignal doesn't change which one gets unregistered.
    if ((lostSubscribed_ = levelLostSignal_)) lostSubscribed_->Register(kestrun::Action<>(this, &Rule::OnLevelLost));
}

void Rule::OnActorExit() {
    MonoStateComponent::OnActorExit();
    StopListening();
}

void Rule::OnDestroy(bool applicationQuitting) {
    StopListening();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void Rule::Watch(std::shared_ptr<kestrun::IVariable<>> variable, Changed step) {
    // A field without a variable is simply not watched.
    if (!variable) return;
    variable->onVariableChanged() += step;
    // Holding the variable keeps it alive until its handler has been removed, and the stored
    // action is the one to remove.
    watched_.emplace_back(std::move(variable), std::move(step));
}

// May run several times in a row: the list is cleared and both references are emptied, so a later
// call finds no old subscription to undo there.
void Rule::StopListening() {
    for (auto& [variable, step] : watched_) variable->onVariableChanged() -= step;
    watched_.clear();
    if (kestrun::IUpdateBehaviour* updates = updating_.get())
        updates->UnsubscribeOnUpdate(kestrun::Action<>(this, &Rule::OnUpdate));
    updating_ = nullptr;
    hiddenEvent_.UnregisterTry();
    failedToDisplayEvent_.UnregisterTry();
    rewardedHiddenEvent_.UnregisterTry();
    if (kestrun::EventSignalContainer<>* lost = lostSubscribed_.get())
        lost->Unregister(kestrun::Action<>(this, &Rule::OnLevelLost));
    lostSubscribed_ = nullptr;
}

// The first-launch wait counts every frame, not only once can-show holds
// (which it cannot before the wait is over): otherwise a new player's wait
// never ended.
void Rule::OnUpdate() {
    // Unscaled, so the waits go on while the time scale is 0.
    const float dt = engine::Time::unscaledDeltaTime();
    if (!FirstTimeResolved()) {
        Grow(firstLaunchAdFreeElapsed_, firstLaunchAdFreeDuration_, dt);
        // Evaluated here so that the frame which completes the wait can turn can-show true and
        // carry on below instead of stopping at the next test.
        EvaluateRule();
    }
    // Both gaps stand still while interstitials aren't allowed, for example below the minimum
    // level.
    if (!canShowInterstitial_.Value()) return;
    Grow(adFreeElapsedTime_, adFreeDuration_, dt);
    Grow(afterRVAdFreeElapsed_, afterRVAdFreeDuration_, dt);
    EvaluateRule();
}

void Rule::OnCanShowChanged(kestrun::IVariable<>*) {
    const bool canShow = canShowInterstitial_.Value();
    engine::Debug::Log(std::string("Can Show Interstitial = ") + (canShow ? "True" : "False"), this);
    if (!canShow) return;
    // Where the placements state is bound to the same variable, its next greet clears this flag
    // and requests nothing.
    isFirstAdInSession_.SetValue(true);
    if (!hasSeenAdBefore_.Value()) adFreeElapsedTime_.SetValue(adFreeDuration_.Value());
}

// An interstitial seen also counts the losses before the next one from 0.
void Rule::OnInterstitialHidden(AdEventArgs) {
    // Reset before the shared step, which evaluates at once. A failed display enters that step
    // directly and so keeps its losses.
    failCount_ = 0;
    OnInterstitialFailed({});
}

void Rule::OnInterstitialFailed(AdEventArgs) {
    // With a duration above 0 the evaluation below turns should-show off at once; with a duration
    // of 0 the gap is over again immediately, since 0 >= 0.
    adFreeElapsedTime_.SetValue(0.0f);
    EvaluateRule();
}

void Rule::OnRewardedHidden(AdEventArgs) {
    // Leaves the ad-free time alone: the two gaps run side by side and both must be over.
    afterRVAdFreeElapsed_.SetValue(0.0f);
    EvaluateRule();
}

void Rule::OnLevelLost() {
    // Counts losses since the last interstitial was hidden; neither a win in between nor a new
    // enter resets it.
    ++failCount_;
    EvaluateRule();
}

void Rule::SetOutcomes(kestrun::GenericKey* win, kestrun::GenericKey* lose) {
    winOutcome_ = win;
    loseOutcome_ = lose;
}

void Rule::SetAdEvents(kestrun::AdEventSignalContainer* hidden, kestrun::AdEventSignalContainer* failedToDisplay,
                       kestrun::AdEventSignalContainer* rewardedHidden) {
    hiddenEvent_.SetEvent(hidden);
    failedToDisplayEvent_.SetEvent(failedToDisplay);
    rewardedHiddenEvent_.SetEvent(rewardedHidden);
}

void Rule::Describe(engine::TypeBuilder<Rule>& t) {
    using engine::FieldAccess;
    // The quoted names are the ones authored content uses, so renaming one here cuts the field off
    // from its content.
    t.Base<kestrun::MonoStateComponent>()
        .Field<&Rule::winOutcome_>("_winOutcome", FieldAccess::Private)
        .Field<&Rule::loseOutcome_>("_loseOutcome", FieldAccess::Private)
        .Field<&Rule::currentOutcome_>("_currentOutcome", FieldAccess::Private)
        .Field<&Rule::interstitialEnabled_>("_interstitialEnabled", FieldAccess::Private)
        .Field<&Rule::shouldShowInterstitial_>("_shouldShowInterstitial", FieldAccess::Private)
        .Field<&Rule::canShowInterstitial_>("_canShowInterstitial", FieldAccess::Private)
        .Field<&Rule::hasSeenAdBefore_>("_hasSeenAdBefore", FieldAccess::Private)
        .Field<&Rule::isFirstAdInSession_>("_isFirstAdInSession", FieldAccess::Private)
        .Field<&Rule::minimumLevel_>("_minimumLevel", FieldAccess::Private)
        .Field<&Rule::currentLevel_>("_currentLevel", FieldAccess::Private)
        .Field<&Rule::firstLaunchAdFreeDuration_>("_firstLaunchAdFreeDuration", FieldAccess::Private)
        .Field<&Rule::firstLaunchAdFreeElapsed_>("_firstLaunchAdFreeElapsed", FieldAccess::Private)
        .Field<&Rule::adFreeDuration_>("_adFreeDuration", FieldAccess::Private)
        .Field<&Rule::adFreeElapsedTime_>("_adFreeElapsedTime", FieldAccess::Private)
        .Field<&Rule::afterRVAdFreeDuration_>("_afterRVAdFreeDuration", FieldAccess::Private)
        .Field<&Rule::afterRVAdFreeElapsed_>("_afterRVAdFreeElapsed", FieldAccess::Private)
        .Field<&Rule::showOnFails_>("_showOnFails", FieldAccess::Private)
        .Field<&Rule::failCountBeforeAdShown_>("_failCountBeforeAdShown", FieldAccess::Private)
        .Field<&Rule::hiddenEvent_>("_hiddenEvent", FieldAccess::Private)
        .Field<&Rule::failedToDisplayEvent_>("_failedToDisplayEvent", FieldAccess::Private)
        .Field<&Rule::rewardedHiddenEvent_>("_rewardedHiddenEvent", FieldAccess::Private)
        .Field<&Rule::levelLostSignal_>("_levelLostSignal", FieldAccess::Private)
        .RuntimeField<&Rule::failCount_>("_failCount");
}

} // namespace game
