/*
 * Carries out load, show and hide for the ad operators. Those over the mediation SDK hand it the
 * handler's callback with each load and show, while the suite's video operators answer through
 * Report themselves. Cross-promotion calls look up the registered view each time and do nothing
 * without one.
 */
#include "game/services/ads/operators/ad_operators.h"

#include "engine/core/diagnostics/debug.h"
#include "game/services/ads/operators/cross_promo_view.h"
#include "game/services/sdk/sdk_services.h"

namespace game {

namespace {
// The error code of a show through an operator that has no SDK behind it.
constexpr int kNoSdkError = -1;
} // namespace

// Keeps a plain pointer without owning it, so the view must outlive its registration.
void CrossPromoView::Set(ICrossPromoView* view) { view_ = view; }

void BannerAdOperator::ExecuteLoad() {
    if (bannerCreated_) {
        engine::Debug::LogWarning("KESTRUN-MAX : Trying to create banner that was already created!");
        return;
    }
    bannerCreated_ = true;
    // The ready variable is optional; without one the banner still counts as created.
    if (IsReady()) IsReady()->Request();
}

void VornSuiteVideoOperator::RequestShow(const AdRequestArgs& args, const AdAdditionalData*) {
    // Reports before returning, so the handler's callback runs inside its own RequestShow call.
    Report(AdResult::FailedToDisplay, args, kNoSdkError);
}

bool DirectMaxVideoOperator::GetIsReadyFromSDK() { return SdkServices::Mediation().IsAdReady(format_, AdUnit()); }

void DirectMaxVideoOperator::ExecuteLoad() { SdkServices::Mediation().LoadAd(format_, AdUnit(), ResultCallback()); }

void DirectMaxVideoOperator::RequestShow(const AdRequestArgs& args, const AdAdditionalData*) {
    SdkServices::Mediation().ShowAd(ShowRequestOf(format_, AdUnit(), args), ResultCallback());
}

void DirectMaxCrossPromoOperator::ExecuteLoad() {
    if (ICrossPromoView* view = CrossPromoView::Current()) view->CreateIfNotExists();
    // Set with or without a view, so ready here means that a load has run.
    crossPromoCreated_ = true;
}

void DirectMaxCrossPromoOperator::RequestShow(const AdRequestArgs&, const AdAdditionalData*) {
    if (ICrossPromoView* view = CrossPromoView::Current()) view->Show();
}

void DirectMaxCrossPromoOperator::RequestHide(const AdRequestArgs&, const AdAdditionalData*) {
    if (ICrossPromoView* view = CrossPromoView::Current()) view->Hide();
}

} // namespace game
