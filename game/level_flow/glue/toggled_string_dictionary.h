#pragma once
// A list of key/value texts, each switchable, read as a dictionary of the
// enabled ones (the ad service's privacy links, for one):
//
//   {"type": "ToggledStringDictionary", "fields": {"_stringSetups": [
//     {"IsEnabled": true, "Key": "privacy", "Value": "https://..."},
//     {"IsEnabled": false, "Key": "terms", "Value": "https://..."}]}}
//
// A key repeated among the enabled entries is an authoring error: it is
// logged with the asset and the entry, and the first value is kept.

#include <string>
#include <vector>

#include "engine/core/objects/data_asset.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/color.h"

namespace game {

struct StringSetup {
    bool IsEnabled = false;
    std::string Key;
    std::string Value;

    // The editor's row colour: green when enabled.
    engine::Color DefineColor() const { return IsEnabled ? engine::Color::Green() : engine::Color::White(); }

    static void Describe(engine::TypeBuilder<StringSetup>& t);
};

class ToggledStringDictionary : public engine::DataAsset {
public:
    std::vector<StringSetup> _stringSetups;

    // A new dictionary of the enabled entries, in list order.
    engine::OrderedMap<std::string, std::string> GetDictionary() const;

    static void Describe(engine::TypeBuilder<ToggledStringDictionary>& t);
};

} // namespace game
