/*
 * Builds the two argument sets operators pass on: results for the handler and show requests for
 * the SDK.
 */
#include "game/services/ads/operators/ad_operator.h"

namespace game {

void BaseAdOperator::Report(AdResult result, const AdRequestArgs& args, int errorCode) const {
    kestrun::AdEventArgs reported = AttemptResultOf(args);
    reported.ErrorCode = errorCode;
    onResult_(result, reported);
}

AdShowRequest ShowRequestOf(AdFormat format, const std::string& operatorUnit, const AdRequestArgs& args) {
    // The flag alone decides: when set, the overriding unit is used even if empty.
    return {format, args.OverrideAdUnit ? args.OverridingAdUnitID : operatorUnit, args.Placement, args.RequestTag};
}

} // namespace game
