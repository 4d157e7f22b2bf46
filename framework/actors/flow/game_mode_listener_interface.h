#pragma once
// The game-mode phase listener: what ZidazizGameModeBehaviourController
// calls. Each phase flag is true for a catch-up replay (the phase had passed
// when the listener joined) and false for a live call. IsGameModeWin is set
// before the end callback.

namespace kestrun {

class IScriptableObjectPool;
class ISceneObjectPoolKeeper;

class IZidazizGameModeBehaviour {
public:
    virtual ~IZidazizGameModeBehaviour() = default;
    virtual bool IsGameModeWin() const = 0;
    virtual void SetIsGameModeWin(bool win) = 0;
    virtual void Configure(IScriptableObjectPool* soPool, ISceneObjectPoolKeeper* goPool) = 0;
    virtual void OnGameModeInjected(bool wasInjected) = 0;
    virtual void OnGameModeInitialize(bool wasInitialized) = 0;
    virtual void OnGameModeGreet(bool wasGreet) = 0;
    virtual void OnGameModeStart(bool wasRunning) = 0;
    virtual void OnGameModeStopped(bool wasStopped) = 0;
    virtual void OnGameModeContinue() = 0;
    virtual void OnGameModeEnding(bool wasEnding) = 0;
    virtual void OnGameModeEnd(bool wasEnded) = 0;
    virtual void OnGameModeFinalize(bool wasFinalized) = 0;
};

// The moments at which ready-made listeners act.
enum class GameModeEventType {
    GameModePrepare = 0,
    GameModeGreet = 1,
    GameModeStart = 2,
    GameModeEnding = 3,
    GameModeEnded = 4,
    GameModeFinalize = 5,
    OnDestroy = 990,
    None = 999,
};

} // namespace kestrun
