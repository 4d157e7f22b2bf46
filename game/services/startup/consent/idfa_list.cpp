/*
 * Builds the lookup behind a flag that nothing here clears, so entries changed through Entries()
 * after the first read do not reach the map.
 */
#include "game/services/startup/consent/idfa_list.h"

#include "engine/core/diagnostics/debug.h"

namespace game {

void IDFAEntry::Describe(engine::TypeBuilder<IDFAEntry>& t) {
    t.ValueType().Field<&IDFAEntry::Name>("Name").Field<&IDFAEntry::IDFA>("IDFA");
}

const engine::OrderedMap<std::string, IDFAEntry>& IDFAList::IDFADictionary() {
    if (dictionaryConstructed_) return idfaDictionary_;
    // A flag, not a test for an empty map, so an empty list also counts as built.
    dictionaryConstructed_ = true;
    for (size_t i = 0; i < idfaEntries_.size(); ++i) {
        const IDFAEntry& entry = idfaEntries_[i];
        // Insert refuses a key already present: for identifiers A, B, A the third is logged as
        // entry 2 and the map keeps entries 0 and 1.
        if (!idfaDictionary_.Insert(entry.IDFA, entry))
            engine::Debug::LogError("IDFAList " + name() + ": entry " + std::to_string(i) + " (" + entry.Name +
                                        ") repeats the identifier of an earlier entry; the first is kept",
                                    this);
    }
    return idfaDictionary_;
}

void IDFAList::Describe(engine::TypeBuilder<IDFAList>& t) {
    using engine::FieldAccess;
    t.Base<engine::DataAsset>()
        .Field<&IDFAList::idfaEntries_>("_idfaEntries", FieldAccess::Private)
        .RuntimeField<&IDFAList::dictionaryConstructed_>("_dictionaryConstructed");
}

} // namespace game
