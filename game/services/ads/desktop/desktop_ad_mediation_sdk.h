#pragma once
// The desktop's ad-mediation SDK: there is no ad network on the desktop, so
// every ad is simulated, and its answer is chosen by whoever runs the game:
//
//   auto sdk = std::make_shared<DesktopAdMediationSdk>(DesktopAdAnswer::Reward);
//   sdk->SetPanelTemplate("ads/SimulatedAdPanel");   // in a visible window
//   SdkServices::InstallMediation(sdk);
//
//   Reward          ready; a show is displayed and hidden, a rewarded video
//                   rewarded in between
//   FailToDisplay   ready, but every show fails to display
//   NotReady        nothing ready; a load fails, a show fails to display
//
// Without a panel (headless, tests) a show is answered at once, inside the
// call. With a panel template, a show puts that panel on the screen (a
// SimulatedAdPanel: "Ad — simulated", a countdown, a close button) and the
// answer comes when the player closes it; a show while a panel is up fails
// to display. Every answer is logged ("DESKTOP SDK: ...").

#include <string>

#include "engine/core/objects/object.h"
#include "game/services/sdk/ad_mediation_sdk.h"

namespace game {

class SimulatedAdPanel;

enum class DesktopAdAnswer { Reward, FailToDisplay, NotReady };

class DesktopAdMediationSdk final : public IAdMediationSdk {
public:
    explicit DesktopAdMediationSdk(DesktopAdAnswer answer = DesktopAdAnswer::Reward) : answer_(answer) {}

    DesktopAdAnswer Answer() const { return answer_; }
    void SetAnswer(DesktopAdAnswer answer) { answer_ = answer; }
    // A template path under the content root; empty answers at once.
    void SetPanelTemplate(std::string path) { panelTemplate_ = std::move(path); }
    // The panel on the screen, none when no ad is showing.
    SimulatedAdPanel* ShowingPanel() const;

    bool IsAdReady(AdFormat format, const std::string& adUnit) const override;
    void LoadAd(AdFormat format, const std::string& adUnit, AdResultCallback onResult) override;
    void ShowAd(const AdShowRequest& request, AdResultCallback onResult) override;

private:
    bool ShowPanel(const AdShowRequest& request, const AdResultCallback& onResult);

    DesktopAdAnswer answer_;
    std::string panelTemplate_;
    engine::Ref<SimulatedAdPanel> showing_;
};

// "reward", "fail" or "not-ready"; false for any other text.
bool ParseDesktopAdAnswer(const std::string& text, DesktopAdAnswer& out);

// The result a simulated ad reports once it is over: a rewarded video
// watched to its end rewards before it is hidden.
void ReportSimulatedAdEnd(const AdShowRequest& request, const AdResultCallback& onResult, bool watchedToEnd);

} // namespace game
