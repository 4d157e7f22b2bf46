/*
 * Answers load and show requests where no mediation SDK is installed: the callback is called
 * before the method returns, with a failure result and arguments copied from the request.
 */
#include "game/services/sdk/ad_mediation_sdk.h"

#include <utility>

namespace game {

namespace {
// The error code of an answer from an SDK that is not there.
constexpr int kNoSdkError = -1;
} // namespace

kestrun::AdEventArgs AdResultArgsOf(const AdShowRequest& request, int errorCode, std::string network) {
    kestrun::AdEventArgs args;
    args.AdUnitID = request.adUnit;
    args.Placement = request.placement;
    args.RequestTag = request.requestTag;
    args.ErrorCode = errorCode;
    args.Network = std::move(network);
    return args;
}

void NoAdMediationSdk::LoadAd(AdFormat format, const std::string& adUnit, AdResultCallback onResult) {
    // A load has no placement or tag, so both stay empty and the answer is recognised by its ad
    // unit.
    onResult(AdResult::LoadFailed, AdResultArgsOf({format, adUnit, {}, {}}, kNoSdkError));
}

void NoAdMediationSdk::ShowAd(const AdShowRequest& request, AdResultCallback onResult) {
    onResult(AdResult::FailedToDisplay, AdResultArgsOf(request, kNoSdkError));
}

} // namespace game
