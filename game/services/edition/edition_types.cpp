/*
 * Registers the edition's component types with the engine, exposes selected methods by name, and
 * installs one hook that resets the edition's shared state. RegisterEditionTypes does all of this
 * in a single call.
 */
#include "game/services/edition/edition_types.h"

#include "engine/core/loop/application.h"
#include "engine/core/types/invokable.h"
#include "engine/core/types/type_registry.h"
#include "game/services/edition/edition_panels.h"
#include "game/services/edition/global_date.h"
#include "game/services/edition/loading_panel.h"
#include "game/services/edition/native_ad_manger.h"
#include "game/services/edition/red_envelope_windows.h"

namespace game {

namespace {

// Each reset is a static call, so no component needs to exist when the hook runs. ApplicationExit
// and EditionClock are not listed because they add their own hooks when first used.
void ResetEdition() {
    GlobalDate::ResetState();
    NativeAdManger::ResetState();
    RedEnvelopeWindows::Reset();
}

} // namespace

void RegisterEditionTypes() {
    using engine::RegisterInvokable;
    using engine::RegisterType;
    RegisterType<NativeAdManger>();
    RegisterType<Panel_MainUI_QZ>();
    RegisterType<Panel_GamePlay_QZ>();
    RegisterType<Panel_LevelFail>();
    RegisterType<Panel_LevelFinish>();
    RegisterType<Panel_Setting_QZ>();
    RegisterType<Panel_Store>();
    RegisterType<LoadingPanel>();
    RegisterType<Panel_Loading>();

    // What authored buttons and events call.
    RegisterInvokable<NativeAdManger>("OnCloseGame", &NativeAdManger::OnCloseGame);
    RegisterInvokable<NativeAdManger>("OnCloseExit", &NativeAdManger::OnCloseExit);
    RegisterInvokable<NativeAdManger>("PopTip", &NativeAdManger::PopTip);
    RegisterInvokable<NativeAdManger>("OpenBanner", &NativeAdManger::OpenBanner);
    RegisterInvokable<NativeAdManger>("CloseBanner", &NativeAdManger::CloseBanner);
    RegisterInvokable<NativeAdManger>("ClearNativeAd", &NativeAdManger::ClearNativeAd);
    // The string is the name authored data calls, so its spelling has to stay in step with that
    // data even if the method is renamed.
    RegisterInvokable<Panel_LevelFail>("OnClickReatart", &Panel_LevelFail::OnClickReatart);
    RegisterInvokable<Panel_LevelFinish>("OnClickRestart", &Panel_LevelFinish::OnClickRestart);
    // OpenPanel has an empty body, so an event that calls it finds a target and nothing happens.
    RegisterInvokable<Panel_Setting_QZ>("OpenPanel", &Panel_Setting_QZ::OpenPanel);
    RegisterInvokable<Panel_Store>("OnClickMoreGame", &Panel_Store::OnClickMoreGame);
    engine::AddResetHook(&ResetEdition);
}

} // namespace game
