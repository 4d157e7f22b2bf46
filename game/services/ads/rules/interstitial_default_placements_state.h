#pragma once
// The interstitial's placement: while entered, each game-mode greet raises
// the interstitial show request with placement "level_start" (the handler's
// gate, the rule's should-show, decides whether one shows). The first greet
// after the first-ad-in-session flag was set only clears the flag:
//
//   "KESTRUN-MAX DEFAULT PLACEMENTS : Requesting Interstitial on Game Mode Greet"
//
//   {"type": "InterstitialDefaultPlacementsState", "fields": {
//    "gameModeGreet": {"_event": "flow/events/GameModeGreet"},
//    "_isFirstAdInSession": {"Key": "ads/keys/IsFirstAdInSession"},
//    "interstitialRequest": "ads/requests/ShowInterstitial"}}
//
// For authored bindings: OnGameModeEnd (the same request, no first-ad test)
// and DelayedRequest (the request 0.2 s of scaled time later).

#include "engine/core/loop/routine.h"
#include "engine/core/objects/object.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/relations/relation_variable_field.h"
#include "framework/foundation/events/event_signal_listener.h"
#include "framework/foundation/events/payload_signals.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/services/ads/ad_payloads.h"

namespace game {

class InterstitialDefaultPlacementsState : public kestrun::MonoStateComponent {
public:
    void OnGameModeEnd();
    void DelayedRequest(AdRequestArgs args);
    // The request a greet raises.
    AdRequestArgs LevelStartRequest() const;

    // --- set-up in code (tests); content sets the fields
    kestrun::RelationVariableField<kestrun::boolCVK>& IsFirstAdInSession() { return isFirstAdInSession_; }
    void SetGreetSignal(kestrun::EventSignalContainer<>* signal) { gameModeGreet_.SetEvent(signal); }
    void SetRequest(kestrun::AdRequestSignalContainer* request) { interstitialRequest_ = request; }
    void SetAdUnitOverride(kestrun::GenericKey* unit, bool overrideAdUnit);

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<InterstitialDefaultPlacementsState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void OnGameModeGreet();
    void Request(const char* phase);
    engine::Routine RaiseLater(AdRequestArgs args);

    kestrun::EventSignalListener<> gameModeEnd_;
    kestrun::EventSignalListener<> gameModeGreet_;
    kestrun::RelationVariableField<kestrun::boolCVK> isFirstAdInSession_;
    engine::Ref<kestrun::GenericKey> adUnitKey_;
    engine::Ref<kestrun::AdRequestSignalContainer> interstitialRequest_;
    bool overrideAdUnit_ = false;
};

} // namespace game
