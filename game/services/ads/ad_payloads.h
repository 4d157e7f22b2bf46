#pragma once
// The ad layer's payload records, in one place for the game:
//
//   AdRequestArgs   a request (show or hide banner, interstitial, rewarded video,
//                   cross-promotion): OverrideAdUnit, OverridingAdUnitID,
//                   Placement, RequestTag, ParameterDictionary
//   AdEventArgs     a result (attempt, loaded, displayed, hidden ...): AdUnitID,
//                   Placement, RequestTag, ErrorCode (0: none), Network
//   AdCommandArgs   an ad command: AdUnitID
//
// The request and result records are the framework's, because its signal
// assets (AdRequestSignalContainer, AdEventSignalContainer) carry them;
// this library adds the command record, the description that lets content
// author a request, and the attempt result a handler raises for a request.
// Texts the Parts call "absent" read as empty.
//
//   {"_adRequestArgs": {"OverrideAdUnit": false, "Placement": "ControlBanner", "RequestTag": "ControlBanner"}}

#include <string>

#include "engine/core/types/type_builder.h"
#include "framework/foundation/events/ad_event_args.h"

namespace game {

using kestrun::AdEventArgs;
using kestrun::AdRequestArgs;

struct AdCommandArgs {
    std::string AdUnitID;

    static void Describe(engine::TypeBuilder<AdCommandArgs>& t);
};

// The attempt result of a request: its unit, placement and tag, no error,
// no network. The unit is the request's OverridingAdUnitID whether or not
// OverrideAdUnit is set.
AdEventArgs AttemptResultOf(const AdRequestArgs& request);

// The field list content writes for a request (registered by RegisterAdsTypes).
void DescribeAdRequestArgs(engine::TypeBuilder<AdRequestArgs>& t);

} // namespace game
