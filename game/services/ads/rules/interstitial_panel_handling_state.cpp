/*
 * Turns a show signal and a hide signal into alpha changes on one cover graphic while the state is
 * entered. Entering clears the cover and then registers; exit and destroy both drop the
 * registrations through StopListening. SetEvents can replace the configured events at any time, so
 * the assets registered on are held apart from them.
 */
#include "game/services/ads/rules/interstitial_panel_handling_state.h"

namespace game {

using Cover = InterstitialPanelHandlingState;

void Cover::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    // Leaving first keeps a repeated enter from registering the handlers twice.
    StopListening();
    SetAlpha(0.0f, 0.0f);
    // Assigns and tests in one step: an unset event leaves the registered ref null, and nothing is
    // registered.
    if ((showRegistered_ = showEvent_)) showRegistered_->Register(kestrun::Action<AdEventArgs>(this, &Cover::OnShow));
    if ((hideRegistered_ = hideEvent_)) hideRegistered_->Register(kestrun::Action<AdEventArgs>(this, &Cover::OnHide));
}

void Cover::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    StopListening();
}

void Cover::OnDestroy(bool applicationQuitting) {
    StopListening();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void Cover::StopListening() {
    if (kestrun::AdEventSignalContainer* show = showRegistered_.get())
        show->Unregister(kestrun::Action<AdEventArgs>(this, &Cover::OnShow));
    if (kestrun::AdEventSignalContainer* hide = hideRegistered_.get())
        hide->Unregister(kestrun::Action<AdEventArgs>(this, &Cover::OnHide));
    // With both refs cleared, a second call, such as destroy after exit, does nothing.
    showRegistered_ = nullptr;
    hideRegistered_ = nullptr;
}

void Cover::OnShow(AdEventArgs) { SetAlpha(1.0f, 0.0f); }

void Cover::OnHide(AdEventArgs) { SetAlpha(0.0f, kImageFadeSeconds); }

// A fade of 0 s sets the image at once and ends a fade still running.
void Cover::SetAlpha(float alpha, float imageFadeSeconds) {
    // The flag alone decides: a missing group does not fall back to the image, and a group ignores
    // the fade time.
    if (useCanvasGroup_) {
        if (engine::CanvasGroup* group = canvasGroup_.get()) group->SetAlpha(alpha);
    } else if (engine::Image* image = image_.get()) {
        image->CrossFadeAlpha(alpha, imageFadeSeconds, true);
    }
}

void Cover::SetEvents(kestrun::AdEventSignalContainer* show, kestrun::AdEventSignalContainer* hide) {
    showEvent_ = show;
    hideEvent_ = hide;
}

void Cover::SetCover(engine::CanvasGroup* canvasGroup, engine::Image* image, bool useCanvasGroup) {
    canvasGroup_ = canvasGroup;
    image_ = image;
    useCanvasGroup_ = useCanvasGroup;
}

void Cover::Describe(engine::TypeBuilder<Cover>& t) {
    using engine::FieldAccess;
    t.Base<kestrun::MonoStateComponent>()
        .Field<&Cover::showEvent_>("_showEvent", FieldAccess::Private)
        .Field<&Cover::hideEvent_>("_hideEvent", FieldAccess::Private)
        .Field<&Cover::useCanvasGroup_>("_useCanvasGroup", FieldAccess::Private)
        .Field<&Cover::canvasGroup_>("_canvasGroup", FieldAccess::Private)
        .Field<&Cover::image_>("_image", FieldAccess::Private);
}

} // namespace game
