#pragma once
// The design-event analytics start-up process: it hands the tracking-
// authorisation listener asset the start-up blackboard and itself, reports
// finished at once, and then, on every platform other than iOS, logs "Game
// Analytics WILL NOT request tracking authorization in ANDROID" and starts
// the analytics SDK (where consent allows, consent_gate.h). On iOS the
// listener starts it when the user answers.
//
//   {"type": "InitializeGameAnalytics", "fields": {"_soAttListener": "startup/AttListener"}}

#include "engine/core/objects/object.h"
#include "game/services/startup/runner/initialize_process.h"

namespace game {

class GameAnalyticsSOATTListener;

class InitializeGameAnalytics : public InitializeProcess {
public:
    void SetListener(GameAnalyticsSOATTListener* listener);

    static void Describe(engine::TypeBuilder<InitializeGameAnalytics>& t);

protected:
    void OnProcess() override;

private:
    bool iosEnabled_ = false;
    engine::Ref<GameAnalyticsSOATTListener> soAttListener_;
};

} // namespace game
