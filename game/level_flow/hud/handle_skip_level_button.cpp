/*
 * Subscribes to the fail panel's button while the task runs and turns a click into a request for a
 * rewarded video. A click passes a time gate before the ad opens, and the reward callback raises
 * the restart signal. That callback can arrive after the task is gone, so it checks for this
 * first.
 */
#include "game/level_flow/hud/handle_skip_level_button.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/time.h"
#include "engine/ui/button.h"
#include "game/level_flow/results/result_services.h"
#include "game/rope/aids/global_variables.h"

namespace game {

HandleSkipLevelButton::~HandleSkipLevelButton() { Unlisten(); }

void HandleSkipLevelButton::OnExecute() {
    if (!initialized_) {
        auto button = FindGlobalVariable<engine::Ref<engine::Button>>(FailPanelBB.get(), SkipLevelButtonCVK.get());
        skipButton_ = button ? button->Value() : nullptr;
        if (!skipButton_)
            engine::Debug::LogError("HandleSkipLevelButton: the skip button cannot be read from the fail panel's "
                                    "blackboard; the level cannot be skipped by video.");
        initialized_ = true;
    }
    // Dropping the old subscription first keeps a repeated execute from adding a second listener.
    Unlisten();
    if (engine::Button* button = skipButton_.get()) {
        button->onClick.AddListener(this, &HandleSkipLevelButton::OnSkipLevelButtonClicked);
        listenedButton_ = button;
    }
}

void HandleSkipLevelButton::OnStop() { Unlisten(); }

void HandleSkipLevelButton::OnSkipLevelButtonClicked() {
    const float now = engine::Time::realtimeSinceStartup();
    // clicked_ lets the first click through whatever the clock says. After one accepted at 10.0 s,
    // a click at 10.6 s is dropped and leaves lastClick_ alone, so one at 11.0 s passes.
    if (clicked_ && now - lastClick_ < kClickInterval) return;
    clicked_ = true;
    lastClick_ = now;
    IResultAds* ads = ResultServices::Ads();
    if (ads == nullptr) return;
    // The callback keeps only a weak reference to life_, which dies with the task, so a late
    // reward does not reach a destroyed object.
    std::weak_ptr<int> alive = life_;
    ads->OpenAd(kAdPosition, [this, alive]() {
        if (!alive.expired()) OnRewarded();
    });
}

void HandleSkipLevelButton::OnRewarded() {
    IResultAds* ads = ResultServices::Ads();
    if (ads != nullptr) ads->GameInfoTj(0, 1, 0);
    // Set before the signal is raised, so whatever restarts the level on it finds the flag already
    // true.
    HasTutorial.SetValue(true);
    if (auto* signal = RestartLevelIfFailPanelSignal.get()) signal->Raise();
    else engine::Debug::LogError("HandleSkipLevelButton: RestartLevelIfFailPanelSignal is not set; the level is not restarted.");
    if (ads != nullptr) ads->CloseNativeAd();
}

void HandleSkipLevelButton::Unlisten() {
    if (auto* button = listenedButton_.get()) button->onClick.RemoveListener(this, &HandleSkipLevelButton::OnSkipLevelButtonClicked);
    listenedButton_ = nullptr;
}

void HandleSkipLevelButton::Describe(engine::TypeBuilder<HandleSkipLevelButton>& t) {
    using S = HandleSkipLevelButton;
    t.Base<engine::ActionTask>()
        .Field<&S::FailPanelBB>("FailPanelBB")
        .Field<&S::SkipLevelButtonCVK>("SkipLevelButtonCVK")
        .Field<&S::ShowRVEvent>("ShowRVEvent")
        .Field<&S::IsRvSuccessfull>("IsRvSuccessfull")
        .Field<&S::RestartLevelIfFailPanelSignal>("RestartLevelIfFailPanelSignal")
        .Field<&S::HasTutorial>("HasTutorial");
}

} // namespace game
