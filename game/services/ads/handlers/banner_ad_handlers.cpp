/*
 * Extends the base ad handler with hide requests for two kinds of ad. The banner can also show
 * itself on entering, either at once or through a later AtLoadShowImmediately. The cross-promotion
 * passes its readiness, loads, shows and hides to the ad operator.
 */
#include "game/services/ads/handlers/banner_ad_handlers.h"

#include "engine/core/diagnostics/debug.h"
#include "game/services/ads/ad_placements.h"

namespace game {

using Banner = BaseVornBannerAdHandler;
using CrossPromo = BaseVornCrossPromoAdHandler;

void Banner::OnActorEnter() {
    // The handler is assigned before registering, so a request that arrives straight away finds it
    // in place.
    requestHideAd_.onInvoked = kestrun::Action<AdRequestArgs>(this, &Banner::OnRequestHideAd);
    requestHideAd_.RegisterTry();
    mainBannerEnabled_.SetOwner(this);
    mainBannerEnabled_.Get(VariableBlackboard());
    // Turns the authored setting into a one-time runtime flag, leaving the setting itself intact
    // for the next enter.
    if (showBannerAtEnter_) atLoadShowImmediately_ = true;
    BaseVornAdHandler::OnActorEnter();
    // If no ad is ready yet, the flag stays set and the show waits for a later call.
    if (IsReady().Value()) AtLoadShowImmediately();
}

void Banner::OnActorExit() {
    BaseVornAdHandler::OnActorExit();
    requestHideAd_.UnregisterTry();
}

void Banner::AtLoadShowImmediately() {
    if (!atLoadShowImmediately_) return;
    // Cleared before the show request, so a nested or repeated call cannot open the banner a
    // second time.
    atLoadShowImmediately_ = false;
    AdRequestArgs args;
    // Names this handler's own ad unit in the request, next to the placement and tag that mark it
    // as an opening on enter.
    args.OverridingAdUnitID = AdUnit();
    args.Placement = ad_placements::kBannerHandlerOnEnter;
    args.RequestTag = ad_placements::kBannerHandlerOnEnterTag;
    ExecuteRequestShowAd(args);
    engine::Debug::Log("KESTRUN-MAX : OnEnter opening banner after load.", this);
}

void Banner::OnRequestHideAd(AdRequestArgs) {}

void Banner::Describe(engine::TypeBuilder<Banner>& t) {
    using engine::FieldAccess;
    // The one-time flag is registered as a runtime field, apart from the authored settings around
    // it.
    t.Base<BaseVornAdHandler>()
        .Field<&Banner::showBannerAtEnter_>("_showBannerAtEnter", FieldAccess::Private)
        .RuntimeField<&Banner::atLoadShowImmediately_>("_atLoadShowImmediately")
        .Field<&Banner::mainBannerEnabled_>("_mainBannerEnabled", FieldAccess::Private)
        .Field<&Banner::requestHideAd_>("_requestHideAd", FieldAccess::Private);
}

void CrossPromo::OnActorEnter() {
    // The base enters first here, whereas the banner registers its hide request before the base.
    BaseVornAdHandler::OnActorEnter();
    requestHideAd_.onInvoked = kestrun::Action<AdRequestArgs>(this, &CrossPromo::OnRequestHideAd);
    requestHideAd_.RegisterTry();
}

void CrossPromo::OnActorExit() {
    BaseVornAdHandler::OnActorExit();
    requestHideAd_.UnregisterTry();
}

// Without an operator the cross-promotion is never ready and ignores loads and requests.
bool CrossPromo::GetIsReadyFromMax() { return AdOperator() && AdOperator()->GetIsReadyFromSDK(); }

void CrossPromo::ExecuteLoad() {
    // The operator is tested at each call rather than once, so a handler that has none simply does
    // nothing.
    if (AdOperator()) AdOperator()->ExecuteLoad();
}

void CrossPromo::OnRequestShowAd(const AdRequestArgs& args, const AdAdditionalData* data) {
    if (AdOperator()) AdOperator()->RequestShow(args, data);
}

void CrossPromo::OnRequestHideAd(AdRequestArgs args) {
    // A hide has no additional data to pass on, hence the null.
    if (AdOperator()) AdOperator()->RequestHide(args, nullptr);
}

void CrossPromo::TestHideAd() {
    AdRequestArgs args;
    args.Placement = ad_placements::kTestHideAd;
    args.RequestTag = ad_placements::kTestHideAdTag;
    // Calls the handler directly instead of raising the hide request, so other listeners of that
    // request are not involved.
    OnRequestHideAd(args);
}

void CrossPromo::Describe(engine::TypeBuilder<CrossPromo>& t) {
    t.Base<BaseVornAdHandler>().Field<&CrossPromo::requestHideAd_>("_requestHideAd", engine::FieldAccess::Private);
}

} // namespace game
