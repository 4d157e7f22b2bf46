#pragma once
// The base component of a game-mode phase listener. It joins the
// controller's set at its first frame and leaves it when destroyed; the
// controller replays the phases that passed before it joined.
//
//   class LevelTimerSGMB : public ZidazizGameModeBehaviour {
//       void OnGameModeStart(bool wasRunning) override {
//           ZidazizGameModeBehaviour::OnGameModeStart(wasRunning);
//           StartTimer();
//       }
//   };
//
// OnValidDestroy is skipped at application quit (as for the application
// listener), so nothing touches objects that are being torn down.

#include "engine/core/types/type_builder.h"
#include "framework/actors/flow/game_mode_listener_interface.h"
#include "framework/actors/flow/phase_listener_component.h"

namespace kestrun {

class ZidazizGameModeBehaviour : public PhaseListenerComponent, public IZidazizGameModeBehaviour {
public:
    bool IsGameModeRunning() const { return isGameModeRunning_; }

    bool IsGameModeWin() const override { return isGameModeWin_; }
    void SetIsGameModeWin(bool win) override { isGameModeWin_ = win; }
    void Configure(IScriptableObjectPool* soPool, ISceneObjectPoolKeeper* goPool) override;
    void OnGameModeInjected(bool wasInjected) override { (void)wasInjected; }
    void OnGameModeInitialize(bool wasInitialized) override { (void)wasInitialized; }
    void OnGameModeGreet(bool wasGreet) override { (void)wasGreet; }
    void OnGameModeStart(bool wasRunning) override;
    void OnGameModeEnding(bool wasEnding) override { (void)wasEnding; }
    void OnGameModeStopped(bool wasStopped) override { (void)wasStopped; }
    void OnGameModeContinue() override {}
    void OnGameModeEnd(bool wasEnded) override;
    void OnGameModeFinalize(bool wasFinalized) override { (void)wasFinalized; }

    static void Describe(engine::TypeBuilder<ZidazizGameModeBehaviour>& t);

protected:
    void JoinController() override;
    void LeaveController() override;

private:
    bool isGameModeRunning_ = false;
    bool isGameModeWin_ = false;
};

} // namespace kestrun
