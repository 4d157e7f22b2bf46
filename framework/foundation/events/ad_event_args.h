#pragma once
// The ad layer's payload records. The event assets carry them and never
// look inside.

#include <memory>
#include <string>

#include "engine/core/containers/ordered_map.h"
#include "engine/core/types/type_builder.h"

namespace kestrun {

struct AdRequestArgs {
    bool OverrideAdUnit = false;
    std::string OverridingAdUnitID;
    std::string Placement;
    std::string RequestTag;
    // Shared by reference among the copies of one raise.
    std::shared_ptr<engine::OrderedMap<std::string, std::string>> ParameterDictionary;
};

struct AdEventArgs {
    std::string AdUnitID;
    std::string Placement;
    std::string RequestTag;
    int ErrorCode = 0;
    std::string Network;

    static void Describe(engine::TypeBuilder<AdEventArgs>& t) {
        t.ValueType()
            .Field<&AdEventArgs::AdUnitID>("AdUnitID")
            .Field<&AdEventArgs::Placement>("Placement")
            .Field<&AdEventArgs::RequestTag>("RequestTag")
            .Field<&AdEventArgs::ErrorCode>("ErrorCode")
            .Field<&AdEventArgs::Network>("Network");
    }
};

} // namespace kestrun
