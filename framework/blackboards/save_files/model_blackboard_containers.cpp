/*
 * Keeps two maps under the same id text, one to the blackboard reference and one to the key it was
 * registered with, and saves blackboards to a single shared file. Register and Unregister change
 * both maps together, which lets the file methods dereference a key lookup without testing it.
 * Those methods use the stored key, not the caller's, so DoNotPersist is judged on the key given
 * to Register. Keys are held as raw pointers and must outlive their registration.
 */
#include "framework/blackboards/save_files/model_blackboard_containers.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/diagnostics/errors.h"
#include "engine/save/save_game_store.h"
#include "engine/serialization/saved_value.h"
#include "engine/serialization/value_form.h"
#include "framework/blackboards/save_files/blackboard_save_file.h"

namespace kestrun {

bool ModelGlobalRuntimeBlackboardContainer::Register(const IBlackboardKey& key, IVariableBlackboard* blackboard) {
    const std::string id = key.BlackboardID();
    // The id text decides, not the key object: two keys with an equal BlackboardID collide. An
    // entry whose reference yields null still counts as taken until Unregister removes it.
    if (blackboards_.Contains(id)) {
        engine::Debug::LogError("Blackboard with id -> " + id + " already exists!");
        return false;
    }
    blackboards_.Insert(id, BlackboardReference(blackboard));
    blackboardKeys_.Insert(id, &key);
    return true;
}

bool ModelGlobalRuntimeBlackboardContainer::Unregister(const IBlackboardKey& key) {
    const std::string id = key.BlackboardID();
    if (!blackboards_.Contains(id)) {
        engine::Debug::LogError("Blackboard with id -> " + id + " doesn't exist!");
        return false;
    }
    blackboards_.Erase(id);
    blackboardKeys_.Erase(id);
    return true;
}

IVariableBlackboard* ModelGlobalRuntimeBlackboardContainer::GetBlackboard(const IBlackboardKey& key) {
    IVariableBlackboard* blackboard = Registered(key);
    // The same message covers an id that is not registered and one whose reference yields null.
    if (blackboard == nullptr) engine::Debug::LogError("Key " + key.BlackboardID() + " not found");
    return blackboard;
}

std::shared_ptr<IVariable<>>
ModelGlobalRuntimeBlackboardContainer::GetVariableBoxed(const IBlackboardKey& blackboardKey,
                                                        const IVariableKeyProvider<>& variableKey) {
    // A missing blackboard gives null without a message here, unlike in GetBlackboard.
    IVariableBlackboard* blackboard = Registered(blackboardKey);
    return blackboard == nullptr ? nullptr : blackboard->GetBoxed(variableKey);
}

IVariableBlackboard* ModelGlobalRuntimeBlackboardContainer::Registered(const IBlackboardKey& key) {
    const BlackboardReference* held = blackboards_.Find(key.BlackboardID());
    return held == nullptr ? nullptr : held->get();
}

void ModelGlobalPersistentBlackboardContainer::WriteToFile() {
    // Find gives a pointer to the stored key pointer, hence the two dereferences. Entries whose
    // reference yields null are passed over.
    for (const auto& [id, blackboard] : blackboards_)
        if (IVariableBlackboard* live = blackboard.get()) Write(*live, **blackboardKeys_.Find(id));
}

void ModelGlobalPersistentBlackboardContainer::ReadFromFile() {
    for (const auto& [id, blackboard] : blackboards_)
        if (IVariableBlackboard* live = blackboard.get()) Read(*live, **blackboardKeys_.Find(id));
}

void ModelGlobalPersistentBlackboardContainer::WriteSpecificToFile(const IBlackboardKey& key) {
    // A non-null result proves the id is in the blackboard map, and so in the key map too.
    if (IVariableBlackboard* blackboard = Registered(key))
        Write(*blackboard, **blackboardKeys_.Find(key.BlackboardID()));
}

void ModelGlobalPersistentBlackboardContainer::ReadSpecificFromFile(const IBlackboardKey& key) {
    if (IVariableBlackboard* blackboard = Registered(key))
        Read(*blackboard, **blackboardKeys_.Find(key.BlackboardID()));
}

void ModelGlobalPersistentBlackboardContainer::Write(IVariableBlackboard& blackboard, const IBlackboardKey& key) {
    if (key.DoNotPersist()) return;
    // The prefix keeps equal variable ids of different blackboards apart in the shared file:
    // blackboard Player and variable Health give the entry Player_Health.
    const std::string prefix = key.BlackboardID() + "_";
    for (const auto& [id, variable] : blackboard.StringKeyDictionary()) {
        if (variable == nullptr || !BlackboardSaveFile::IsPersistable(variable->ValueType())) continue;
        engine::SaveValue(prefix + id, variable->BoxedValue(), kFileName);
    }
}

// An entry that cannot be read keeps the variable's value, as in the
// blackboard save files.
void ModelGlobalPersistentBlackboardContainer::Read(IVariableBlackboard& blackboard, const IBlackboardKey& key) {
    if (key.DoNotPersist()) return;
    const std::string prefix = key.BlackboardID() + "_";
    for (const auto& [id, variable] : blackboard.StringKeyDictionary()) {
        if (variable == nullptr || !BlackboardSaveFile::IsPersistable(variable->ValueType())) continue;
        const std::optional<std::string> text = engine::SaveGameStore::LoadJson(prefix + id, kFileName);
        // An absent entry leaves the variable unassigned, whereas the blackboard save files assign
        // a rebuilt copy of the current value.
        if (!text) continue;
        engine::Boxed value;
        // The text is parsed against the variable's present declared type into a local value, and
        // the variable is assigned only when that succeeds. A false result and a thrown engine
        // error both end in a warning, and the loop continues.
        try {
            if (engine::DeserializeValue(*text, {}, value, &variable->ValueType().Declared()))
                variable->SetBoxedValue(value);
            else
                engine::Debug::LogWarning("Skipped saved entry " + prefix + id + " of " + std::string(kFileName));
        } catch (const engine::EngineError& error) {
            engine::Debug::LogWarning("Skipped saved entry " + prefix + id + " of " + std::string(kFileName) + ": " +
                                      error.what());
        }
    }
}

} // namespace kestrun
