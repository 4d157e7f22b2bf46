/*
 * Answers ad loads and shows from the chosen DesktopAdAnswer instead of a network. ShowAd screens
 * out the failing cases, reports the display, and then either hands the callback to a panel or
 * ends the ad itself. Both routes finish in ReportSimulatedAdEnd, which keeps the order of reward
 * and hide the same with and without a panel.
 */
#include "game/services/ads/desktop/desktop_ad_mediation_sdk.h"

#include "engine/content/resources.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "game/services/ads/desktop/simulated_ad_panel.h"

namespace game {

namespace {

constexpr const char* kNetwork = "Simulated";
// The error code of a simulated failure.
constexpr int kSimulatedError = 1;

const char* FormatName(AdFormat format) {
    return format == AdFormat::Rewarded ? "rewarded video" : "interstitial";
}

void Log(const std::string& text) { engine::Debug::Log("DESKTOP SDK: " + text); }

// Runs the callback before ShowAd returns, and it is the sole result of that show: neither
// Displayed nor Hidden accompanies it.
void FailToDisplay(const AdShowRequest& request, const AdResultCallback& onResult, const std::string& why) {
    Log(std::string(FormatName(request.format)) + " \"" + request.placement + "\" failed to display: " + why);
    onResult(AdResult::FailedToDisplay, AdResultArgsOf(request, kSimulatedError, kNetwork));
}

} // namespace

// The match is exact and case-sensitive, so "Reward" is refused; on refusal out keeps its old
// value.
bool ParseDesktopAdAnswer(const std::string& text, DesktopAdAnswer& out) {
    if (text == "reward") out = DesktopAdAnswer::Reward;
    else if (text == "fail") out = DesktopAdAnswer::FailToDisplay;
    else if (text == "not-ready") out = DesktopAdAnswer::NotReady;
    else return false;
    return true;
}

void ReportSimulatedAdEnd(const AdShowRequest& request, const AdResultCallback& onResult, bool watchedToEnd) {
    // An interstitial watched to its end still gives false here and so reports Hidden alone.
    const bool rewarded = watchedToEnd && request.format == AdFormat::Rewarded;
    Log(std::string(FormatName(request.format)) + " \"" + request.placement + "\" hidden" +
        (request.format != AdFormat::Rewarded ? "" : rewarded ? ", rewarded" : ", not rewarded"));
    // The reward must come first: MediationEditionAdPlayer settles its result when Hidden arrives
    // and would count a later reward as a failure.
    if (rewarded) onResult(AdResult::ReceivedReward, AdResultArgsOf(request, 0, kNetwork));
    onResult(AdResult::Hidden, AdResultArgsOf(request, 0, kNetwork));
}

SimulatedAdPanel* DesktopAdMediationSdk::ShowingPanel() const { return showing_.get(); }

bool DesktopAdMediationSdk::IsAdReady(AdFormat, const std::string&) const {
    // Format and ad unit play no part; one answer governs every ad.
    return answer_ != DesktopAdAnswer::NotReady;
}

void DesktopAdMediationSdk::LoadAd(AdFormat format, const std::string& adUnit, AdResultCallback onResult) {
    const bool loaded = answer_ != DesktopAdAnswer::NotReady;
    // The callback runs inside the call. Success carries error code 0, failure kSimulatedError.
    onResult(loaded ? AdResult::Loaded : AdResult::LoadFailed,
             AdResultArgsOf({format, adUnit, {}, {}}, loaded ? 0 : kSimulatedError, kNetwork));
}

void DesktopAdMediationSdk::ShowAd(const AdShowRequest& request, AdResultCallback onResult) {
    if (answer_ == DesktopAdAnswer::NotReady) return FailToDisplay(request, onResult, "no ad is ready");
    if (answer_ == DesktopAdAnswer::FailToDisplay) return FailToDisplay(request, onResult, "set to fail");
    // Testing Ended() admits a new ad once the old panel was closed, even if its object has not
    // been destroyed yet.
    if (showing_ && !showing_->Ended()) return FailToDisplay(request, onResult, "another ad is showing");
    Log(std::string(FormatName(request.format)) + " \"" + request.placement + "\" displayed");
    onResult(AdResult::Displayed, AdResultArgsOf(request, 0, kNetwork));
    // A true from ShowPanel means the panel now owes the answer; reporting here as well would
    // answer twice. An empty template or a failed panel leaves nobody else to answer, so the ad
    // ends at once as watched.
    if (panelTemplate_.empty() || !ShowPanel(request, onResult)) ReportSimulatedAdEnd(request, onResult, true);
}

bool DesktopAdMediationSdk::ShowPanel(const AdShowRequest& request, const AdResultCallback& onResult) {
    engine::SceneObject* source = engine::Resources::LoadTemplate(panelTemplate_);
    if (source == nullptr) {
        engine::Debug::LogError("DESKTOP SDK: the ad panel template " + panelTemplate_ +
                                " cannot be loaded; the ad is answered at once.");
        return false;
    }
    engine::SceneObject* panel = engine::SceneObject::Instantiate(*source);
    auto* simulated = panel->GetComponent<SimulatedAdPanel>();
    if (simulated == nullptr) {
        engine::Debug::LogError("DESKTOP SDK: the ad panel template " + panelTemplate_ +
                                " has no SimulatedAdPanel on its root; the ad is answered at once.");
        // Without the component nothing could close this instance, so it must not stay on the
        // screen.
        engine::Object::Destroy(panel);
        return false;
    }
    // Keeps the panel through a scene load, which would otherwise destroy it and end the ad as
    // unwatched.
    engine::Object::DontDestroyOnLoad(panel);
    showing_ = simulated;
    simulated->Begin(request, onResult);
    return true;
}

} // namespace game
