/*
 * Drives one simulated ad from Begin to a single End. Update runs the countdown, ShowCountdown
 * reveals the close button, and Close or an early destruction ends the ad and reports through the
 * stored callback.
 */
#include "game/services/ads/desktop/simulated_ad_panel.h"

#include <cmath>
#include <string>

#include "engine/core/loop/time.h"
#include "engine/core/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "game/services/ads/desktop/desktop_ad_mediation_sdk.h"

namespace game {

void SimulatedAdPanel::Begin(const AdShowRequest& request, AdResultCallback onResult) {
    request_ = request;
    onResult_ = std::move(onResult);
    remaining_ = countdownSeconds_;
    began_ = true;
    if (engine::Button* button = closeButton_.get()) {
        button->sceneObject()->SetActive(false);
        button->onClick.AddListener(this, &SimulatedAdPanel::Close);
        // Remembered so that End removes the listener from the very button it was added to.
        listenedButton_ = button;
    }
    ShowCountdown();
}

engine::Button* SimulatedAdPanel::CloseButton() const { return closeButton_.get(); }

void SimulatedAdPanel::Update() {
    // Stops once the countdown is over, so the remaining time is not driven further below zero.
    if (!began_ || ended_ || remaining_ <= 0.0f) return;
    remaining_ -= engine::Time::unscaledDeltaTime();
    ShowCountdown();
}

void SimulatedAdPanel::ShowCountdown() {
    const bool over = remaining_ <= 0.0f;
    // Rounded up, so 2.4 seconds left reads "3" and 0.1 still reads "1"; the text empties when the
    // button appears.
    if (engine::TextLabel* text = countdownText_.get())
        text->text = over ? std::string() : std::to_string(static_cast<int>(std::ceil(remaining_)));
    if (engine::Button* button = closeButton_.get(); over && button != nullptr) button->sceneObject()->SetActive(true);
}

void SimulatedAdPanel::Close() {
    if (!CanClose()) return;
    // Ending before destroying sets ended_, which keeps OnDestroy from reporting the same ad again
    // as unwatched.
    End(true);
    engine::Object::Destroy(sceneObject());
}

void SimulatedAdPanel::End(bool watchedToEnd) {
    // Set before the callback runs, so a new show requested from inside it is not refused as
    // overlapping.
    ended_ = true;
    if (engine::Button* button = listenedButton_.get()) button->onClick.RemoveListener(this, &SimulatedAdPanel::Close);
    listenedButton_ = nullptr;
    ReportSimulatedAdEnd(request_, onResult_, watchedToEnd);
}

void SimulatedAdPanel::OnDestroy(bool applicationQuitting) {
    // A panel that never began has nothing to report, and on quitting the callback is left
    // uncalled.
    if (began_ && !ended_ && !applicationQuitting) End(false);
    Component::OnDestroy(applicationQuitting);
}

void SimulatedAdPanel::Describe(engine::TypeBuilder<SimulatedAdPanel>& t) {
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&SimulatedAdPanel::countdownText_>("_countdownText", FieldAccess::Private)
        .Field<&SimulatedAdPanel::closeButton_>("_closeButton", FieldAccess::Private)
        .Field<&SimulatedAdPanel::countdownSeconds_>("_countdownSeconds", FieldAccess::Private)
        .NotNegative();
}

} // namespace game
