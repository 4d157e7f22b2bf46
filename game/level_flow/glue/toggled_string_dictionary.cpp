/*
 * Builds a dictionary from the enabled entries of an authored list, anew on each call, so later
 * edits to the list do not reach dictionaries already returned.
 */
#include "game/level_flow/glue/toggled_string_dictionary.h"

#include "engine/core/diagnostics/debug.h"

namespace game {

void StringSetup::Describe(engine::TypeBuilder<StringSetup>& t) {
    t.Field<&StringSetup::IsEnabled>("IsEnabled").Field<&StringSetup::Key>("Key").Field<&StringSetup::Value>("Value");
}

engine::OrderedMap<std::string, std::string> ToggledStringDictionary::GetDictionary() const {
    engine::OrderedMap<std::string, std::string> dictionary;
    for (size_t i = 0; i < _stringSetups.size(); ++i) {
        const StringSetup& setup = _stringSetups[i];
        if (!setup.IsEnabled) continue;
        // Insert refuses a key already present. The logged index counts disabled entries too: with
        // "a" enabled, "b" disabled and "a" enabled again, the message names entry 2.
        if (!dictionary.Insert(setup.Key, setup.Value))
            engine::Debug::LogError("ToggledStringDictionary " + name() + ": _stringSetups[" + std::to_string(i) +
                                        "] repeats the key \"" + setup.Key + "\"; the first value is kept.",
                                    this);
    }
    return dictionary;
}

void ToggledStringDictionary::Describe(engine::TypeBuilder<ToggledStringDictionary>& t) {
    t.Base<engine::DataAsset>().Field<&ToggledStringDictionary::_stringSetups>("_stringSetups");
}

} // namespace game
