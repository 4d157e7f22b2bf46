/*
 * Entering the state attaches a click listener and a per-frame visibility check, and leaving it
 * detaches both. A click hides a showing banner, opens the consent window and waits for it to
 * close, which brings the banner back. That wait is deliberately separate from the enter and exit
 * listeners: if the state is left while the window is open, the close is still heard and the
 * banner still returns. Only the close itself or destruction ends the wait.
 */
#include "game/services/startup/consent/privacy_settings_button_state.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "game/services/ads/ad_placements.h"
#include "game/services/sdk/sdk_services.h"

namespace game {

void PrivacySettingsButtonState::OnGetVariablesFromAny() {
    MonoStateComponent::OnGetVariablesFromAny();
    // Overwrites any placement the content gave; the other request arguments stay as authored.
    adRequestArgs_.Placement = ad_placements::kPrivacySettingsButton;
    isBannerShown_.SetOwner(this);
    isBannerShown_.Get(VariableBlackboard());
}

void PrivacySettingsButtonState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    // Drops what an earlier enter attached, so entering twice does not make one click count
    // double.
    StopListening();
    if (engine::Button* button = button_.get()) {
        button->onClick.AddListener(this, &PrivacySettingsButtonState::OnPrivacyButtonClicked);
        // Remembered apart from button_, so the listener is removed from the button that got it
        // even if SetButton has since named another.
        listenedButton_ = button;
    }
    if (kestrun::IUpdateBehaviour* updates = UpdateBehaviour()) {
        updates->SubscribeOnUpdate(kestrun::Action<>(this, &PrivacySettingsButtonState::FollowConsentStatus));
        updating_ = updates;
    }
}

void PrivacySettingsButtonState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    StopListening();
}

void PrivacySettingsButtonState::FollowConsentStatus() {
    engine::Button* button = button_.get();
    if (button == nullptr) return;
    // Only Applies shows the button, so it stays hidden while the status is still Unknown.
    const bool applies = SdkServices::Consent().UserStatus() == ConsentUserStatus::Applies;
    engine::SceneObject* object = button->sceneObject();
    // Compared first so that SetActive runs on a change, not on every frame.
    if (object->activeSelf() != applies) object->SetActive(applies);
}

void PrivacySettingsButtonState::OnPrivacyButtonClicked() {
    engine::Debug::Log("gdpr button clicked", this);
    // Must come before ShowWindow: it reads the banner state and subscribes to the close, and a
    // window that closed during the call would otherwise go unheard.
    OnGDPRShown();
    SdkServices::Consent().ShowWindow();
}

void PrivacySettingsButtonState::OnGDPRShown() {
    // The window is open already: the banner state it found still holds.
    if (waitingForClose_) return;
    // Read before the hide request goes out, since carrying out that request may change the value.
    wasBannerActive_ = isBannerShown_.Value();
    if (wasBannerActive_) Raise(hideBanner_, adRequestArgs_);
    waitingForClose_ = true;
    SdkServices::Consent().SubscribeWindowClosed(kestrun::Action<>(this, &PrivacySettingsButtonState::OnGDPRHidden));
}

void PrivacySettingsButtonState::OnGDPRHidden() {
    // Ends the wait first, so one close is answered once and the next click reads the banner state
    // afresh.
    StopWaitingForClose();
    if (wasBannerActive_) Raise(showBanner_, adRequestArgs_);
}

void PrivacySettingsButtonState::StopListening() {
    if (engine::Button* button = listenedButton_.get())
        button->onClick.RemoveListener(this, &PrivacySettingsButtonState::OnPrivacyButtonClicked);
    listenedButton_ = nullptr;
    if (kestrun::IUpdateBehaviour* updates = updating_.get())
        updates->UnsubscribeOnUpdate(kestrun::Action<>(this, &PrivacySettingsButtonState::FollowConsentStatus));
    updating_ = nullptr;
}

void PrivacySettingsButtonState::StopWaitingForClose() {
    if (!waitingForClose_) return;
    waitingForClose_ = false;
    SdkServices::Consent().UnsubscribeWindowClosed(kestrun::Action<>(this, &PrivacySettingsButtonState::OnGDPRHidden));
}

void PrivacySettingsButtonState::Raise(const engine::Ref<kestrun::AdRequestSignalContainer>& request,
                                       const AdRequestArgs& args) {
    // An unset request is skipped, so content may leave out either banner signal.
    if (kestrun::AdRequestSignalContainer* signal = request.get()) signal->Raise(args);
}

void PrivacySettingsButtonState::OnDestroy(bool applicationQuitting) {
    StopListening();
    // Needed besides StopListening because leaving the state does not end the wait for the window
    // to close.
    StopWaitingForClose();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void PrivacySettingsButtonState::Describe(engine::TypeBuilder<PrivacySettingsButtonState>& t) {
    using engine::FieldAccess;
    using S = PrivacySettingsButtonState;
    t.Base<kestrun::MonoStateComponent>()
        .Field<&S::button_>("_button", FieldAccess::Private)
        .Field<&S::isBannerShown_>("_isBannerShown", FieldAccess::Private)
        .Field<&S::showBanner_>("_showBanner", FieldAccess::Private)
        .Field<&S::hideBanner_>("_hideBanner", FieldAccess::Private)
        .Field<&S::adRequestArgs_>("_adRequestArgs", FieldAccess::Private)
        .RuntimeField<&S::wasBannerActive_>("_wasBannerActive");
}

} // namespace game
