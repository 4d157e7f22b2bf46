#pragma once
// The level ender: turns the level's win and lose signals into the outcome
// and the player-win / player-lose flags, requests the stop, and requests
// the end once the game mode reports stopped.
//
//   level graph: condition manager complete -> "_listenedGameWin"
//   ender:       outcome = win key, stop request ... stopped -> end request
//
// Why it acts only on a stop it requested: a stop asked for by someone else
// (a pause menu, a revive offer) must leave the game mode stopped, so that
// it can still be continued.

#include "engine/core/objects/object.h"
#include "framework/actors/flow/game_mode_listener.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/variables/key_families/framework_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace game {

class StandardHypercasualGameModeEnder : public kestrun::ZidazizGameModeBehaviour {
public:
    using Signal = kestrun::EventSignalContainer<>;

    kestrun::VarField<kestrun::GenericKeyCVK> outcomeKey;
    kestrun::VarField<kestrun::boolCVK> isPlayerLose;
    kestrun::VarField<kestrun::boolCVK> isPlayerWin;
    engine::Ref<kestrun::GenericKey> winKey;
    engine::Ref<kestrun::GenericKey> loseKey;
    engine::Ref<Signal> listenedGameWin;
    engine::Ref<Signal> listenedGameLose;
    engine::Ref<Signal> listenedGameStop;
    engine::Ref<Signal> raisedGameModeStopRequest;
    engine::Ref<Signal> raisedGameModeEndRequest;

    bool RequestedStop() const { return requestedStop_; }
    bool IsSubscribed() const { return isRunning_; }

    void OnGameModeStart(bool wasRunning) override;

    static void Describe(engine::TypeBuilder<StandardHypercasualGameModeEnder>& t);

protected:
    void OnValidDestroy() override;

private:
    void OnWin();
    void OnLose();
    void OnStopped();
    void Decide(kestrun::GenericKey* outcome, bool win, const char* log);
    template <class F>
    void ForEachHandler(F&& call);

    bool requestedStop_ = false;
    bool isRunning_ = false;
};

} // namespace game
