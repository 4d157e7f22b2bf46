/*
 * Offers extra rope on the fail panel while this graph task runs. OnExecute clears the grant flag,
 * finds the button through the blackboard and subscribes to it; a click opens the rewarded video,
 * and its success leads to GainExtraRope, which sets the flag and raises the restart signal.
 * ExtraRopeGameplayState reads and clears that flag when it next executes.
 */
#include "game/rope/extra_rope/extra_rope_end_game_state.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/ui/button.h"
#include "game/rope/aids/global_variables.h"
#include "game/rope/aids/rewarded_video_proxy.h"

namespace game {

ExtraRopeEndGameState::~ExtraRopeEndGameState() { Unlisten(); }

void ExtraRopeEndGameState::OnExecute() {
    ExtraRopeActive.SetValue(false);
    Unlisten();
    auto button = FindGlobalVariable<engine::Ref<engine::Button>>(FailPanelBBKey.get(), ExtraRopeButtonCVK.get());
    extraButton_ = button ? button->Value() : nullptr;
    if (engine::Button* b = extraButton_.get()) {
        b->onClick.AddListener(this, &ExtraRopeEndGameState::OnExtraButton);
        listenedButton_ = b;
    } else {
        engine::Debug::LogError("ExtraRopeEndGameState: the extra-rope button cannot be read from the fail panel's "
                                "blackboard; no extra rope is offered.");
    }
}

void ExtraRopeEndGameState::OnStop() { Unlisten(); }

void ExtraRopeEndGameState::OnExtraButton() {
    // The video's callback may outlive the task, so it holds a weak reference to life_ and leaves
    // this alone once the task is destroyed.
    std::weak_ptr<int> alive = life_;
    RewardedVideoProxy::ShowRV(
        [this, alive](bool success) {
            if (success && !alive.expired()) GainExtraRope();
        },
        kPlacement);
}

void ExtraRopeEndGameState::GainExtraRope() {
    // Set before the signal is raised, because a listener that restarts the level at once must
    // already find the flag.
    ExtraRopeActive.SetValue(true);
    Unlisten();
    if (auto* signal = RestartLevelSignal.get()) signal->Raise();
    else engine::Debug::LogError("ExtraRopeEndGameState: RestartLevelSignal is not set; the level is not restarted.");
}

void ExtraRopeEndGameState::Unlisten() {
    if (auto* button = listenedButton_.get()) button->onClick.RemoveListener(this, &ExtraRopeEndGameState::OnExtraButton);
    listenedButton_ = nullptr;
}

void ExtraRopeEndGameState::Describe(engine::TypeBuilder<ExtraRopeEndGameState>& t) {
    using S = ExtraRopeEndGameState;
    t.Base<engine::ActionTask>()
        .Field<&S::FailPanelBBKey>("FailPanelBBKey")
        .Field<&S::ExtraRopeButtonCVK>("ExtraRopeButtonCVK")
        .Field<&S::ExtraRopeActive>("ExtraRopeActive")
        .Field<&S::RestartLevelSignal>("RestartLevelSignal");
}

} // namespace game
