#pragma once
// When the cross-promotion shows: at every game-mode start from
// _crossPromoMinLevel on (while _isActive, the designer's switch, is set),
// after _activationDelay seconds of scaled time when it is not 0; hidden as
// soon as the player starts drawing or opens the market, and at the start
// of a level below the minimum. Logs "lvl : <level>" and "cross promo
// active"; it speaks only through the cross-promotion's show and hide
// requests:
//
//   {"type": "KWCrossPromoBehaviour", "fields": {"_level": {...}, "_marketOpenedSignal": ...,
//    "_showCrossPromo": "ads/requests/ShowCrossPromo", "_hideCrossPromo": "ads/requests/HideCrossPromo",
//    "_isActive": true, "_activationDelay": 1, "_drawStartedEvent": "levels/events/DrawStarted"}}

#include "engine/core/loop/routine.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/transform.h"
#include "framework/actors/flow/game_mode_listener.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/foundation/events/payload_signals.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/services/ads/ad_payloads.h"
#include "studio/events/game_event.h"

namespace game {

class KWCrossPromoBehaviour : public kestrun::ZidazizGameModeBehaviour {
public:
    KWCrossPromoBehaviour();

    void OnGameModeStart(bool wasRunning) override;
    // The delayed activation again, for authored bindings.
    void SmallDelayedActivation();
    // Shown (or due) at this level.
    bool IsShowingThisLevel() const { return activeThisLevel_; }

    // --- set-up in code (tests); content sets the fields
    kestrun::VarField<kestrun::intCVK>& Level() { return level_; }
    void SetSignals(kestrun::EventSignalContainer<>* marketOpened, velmor::GameEvent* drawStarted);
    void SetRequests(kestrun::AdRequestSignalContainer* show, kestrun::AdRequestSignalContainer* hide);
    void SetActivation(bool isActive, float delay, int minLevel);

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<KWCrossPromoBehaviour>& t);

private:
    engine::Routine DelayedActivation();
    void Activation();
    void OnDrawStarted(engine::Boxed payload);
    void OnMarketOpened();
    void Hide();
    void StopListening();

    kestrun::VarField<kestrun::intCVK> level_;
    engine::Ref<kestrun::EventSignalContainer<>> marketOpenedSignal_;
    engine::Ref<kestrun::AdRequestSignalContainer> showCrossPromo_;
    engine::Ref<kestrun::AdRequestSignalContainer> hideCrossPromo_;
    engine::Ref<engine::RectTransform> crossPromoRectangle_;
    bool isActive_ = true;
    float activationDelay_ = 0.0f;
    engine::Ref<velmor::GameEvent> drawStartedEvent_;
    int crossPromoMinLevel_ = 4;
    AdRequestArgs requestArgs_;
    engine::RoutineHandle routine_;
    bool activeThisLevel_ = false;
    engine::Ref<kestrun::EventSignalContainer<>> marketSubscribed_;
    engine::Ref<velmor::GameEvent> drawSubscribed_;
};

} // namespace game
