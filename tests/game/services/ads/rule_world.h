/*
 * Prepares a ready-made world for tests of the interstitial rule, in which a test changes one
 * value and sees what the rule decides. The constructor first creates each variable in the board,
 * then points the rule's fields at the same keys, then hands over the outcomes and signals. Tests
 * adjust values with Write, call Enter to start the rule on the host actor, and look at the
 * results with Read. Because rule and test go through the same keys and board, a value written by
 * one is seen by the other.
 */
#pragma once
// The interstitial rule on an ad host actor: every variable it reads and
// writes in the host's blackboard, the outcome keys, the ad result signals
// and the lost-level signal made in code.

#include <string>

#include "ads_test_support.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/variables/key_families/framework_keys.h"
#include "game/services/ads/rules/interstitial_default_rule_state.h"

namespace game::test {

// The rule sits on its own scene object and meets the host only in Enter, through the actor that
// AdWorld supplies. The win and lose keys are told apart by identity, so a test must use these two
// objects and not create new ones.
struct RuleWorld : AdWorld {
    kestrun::GenericKey* win = engine::DataAsset::Create<kestrun::GenericKey>();
    kestrun::GenericKey* lose = engine::DataAsset::Create<kestrun::GenericKey>();
    kestrun::GenericKeyCVK* outcome = MakeKey<kestrun::GenericKeyCVK>("Outcome");
    kestrun::boolCVK* enabled = MakeKey<kestrun::boolCVK>("InterstitialEnabled");
    kestrun::boolCVK* shouldShow = MakeKey<kestrun::boolCVK>("ShouldShowInterstitial");
    kestrun::boolCVK* canShow = MakeKey<kestrun::boolCVK>("CanShowInterstitial");
    kestrun::boolCVK* seenBefore = MakeKey<kestrun::boolCVK>("HasSeenAdBefore");
    kestrun::boolCVK* firstAd = MakeKey<kestrun::boolCVK>("IsFirstAdInSession");
    kestrun::boolCVK* showOnFails = MakeKey<kestrun::boolCVK>("ShowOnFails");
    kestrun::intCVK* minLevel = MakeKey<kestrun::intCVK>("InterstitialStartLevel");
    kestrun::intCVK* level = MakeKey<kestrun::intCVK>("CurrentLevel");
    kestrun::intCVK* failsNeeded = MakeKey<kestrun::intCVK>("FailCountBeforeAdShown");
    kestrun::floatCVK* firstLaunch = MakeKey<kestrun::floatCVK>("InterstitialStartTimer");
    kestrun::floatCVK* firstLaunchElapsed = MakeKey<kestrun::floatCVK>("InterstitialStartElapsed");
    kestrun::floatCVK* adFree = MakeKey<kestrun::floatCVK>("InterstitialTimer");
    kestrun::floatCVK* adFreeElapsed = MakeKey<kestrun::floatCVK>("InterstitialElapsed");
    kestrun::floatCVK* afterRV = MakeKey<kestrun::floatCVK>("RVInterstitialTimer");
    kestrun::floatCVK* afterRVElapsed = MakeKey<kestrun::floatCVK>("RVInterstitialElapsed");
    kestrun::AdEventSignalContainer* interstitialHidden = ResultSignal("InterstitialHidden");
    kestrun::AdEventSignalContainer* interstitialFailed = ResultSignal("InterstitialFailedToDisplay");
    kestrun::AdEventSignalContainer* rewardedHidden = ResultSignal("RewardedHidden");
    kestrun::EventSignalContainer<>* levelLost = engine::DataAsset::Create<kestrun::EventSignalContainer<>>();
    InterstitialDefaultRuleState* rule = engine::SceneObject::Create("Rule")->AddComponent<InterstitialDefaultRuleState>();

    // A player past the waits: enabled, level 5 of minimum 2, a won level,
    // every duration 30 s with its time run out.
    RuleWorld() {
        Put(outcome, engine::Ref<kestrun::GenericKey>(win));
        // Only the first entry spells out std::pair, and the brace lists after it take that type.
        // All keys in one loop must therefore share a key class and value type, which is why bool,
        // int and float have separate loops.
        for (auto [key, value] : {std::pair{enabled, true}, {shouldShow, false}, {canShow, false}, {seenBefore, true},
                                  {firstAd, false}, {showOnFails, false}})
            Put(key, value);
        for (auto [key, value] : {std::pair{minLevel, 2}, {level, 5}, {failsNeeded, 0}}) Put(key, value);
        // The first-launch and ad-free pairs start at 30 of 30 seconds, while the pair for the
        // time after a rewarded video starts at 0 of 30.
        for (auto [key, value] : {std::pair{firstLaunch, 30.0f}, {firstLaunchElapsed, 30.0f}, {adFree, 30.0f},
                                  {adFreeElapsed, 30.0f}, {afterRV, 30.0f}, {afterRVElapsed, 0.0f}})
            Put(key, value);
        // AllFields hands out pointers to the rule's own fields, so setting Key through the const
        // struct still changes the rule. A field without its key would not reach the variable
        // created above.
        const InterstitialDefaultRuleState::Fields fields = rule->AllFields();
        fields.currentOutcome->Key = outcome;
        fields.interstitialEnabled->Key = enabled;
        fields.shouldShowInterstitial->Key = shouldShow;
        fields.canShowInterstitial->Key = canShow;
        fields.hasSeenAdBefore->Key = seenBefore;
        fields.isFirstAdInSession->Key = firstAd;
        fields.showOnFails->Key = showOnFails;
        fields.minimumLevel->Key = minLevel;
        fields.currentLevel->Key = level;
        fields.failCountBeforeAdShown->Key = failsNeeded;
        fields.firstLaunchAdFreeDuration->Key = firstLaunch;
        fields.firstLaunchAdFreeElapsed->Key = firstLaunchElapsed;
        fields.adFreeDuration->Key = adFree;
        fields.adFreeElapsedTime->Key = adFreeElapsed;
        fields.afterRVAdFreeDuration->Key = afterRV;
        fields.afterRVAdFreeElapsed->Key = afterRVElapsed;
        rule->SetOutcomes(win, lose);
        rule->SetAdEvents(interstitialHidden, interstitialFailed, rewardedHidden);
        rule->SetLevelLostSignal(levelLost);
    }

    // Converts to the key's exact value type before boxing, so the box holds what the variable
    // expects, and creates the variable if the board has none.
    template <class Key, class T>
    void Put(Key* key, T value) {
        board->SetValueOrCreateNewAndSet(*key, engine::Boxed::Of(typename Key::ValueT(value)));
    }
    // Dereferences the variable without a check, so the key must have been Put on this board
    // before.
    template <class Key>
    typename Key::ValueT Read(Key* key) const {
        return key->Get(board)->Value();
    }
    // Sets the value on the existing variable instead of going through the board, and like Read it
    // needs an earlier Put. It is const because the variable changes, not this struct.
    template <class Key, class T>
    void Write(Key* key, T value) const {
        key->Get(board)->SetValue(typename Key::ValueT(value));
    }
    // Kept out of the constructor so that a test can change values before the rule first sees
    // them.
    void Enter() { rule->CheckoutEnter(actor); }
};

} // namespace game::test
