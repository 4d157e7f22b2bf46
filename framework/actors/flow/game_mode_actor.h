#pragma once
// An actor and a unit that follow the game-mode phases themselves: each
// is a game-mode listener that initializes, begins and stops its own main
// at configured phases (by default: initialize at prepare, begin at start,
// stop when the game mode has ended). Catch-up calls act like live ones.
//
//   phase        initialize, begin, stop considered
//   prepare      yes (mode GameModePrepare)     ending  yes (GameModeEnding)
//   greet        yes (GameModeGreet)            ended   yes (GameModeEnded)
//   start        yes (GameModeStart)            finalize  stop only (GameModeFinalize)

#include "framework/actors/core/mains/actor.h"
#include "framework/actors/flow/game_mode_listener_interface.h"
#include "framework/actors/core/mains/unit.h"

namespace kestrun {

// The modes of a phase-following main.
struct GameModePhaseModes {
    GameModeEventType initMode = GameModeEventType::GameModePrepare;
    GameModeEventType beginMode = GameModeEventType::GameModeStart;
    GameModeEventType stopMode = GameModeEventType::GameModeEnded;
};

// Runs the main's steps that the modes name for this phase, in order.
void ApplyGameModePhase(IMainBehaviour& main, const GameModePhaseModes& modes, GameModeEventType phase, bool stopOnly);

// The listener side both share: each phase runs the main's steps its modes
// name. TMain declares the mode and win fields (they are its content) and
// befriends this; made for GameModeActor and GameModeUnit in game_mode_actor.cpp.
template <class TMain>
class GameModePhaseFollower : public IZidazizGameModeBehaviour {
public:
    bool IsGameModeWin() const override;
    void SetIsGameModeWin(bool win) override;
    void Configure(IScriptableObjectPool* soPool, ISceneObjectPoolKeeper* goPool) override;
    void OnGameModeInjected(bool wasInjected) override;
    void OnGameModeInitialize(bool wasInitialized) override;
    void OnGameModeGreet(bool wasGreet) override;
    void OnGameModeStart(bool wasRunning) override;
    void OnGameModeStopped(bool wasStopped) override;
    void OnGameModeContinue() override;
    void OnGameModeEnding(bool wasEnding) override;
    void OnGameModeEnd(bool wasEnded) override;
    void OnGameModeFinalize(bool wasFinalized) override;

    void SetModes(const GameModePhaseModes& modes);

private:
    void Apply(GameModeEventType phase, bool stopOnly);
    TMain& Self() { return static_cast<TMain&>(*this); }
    const TMain& Self() const { return static_cast<const TMain&>(*this); }
};

class GameModeActor : public Actor, public GameModePhaseFollower<GameModeActor> {
public:
    void Start() override;
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<GameModeActor>& t);

protected:
    virtual void OnStartAfterRegister() {}
    virtual void OnValidFinishAfterUnregister() {}
    void FinishAction() override;

private:
    friend class GameModePhaseFollower<GameModeActor>;

    GameModeEventType initMode_ = GameModeEventType::GameModePrepare;
    GameModeEventType beginMode_ = GameModeEventType::GameModeStart;
    GameModeEventType stopMode_ = GameModeEventType::GameModeEnded;
    bool isGameModeWin_ = false;
};

class GameModeUnit : public Unit, public GameModePhaseFollower<GameModeUnit> {
public:
    void Start() override;

    static void Describe(engine::TypeBuilder<GameModeUnit>& t);

protected:
    void OnUnitDestroy() override;
    virtual void OnStartAfterRegister() {}
    virtual void OnUnitDestroyAfterUnregister() {}

private:
    friend class GameModePhaseFollower<GameModeUnit>;

    GameModeEventType initMode_ = GameModeEventType::GameModePrepare;
    GameModeEventType beginMode_ = GameModeEventType::GameModeStart;
    GameModeEventType stopMode_ = GameModeEventType::GameModeEnded;
    bool isGameModeWin_ = false;
};

extern template class GameModePhaseFollower<GameModeActor>;
extern template class GameModePhaseFollower<GameModeUnit>;

} // namespace kestrun
