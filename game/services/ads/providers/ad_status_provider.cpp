/*
 * Answers four static yes/no questions about ads from bool variables held on blackboards. Each
 * question hands a member pointer to one shared lookup, which finds the singleton, checks that it
 * is injected and reads that field. The set-up step binds the four fields beforehand, so a further
 * question needs its field in that loop and in the type description as well.
 */
#include "game/services/ads/providers/ad_status_provider.h"

#include "engine/core/diagnostics/debug.h"

namespace game {

using Provider = AdStatusProvider;

void Provider::OnInitializeInjected() {
    InjectionPersistentSingleton::OnInitializeInjected();
    for (auto* field : {&isInterstitialPlaying_, &isInterstitialReady_, &isRewardedReady_, &isRewardedPlaying_}) {
        field->SetOwner(this);
        // No local blackboard is passed, so the authored fields have to name global variables.
        field->Get(nullptr);
    }
}

bool Provider::Answer(kestrun::VarField<kestrun::boolCVK> Provider::*field) {
    Provider* provider = instance();
    // The null test comes first because IsInjected is called on the instance. A caller can't tell
    // this false from a real "no"; only the log shows it.
    if (provider == nullptr || !provider->IsInjected()) {
        engine::Debug::LogError("Invalid info may be sent!", provider);
        return false;
    }
    return (provider->*field).Value();
}

bool Provider::IsInterstitialPlaying() { return Answer(&Provider::isInterstitialPlaying_); }
bool Provider::IsInterstitialReady() { return Answer(&Provider::isInterstitialReady_); }
bool Provider::IsRewardedReady() { return Answer(&Provider::isRewardedReady_); }
bool Provider::IsRewardedPlaying() { return Answer(&Provider::isRewardedPlaying_); }

void Provider::Describe(engine::TypeBuilder<Provider>& t) {
    using engine::FieldAccess;
    t.Base<InjectionPersistentSingleton<Provider>>()
        .Field<&Provider::isInterstitialPlaying_>("_isInterstitialPlaying", FieldAccess::Private)
        .Field<&Provider::isInterstitialReady_>("_isInterstitialReady", FieldAccess::Private)
        .Field<&Provider::isRewardedReady_>("_isRewardedReady", FieldAccess::Private)
        .Field<&Provider::isRewardedPlaying_>("_isRewardedPlaying", FieldAccess::Private);
}

} // namespace game
