/*
 * Ties the states of UI panels to the edition: entering one sets the game state, attaches button
 * listeners, shows channel-specific elements or asks the front for ads. The fail, finish and store
 * panels attach on enter and detach on exit, remembering the button in bound_, while the settings
 * panel stays bound from Awake to OnDestroy. GlobalDate::gameState is shared: the menu, play and
 * fail panels write it, and the settings panel reads it to decide about the push view.
 */
#include "game/services/edition/edition_panels.h"

#include "engine/core/scene/scene_object.h"
#include "engine/ui/button.h"
#include "game/services/edition/global_date.h"
#include "game/services/edition/native_ad_manger.h"
#include "game/services/sdk/sdk_services.h"

namespace game {

namespace {

using State = GlobalDate::GameState;

// The settings panel does not write gameState, so settings opened over the main menu still count
// as being in the menu.
bool InMenu() { return GlobalDate::gameState == State::MENU; }

void Show(engine::SceneObject* object, bool on) {
    if (object != nullptr) object->SetActive(on);
}

// Switches the button's whole scene object, so the button disappears rather than just refusing
// clicks.
void Show(engine::Button* button, bool on) {
    if (button != nullptr) button->sceneObject()->SetActive(on);
}

// Attaching stores the button in bound; detaching ignores the button argument and uses the stored
// one, which is why callers pass nullptr then. The listener is thus removed from the button that
// received it, even if the panel's field has changed since. Each attach needs a detach before the
// next one, because a second attach would overwrite bound.
template <class T>
void Listen(engine::Ref<engine::Button>& bound, engine::Button* button, T* owner, void (T::*method)(), bool on) {
    if (on) {
        bound = button;
        if (button != nullptr) button->onClick.AddListener(owner, method);
    } else {
        if (engine::Button* was = bound.get()) was->onClick.RemoveListener(owner, method);
        bound = nullptr;
    }
}

} // namespace

void Panel_MainUI_QZ::OnAnyEnter() { GlobalDate::gameState = State::MENU; }

void Panel_GamePlay_QZ::OnAnyEnter() { GlobalDate::gameState = State::PLAY; }

// --- Panel_LevelFail

void Panel_LevelFail::OnAnyEnter() {
    GlobalDate::gameState = State::FAIL;
    Listen(bound_, _btnRestart_.get(), this, &Panel_LevelFail::OnClickReatart, true);
    NativeAdManger* front = NativeAdManger::Instance();
    // With no front or no ready video the element is actively hidden, whatever state it was left
    // in.
    Show(_objSolve_.get(), front != nullptr && front->IsAdReady("level_fail_mfzs"));
    // Re-enabled on each entry, so a button made non-interactable during an earlier visit can be
    // used again.
    if (engine::Button* solve = _btnSolve_.get()) solve->interactable = true;
    if (front != nullptr) front->OpenNativeAd();
}

void Panel_LevelFail::OnAnyExit() {
    Listen(bound_, nullptr, this, &Panel_LevelFail::OnClickReatart, false);
    Show(_objSolve_.get(), false);
}

// Runs as the restart button's listener and can also be invoked by name from authored data. On
// "oppo" the interstitial is skipped, but the GameInfoTj call is still made.
void Panel_LevelFail::OnClickReatart() {
    NativeAdManger* front = NativeAdManger::Instance();
    if (front == nullptr) return;
    if (!GlobalDate::IsChannel("oppo")) front->OpenPlaqueAd("game_fail", nullptr, true);
    front->GameInfoTj(0, 0, 0);
}

void Panel_LevelFail::Describe(engine::TypeBuilder<Panel_LevelFail>& t) {
    using engine::FieldAccess;
    t.Base<kestrun::MonoStateComponent>()
        .Field<&Panel_LevelFail::_objSolve_>("_objSolve", FieldAccess::Private)
        .Field<&Panel_LevelFail::_btnRestart_>("_btnRestart", FieldAccess::Private)
        .Field<&Panel_LevelFail::_btnSolve_>("_btnSolve", FieldAccess::Private);
}

// --- Panel_LevelFinish

void Panel_LevelFinish::OnAnyEnter() { Listen(bound_, btnRestart_.get(), this, &Panel_LevelFinish::OnClickRestart, true); }

void Panel_LevelFinish::OnAnyExit() { Listen(bound_, nullptr, this, &Panel_LevelFinish::OnClickRestart, false); }

// Unlike the fail panel's restart, this one asks for the interstitial on every channel and makes
// no GameInfoTj call.
void Panel_LevelFinish::OnClickRestart() {
    if (NativeAdManger* front = NativeAdManger::Instance()) front->OpenPlaqueAd("game_fail", nullptr, true);
}

void Panel_LevelFinish::Describe(engine::TypeBuilder<Panel_LevelFinish>& t) {
    t.Base<kestrun::MonoStateComponent>().Field<&Panel_LevelFinish::btnRestart_>("btnRestart",
                                                                                 engine::FieldAccess::Private);
}

// --- Panel_Setting_QZ

void Panel_Setting_QZ::Awake() {
    MonoStateComponent::Awake();
    // Both elements are set either way, so their authored active state does not matter.
    const bool vivo = GlobalDate::IsChannel("vivo");
    Show(btnUserFeedback_.get(), vivo);
    Show(objKf_.get(), vivo);
    Bind(true);
}

void Panel_Setting_QZ::OnDestroy(bool applicationQuitting) {
    // The listeners go first, so none still points at this component when the base teardown runs.
    Bind(false);
    MonoStateComponent::OnDestroy(applicationQuitting);
}

// Here bound_ is a flag, not a button: a call that would not change it returns at once, so
// listeners are not doubled. One table serves both directions, so a button added to it is also
// released.
void Panel_Setting_QZ::Bind(bool on) {
    if (on == bound_) return;
    bound_ = on;
    using S = Panel_Setting_QZ;
    const std::pair<engine::Button*, void (S::*)()> bindings[] = {
        {btnClose_.get(), &S::ClosePanel},
        {btnPrivacyPolicy_.get(), &S::OpenPrivacyPolicy},
        {btnUserAgreement_.get(), &S::OpenUserAgreement},
        {btnUserFeedback_.get(), &S::OpenUserFeedbackPanel},
        {btnCloseUserFeedback_.get(), &S::CloseUserFeedbackPanel}};
    for (const auto& [button, method] : bindings) {
        if (button == nullptr) continue;
        if (on) button->onClick.AddListener(this, method);
        else button->onClick.RemoveListener(this, method);
    }
}

void Panel_Setting_QZ::OnAnyEnter() {
    NativeAdManger* front = NativeAdManger::Instance();
    if (front == nullptr) return;
    front->OpenNativeAd();
    // The push view is touched only in the menu; ClosePanel applies the same test before reopening
    // it.
    if (InMenu()) front->ClosePushView();
}

// The counterpart of OnAnyEnter, run by the close button: it closes the native ad and, in the
// menu, brings the push view back.
void Panel_Setting_QZ::ClosePanel() {
    NativeAdManger* front = NativeAdManger::Instance();
    if (front == nullptr) return;
    front->CloseNativeAd();
    if (InMenu()) front->OpenPushView();
}

void Panel_Setting_QZ::OpenUserFeedbackPanel() { Show(objUserFeedback_.get(), true); }
void Panel_Setting_QZ::CloseUserFeedbackPanel() { Show(objUserFeedback_.get(), false); }
void Panel_Setting_QZ::OpenUserAgreement() { SdkServices::Edition().Core().ShowUserAgreement(); }
void Panel_Setting_QZ::OpenPrivacyPolicy() { SdkServices::Edition().Core().ShowPrivacyPolicy(); }

void Panel_Setting_QZ::Describe(engine::TypeBuilder<Panel_Setting_QZ>& t) {
    using engine::FieldAccess;
    using S = Panel_Setting_QZ;
    t.Base<kestrun::MonoStateComponent>()
        .Field<&S::btnClose_>("btnClose", FieldAccess::Private)
        .Field<&S::btnPrivacyPolicy_>("btnPrivacyPolicy", FieldAccess::Private)
        .Field<&S::btnUserAgreement_>("btnUserAgreement", FieldAccess::Private)
        .Field<&S::btnUserFeedback_>("btnUserFeedback", FieldAccess::Private)
        .Field<&S::btnCloseUserFeedback_>("btnCloseUserFeedback", FieldAccess::Private)
        .Field<&S::objUserFeedback_>("objUserFeedback", FieldAccess::Private)
        .Field<&S::objKf_>("objKf", FieldAccess::Private);
}

// --- Panel_Store

void Panel_Store::OnAnyEnter() {
    engine::Button* button = btnMoreGame_.get();
    Show(button, GlobalDate::IsChannel("oppo"));
    // The listener is attached on every channel; away from "oppo" the button is merely hidden.
    Listen(bound_, button, this, &Panel_Store::OnClickMoreGame, true);
}

void Panel_Store::OnAnyExit() {
    // Hidden on every exit, so it shows again only after an entry on "oppo".
    Show(btnMoreGame_.get(), false);
    Listen(bound_, nullptr, this, &Panel_Store::OnClickMoreGame, false);
}

void Panel_Store::OnClickMoreGame() { SdkServices::Edition().Pay().ShowMoreGames(); }

void Panel_Store::Describe(engine::TypeBuilder<Panel_Store>& t) {
    t.Base<kestrun::MonoStateComponent>().Field<&Panel_Store::btnMoreGame_>("btnMoreGame", engine::FieldAccess::Private);
}

} // namespace game
