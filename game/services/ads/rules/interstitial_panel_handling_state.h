#pragma once
// A cover over the game while an interstitial is displayed: transparent at
// enter, opaque on the show event, transparent again on the hide event (a
// canvas group at once; an image cross-fading over 0.5 s of unscaled time,
// so it also clears while the game is paused at time scale 0):
//
//   {"type": "InterstitialPanelHandlingState", "fields": {"_showEvent": "ads/results/InterstitialDisplayed",
//    "_hideEvent": "ads/results/InterstitialHidden", "_image": {"ref": 9161}}}

#include "engine/core/objects/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/foundation/events/payload_signals.h"
#include "game/services/ads/ad_payloads.h"

namespace game {

class InterstitialPanelHandlingState : public kestrun::MonoStateComponent {
public:
    static constexpr float kImageFadeSeconds = 0.5f;

    // --- set-up in code (tests); content sets the fields
    void SetEvents(kestrun::AdEventSignalContainer* show, kestrun::AdEventSignalContainer* hide);
    void SetCover(engine::CanvasGroup* canvasGroup, engine::Image* image, bool useCanvasGroup);

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<InterstitialPanelHandlingState>& t);

protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

private:
    void OnShow(AdEventArgs args);
    void OnHide(AdEventArgs args);
    void SetAlpha(float alpha, float imageFadeSeconds);
    void StopListening();

    engine::Ref<kestrun::AdEventSignalContainer> showEvent_;
    engine::Ref<kestrun::AdEventSignalContainer> hideEvent_;
    bool useCanvasGroup_ = false;
    engine::Ref<engine::CanvasGroup> canvasGroup_;
    engine::Ref<engine::Image> image_;
    // The assets enter registered on, so exit leaves exactly those.
    engine::Ref<kestrun::AdEventSignalContainer> showRegistered_, hideRegistered_;
};

} // namespace game
