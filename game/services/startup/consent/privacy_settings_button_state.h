#pragma once
// The privacy-settings button of a menu, while its state is entered: the
// button shows exactly when consent rules apply to the user (checked every
// frame), and a click reopens the consent window, hiding the banner ad
// while the window is open when it was showing:
//
//   {"type": "PrivacySettingsButtonState", "fields": {"_button": 12,
//     "_isBannerShown": {"Key": "ads/keys/IsBannerShown", "Options": 4},
//     "_showBanner": "ads/requests/ShowBanner", "_hideBanner": "ads/requests/HideBanner"}}
//
// Both requests carry _adRequestArgs with the placement
// "ReActivatePrivacySettingsButton". A click while the window is already
// open asks for the window again and leaves the banner state alone, so the
// banner still comes back when the window closes.

#include "engine/core/objects/interface_ref.h"
#include "engine/core/objects/object.h"
#include "engine/ui/button.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/events/payload_signals.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/services/ads/ad_payloads.h"

namespace game {

class PrivacySettingsButtonState : public kestrun::MonoStateComponent {
public:
    // The click handler.
    void OnPrivacyButtonClicked();

    // --- authored settings, for content made in code
    void SetButton(engine::Button* button) { button_ = button; }
    kestrun::VarField<kestrun::boolCVK>& IsBannerShown() { return isBannerShown_; }
    void SetBannerRequests(kestrun::AdRequestSignalContainer* show, kestrun::AdRequestSignalContainer* hide) {
        showBanner_ = show;
        hideBanner_ = hide;
    }
    const AdRequestArgs& RequestArgs() const { return adRequestArgs_; }

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<PrivacySettingsButtonState>& t);

protected:
    void OnGetVariablesFromAny() override;
    void OnAnyEnter() override;
    void OnAnyExit() override;

    virtual void OnGDPRShown();
    virtual void OnGDPRHidden();

private:
    void FollowConsentStatus();
    void StopListening();
    void StopWaitingForClose();
    static void Raise(const engine::Ref<kestrun::AdRequestSignalContainer>& request, const AdRequestArgs& args);

    engine::Ref<engine::Button> button_;
    kestrun::VarField<kestrun::boolCVK> isBannerShown_;
    engine::Ref<kestrun::AdRequestSignalContainer> showBanner_;
    engine::Ref<kestrun::AdRequestSignalContainer> hideBanner_;
    AdRequestArgs adRequestArgs_;
    bool wasBannerActive_ = false;

    engine::Ref<engine::Button> listenedButton_;
    engine::InterfaceRef<kestrun::IUpdateBehaviour> updating_;
    bool waitingForClose_ = false;
};

} // namespace game
