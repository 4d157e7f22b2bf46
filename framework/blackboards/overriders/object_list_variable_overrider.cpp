/*
 * Turns stored object lists into typed list variables and writes them to a blackboard. For each
 * entry the key must prove to be a list key, then it makes a fresh variable and converts the boxed
 * objects for it. An entry refused on the way is logged and skipped, so later ones still apply.
 */
#include "framework/blackboards/overriders/object_list_variable_overrider.h"

#include <utility>

#include "engine/core/loop/application.h"
#include "engine/core/types/boxed.h"
#include "engine/core/diagnostics/errors.h"
#include "framework/blackboards/core/base_variable_blackboard.h"
#include "framework/foundation/collections/k_list_extension.h"
#include "framework/variables/collections/collection_keys.h"

namespace kestrun {

void ObjectListVariableOverrider::AddOrReplace(CustomVariableKey<>* key, ObjectList value) {
    overrider_entries::ReplaceOrAppend(InstallList, OVIListEntry{key, std::move(value)});
}

ObjectListVariableOverrider::ObjectList ObjectListVariableOverrider::Get(const CustomVariableKey<>* key) const {
    const OVIListEntry* entry = overrider_entries::Find(InstallList, key);
    if (entry == nullptr) return std::make_shared<std::vector<engine::Ref<engine::Object>>>();
    return entry->Value;
}

void ObjectListVariableOverrider::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    // Iterating a copy keeps the loop valid if a write reaches back and changes InstallList. The
    // object lists themselves are still shared, as Value is a shared_ptr.
    const std::vector<OVIListEntry> entries = InstallList;
    for (const OVIListEntry& entry : entries) {
        const CustomVariableKey<>* key = entry.Key.get();
        if (key == nullptr) continue;
        const auto* listKey = dynamic_cast<const IListCustomVariableKey<>*>(key);
        if (listKey == nullptr) {
            overrider_entries::ReportRefused(*this, *key, blackboard.Name(), "not a list key");
            continue;
        }
        std::shared_ptr<CustomVariable<>> variable = key->CreateBaseVariable();
        if (!variable) continue;
        try {
            // A null Value counts as no objects, so the entry is still converted and written.
            const std::vector<engine::Boxed> boxed =
                entry.Value ? KListExtension::GetBoxedArray(*entry.Value) : std::vector<engine::Boxed>();
            variable->SetBoxedValue(listKey->GetTypedBoxedListFromObjectList(boxed));
        } catch (const engine::EngineError& error) {
            overrider_entries::ReportRefused(*this, *key, blackboard.Name(), error.what());
            continue;
        }
        blackboard.SetValueOrCreateNewAndSet(*key, variable);
    }
    // Clearing after the loop also drops skipped entries, so they are not retried.
    if (engine::Application::isPlaying()) InstallList.clear();
}

} // namespace kestrun
