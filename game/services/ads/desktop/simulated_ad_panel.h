#pragma once
// The desktop's simulated ad on the screen: a full-screen panel that counts
// down a few seconds of unscaled time, then offers its close button; closing
// it ends the ad (a rewarded video rewarded). Made from its template by the
// desktop mediation SDK:
//
//   {"type": "SimulatedAdPanel", "fields": {"_countdownText": {"ref": 6},
//     "_closeButton": {"ref": 8}, "_countdownSeconds": 3}}
//
// Destroyed before it was closed (its scene goes, the window closes), the
// ad ends unwatched: hidden without a reward.

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "game/services/sdk/ad_mediation_sdk.h"

namespace engine {
class Button;
class TextLabel;
} // namespace engine

namespace game {

class SimulatedAdPanel : public engine::Component {
public:
    // Shows the panel for the request; the ad's end goes to onResult.
    void Begin(const AdShowRequest& request, AdResultCallback onResult);
    // The close button's click: ends the ad once the countdown is over.
    void Close();

    float Remaining() const { return remaining_; }
    bool CanClose() const { return began_ && !ended_ && remaining_ <= 0.0f; }
    // The ad is over (the panel goes at the end of the frame).
    bool Ended() const { return ended_; }
    engine::Button* CloseButton() const;

    void Update() override;
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<SimulatedAdPanel>& t);

private:
    void ShowCountdown();
    void End(bool watchedToEnd);

    engine::Ref<engine::TextLabel> countdownText_;
    engine::Ref<engine::Button> closeButton_;
    float countdownSeconds_ = 3.0f;

    AdShowRequest request_;
    AdResultCallback onResult_;
    float remaining_ = 0.0f;
    bool began_ = false;
    bool ended_ = false;
    engine::Ref<engine::Button> listenedButton_;
};

} // namespace game
