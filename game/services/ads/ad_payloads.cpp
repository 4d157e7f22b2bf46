/*
 * Builds the attempt result for an ad request and lists the payload fields by the names content
 * uses for them.
 */
#include "game/services/ads/ad_payloads.h"

namespace game {

void AdCommandArgs::Describe(engine::TypeBuilder<AdCommandArgs>& t) {
    t.ValueType().Field<&AdCommandArgs::AdUnitID>("AdUnitID");
}

AdEventArgs AttemptResultOf(const AdRequestArgs& request) {
    AdEventArgs result;
    result.AdUnitID = request.OverridingAdUnitID;
    result.Placement = request.Placement;
    result.RequestTag = request.RequestTag;
    return result;
}

// A free function rather than a static member, because AdRequestArgs is an alias of a framework
// type this library cannot extend.
void DescribeAdRequestArgs(engine::TypeBuilder<AdRequestArgs>& t) {
    t.ValueType()
        .Field<&AdRequestArgs::OverrideAdUnit>("OverrideAdUnit")
        .Field<&AdRequestArgs::OverridingAdUnitID>("OverridingAdUnitID")
        .Field<&AdRequestArgs::Placement>("Placement")
        .Field<&AdRequestArgs::RequestTag>("RequestTag")
        .Field<&AdRequestArgs::ParameterDictionary>("ParameterDictionary");
}

} // namespace game
