/*
 * Gives the video kinds their operator-backed ready, load and show steps and their extra result
 * signals. A kind looks up its own results first and hands the rest to its base, so a lookup runs
 * from the reward down to the load results. The interstitial adds a variable that gates shows, and
 * the kit interstitial answers without using an operator.
 */
#include "game/services/ads/handlers/video_ad_handlers.h"

#include "engine/core/diagnostics/debug.h"

namespace game {

using Video = BaseVornVideoAdHandler;
using Interstitial = BaseVornInterstitialVideoAdHandler;
using KitInterstitial = VornKitInterstitialVideoAdHandler;
using Rewarded = BaseVornRewardedVideoAdHandler;

bool Video::OperatorIsReady() { return AdOperator() && AdOperator()->GetIsReadyFromSDK(); }

// Without an operator a load does nothing and raises no result, unlike a show, which gets an
// answer.
void Video::OperatorLoad() {
    if (AdOperator()) AdOperator()->ExecuteLoad();
}

void Video::OperatorShow(const AdRequestArgs& args, const AdAdditionalData* data) {
    if (AdOperator()) AdOperator()->RequestShow(args, data);
    else AnswerWithoutAd(AdResult::FailedToDisplay, args, "no ad operator is set");
}

kestrun::AdEventSignalContainer* Video::ResultSignal(AdResult result) const {
    switch (result) {
    case AdResult::FailedToDisplay: return failedToDisplay_.get();
    case AdResult::Displayed: return displayed_.get();
    case AdResult::Hidden: return hidden_.get();
    default: return BaseVornAdHandler::ResultSignal(result);
    }
}

void Video::SetDisplaySignals(kestrun::AdEventSignalContainer* failedToDisplay,
                              kestrun::AdEventSignalContainer* displayed, kestrun::AdEventSignalContainer* hidden) {
    failedToDisplay_ = failedToDisplay;
    displayed_ = displayed;
    hidden_ = hidden;
}

void Video::Describe(engine::TypeBuilder<Video>& t) {
    using engine::FieldAccess;
    t.Base<BaseVornAdHandler>()
        .Field<&Video::loadAfterEachHidden_>("_loadAfterEachHidden", FieldAccess::Private)
        .Field<&Video::failedToDisplay_>("_failedToDisplay", FieldAccess::Private)
        .Field<&Video::displayed_>("_displayed", FieldAccess::Private)
        .Field<&Video::hidden_>("_hidden", FieldAccess::Private);
}

// The gate variable is bound before the base enter, because that registers the show request, and a
// request arriving from then on reads this variable.
void Interstitial::OnActorEnter() {
    shouldShowInterstitial_.SetOwner(this);
    shouldShowInterstitial_.Get(VariableBlackboard());
    Video::OnActorEnter();
}

void Interstitial::Describe(engine::TypeBuilder<Interstitial>& t) {
    t.Base<Video>().Field<&Interstitial::shouldShowInterstitial_>("_shouldShowInterstitial",
                                                                   engine::FieldAccess::Private);
}

void KitInterstitial::ExecuteLoad() { engine::Debug::LogError("Not implemented!", this); }

// Called once the inherited interstitial gate has let the request through.
void KitInterstitial::OnRequestShowAd(const AdRequestArgs& args, const AdAdditionalData*) {
    AnswerWithoutAd(AdResult::FailedToDisplay, args, "the kit interstitial is not implemented");
}

// Hidden, for example, is not ReceivedReward, so Video returns hidden_; Loaded passes through both
// and ends at the base handler's loaded_.
kestrun::AdEventSignalContainer* Rewarded::ResultSignal(AdResult result) const {
    return result == AdResult::ReceivedReward ? receivedReward_.get() : Video::ResultSignal(result);
}

void Rewarded::Describe(engine::TypeBuilder<Rewarded>& t) {
    t.Base<Video>().Field<&Rewarded::receivedReward_>("_receivedReward", engine::FieldAccess::Private);
}

} // namespace game
