#pragma once
// Four ad questions for code outside the ad states, answered from the
// global variables its fields name (which variables is authored: a
// handler's ready or being-displayed variable):
//
//   if (AdStatusProvider::IsRewardedReady()) ShowVideoButton();
//
// An injection persistent singleton (its fields come from its singleton
// set-up, "ads/AdStatusProvider"), created by the first question. Until the
// application has been injected every answer is false, with the error
// "Invalid info may be sent!".

#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/services/injection_persistent_singleton.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace game {

class AdStatusProvider final : public kestrun::InjectionPersistentSingleton<AdStatusProvider> {
public:
    static bool IsInterstitialPlaying();
    static bool IsInterstitialReady();
    static bool IsRewardedReady();
    static bool IsRewardedPlaying();

    static void Describe(engine::TypeBuilder<AdStatusProvider>& t);

protected:
    void OnInitializeInjected() override;

private:
    static bool Answer(kestrun::VarField<kestrun::boolCVK> AdStatusProvider::*field);

    kestrun::VarField<kestrun::boolCVK> isInterstitialPlaying_;
    kestrun::VarField<kestrun::boolCVK> isInterstitialReady_;
    kestrun::VarField<kestrun::boolCVK> isRewardedReady_;
    kestrun::VarField<kestrun::boolCVK> isRewardedPlaying_;
};

} // namespace game
