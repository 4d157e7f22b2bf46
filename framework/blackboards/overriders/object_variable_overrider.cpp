/*
 * Stores object references by key and writes them to a blackboard through variables the keys
 * create. Each variable is filled first and then handed to SetValueOrCreateNewAndSet, so a value
 * it refuses never reaches the blackboard. The error report shared with the list overrider is also
 * defined here.
 */
#include "framework/blackboards/overriders/object_variable_overrider.h"

#include <memory>

#include "engine/core/loop/application.h"
#include "engine/core/types/boxed.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/diagnostics/errors.h"
#include "framework/blackboards/core/base_variable_blackboard.h"

namespace kestrun {

void overrider_entries::ReportRefused(const engine::Object& overrider, const CustomVariableKey<>& key,
                                      const std::string& blackboard, const std::string& reason) {
    engine::Debug::LogError("Cannot override " + key.ID() + " in " + blackboard + ": " + reason, &overrider);
}

void ObjectVariableOverrider::Add(CustomVariableKey<>* key, engine::Object* value) {
    // With entries A, B, adding A again leaves B, A, so A is then written after B.
    overrider_entries::ReplaceOrAppend(InstallList, OVIEntry{key, value});
}

engine::Object* ObjectVariableOverrider::Get(const CustomVariableKey<>* key) const {
    const OVIEntry* entry = overrider_entries::Find(InstallList, key);
    // Null can also mean a listed key whose object is null; callers cannot tell the two apart.
    return entry == nullptr ? nullptr : entry->Value.get();
}

void ObjectVariableOverrider::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    // A copy: the blackboard's writes may reach back into this overrider.
    const std::vector<OVIEntry> entries = InstallList;
    for (const OVIEntry& entry : entries) {
        const CustomVariableKey<>* key = entry.Key.get();
        if (key == nullptr) continue;
        std::shared_ptr<CustomVariable<>> variable = key->CreateBaseVariable();
        // Passed over without a log, like a null key; only an EngineError is reported.
        if (!variable) continue;
        try {
            // Stored directly: no lock test, no change events.
            variable->SetBoxedValue(engine::Boxed::Of(entry.Value.get()));
        } catch (const engine::EngineError& error) {
            overrider_entries::ReportRefused(*this, *key, blackboard.Name(), error.what());
            continue;
        }
        blackboard.SetValueOrCreateNewAndSet(*key, variable);
    }
    // Entries added during the loop go too, although the copy did not hold them.
    if (engine::Application::isPlaying()) InstallList.clear();
}

} // namespace kestrun
