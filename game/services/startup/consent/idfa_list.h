#pragma once
// A list of named advertising identifiers, read as a lookup from identifier
// to entry (built on the first read, in list order, and kept):
//
//   {"type": "IDFAList", "fields": {"_idfaEntries": [{"Name": "QA phone", "IDFA": "..."}]}}
//
// An identifier repeated in the list is an authoring error: it is logged
// with the asset and the entry (never the identifier), and the first entry
// is kept.

#include <string>
#include <vector>

#include "engine/core/containers/ordered_map.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/types/type_builder.h"

namespace game {

struct IDFAEntry {
    std::string Name;
    std::string IDFA;

    static void Describe(engine::TypeBuilder<IDFAEntry>& t);
};

class IDFAList : public engine::DataAsset {
public:
    std::vector<IDFAEntry>& Entries() { return idfaEntries_; }
    const engine::OrderedMap<std::string, IDFAEntry>& IDFADictionary();

    static void Describe(engine::TypeBuilder<IDFAList>& t);

private:
    std::vector<IDFAEntry> idfaEntries_;
    engine::OrderedMap<std::string, IDFAEntry> idfaDictionary_;
    bool dictionaryConstructed_ = false;
};

} // namespace game
