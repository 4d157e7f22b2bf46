#pragma once
// An overrider of engine-object variables: a list of (key, object) entries,
// filled by authoring tools on template objects and saved with them. Each
// entry writes its object into the key's variable (set-or-create with a
// variable made by the key), in list order. While the application plays,
// the list is emptied after its first application, so a run writes each
// entry once; in the editor every application writes them.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/blackboards/overriders/variable_blackboard_overrider.h"
#include "framework/variables/keys/custom_variable_key.h"

namespace kestrun {

namespace overrider_entries {

// Removes the first entry whose key equals key (the same asset, or both
// missing), then appends entry: a replaced key moves to the end.
template <class Entry>
void ReplaceOrAppend(std::vector<Entry>& list, Entry entry) {
    auto found = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.Key == entry.Key; });
    if (found != list.end()) list.erase(found);
    list.push_back(std::move(entry));
}

// The first entry whose key equals key, or null.
template <class Entry>
const Entry* Find(const std::vector<Entry>& list, const CustomVariableKey<>* key) {
    auto found = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.Key == key; });
    return found == list.end() ? nullptr : &*found;
}

// "Cannot override <id> in <blackboard>: <reason>".
void ReportRefused(const engine::Object& overrider, const CustomVariableKey<>& key, const std::string& blackboard,
                   const std::string& reason);

} // namespace overrider_entries

class ObjectVariableOverrider : public VariableBlackboardOverrider {
public:
    struct OVIEntry {
        engine::Ref<CustomVariableKey<>> Key;
        engine::Ref<engine::Object> Value;

        static void Describe(engine::TypeBuilder<OVIEntry>& t) {
            t.Field<&OVIEntry::Key>("Key").Field<&OVIEntry::Value>("Value");
            t.info().name = t.info().fullName = "OVIEntry";
        }
    };

    using VariableBlackboardOverrider::ApplyOverrides;
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;

    void Add(CustomVariableKey<>* key, engine::Object* value);
    // The object stored under key, or null.
    engine::Object* Get(const CustomVariableKey<>* key) const;
    void Clear() { InstallList.clear(); }

    std::vector<OVIEntry> InstallList;

    static void Describe(engine::TypeBuilder<ObjectVariableOverrider>& t) {
        t.Base<VariableBlackboardOverrider>().Field<&ObjectVariableOverrider::InstallList>("InstallList");
    }
};

} // namespace kestrun
