/*
 * Moves the variables of one registered global blackboard to and from its save file. Both
 * directions ask SaveTarget whether there is a blackboard to work on, then walk its string-keyed
 * dictionary and pass over the value types IsPersistable rejects. A value that fails to serialize
 * or to be read costs one warning, and the walk goes on with the next variable.
 */
#include "framework/blackboards/save_files/blackboard_save_file.h"

#include <memory>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/diagnostics/errors.h"
#include "engine/save/save_game_store.h"
#include "engine/serialization/value_form.h"
#include "framework/blackboards/core/blackboard_reference.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/foundation/serialization/k_serialization.h"

namespace kestrun {

namespace {

// The registered blackboard to write or read, or null after the log line.
IVariableBlackboard* SaveTarget(const BlackboardKey* key, const char* ignoring) {
    if (key == nullptr) {
        engine::Debug::Log("Key is null!");
        return nullptr;
    }
    IVariableBlackboard* blackboard = GlobalBlackboardKeeper::Get(key);
    if (blackboard == nullptr) {
        // The suffix brings its own leading space: an id of Player logs "Player not contained,
        // ignoring write...".
        engine::Debug::Log(key->BlackboardID() + ignoring);
        return nullptr;
    }
    // Tested last, so a DoNotPersist key without a registered blackboard still gets the log line
    // above, while a registered one ends quietly here.
    return key->DoNotPersist() ? nullptr : blackboard;
}

void SkipEntry(const std::string& id, const std::string& file, const std::string& why) {
    engine::Debug::LogWarning("Skipped saved entry " + id + " of " + file + ": " + why);
}

void ReadEntry(IVariable<>& variable, const std::string& id, const std::string& file) {
    KSerialization::ObjectList references;
    std::string current;
    // The current value's references are the ones the stored indices name.
    KSerialization::SerializeWithReferences(variable.BoxedValue(), references, current);
    // The fallback text is parsed like a stored entry, so both cases share the assignment below.
    const std::string stored = engine::SaveGameStore::LoadJson(id, file).value_or(current);
    // Parsing goes into a separate value, so a failed parse cannot leave the variable half
    // written.
    engine::Boxed fresh;
    if (!engine::DeserializeValue(stored, references, fresh, &variable.ValueType().Declared())) {
        SkipEntry(id, file, "it cannot be read as " + variable.ValueType().fullName);
        return;
    }
    variable.SetBoxedValue(fresh);
}

} // namespace

bool BlackboardSaveFile::IsPersistable(const engine::TypeInfo& valueType) {
    const engine::TypeInfo& declared = valueType.Declared();
    // A blackboard reference stands for an interface-typed value.
    if (&declared == &engine::TypeOf<BlackboardReference>()) return false;
    return !declared.isAbstract && !declared.isInterface && !declared.isEngineObject;
}

void BlackboardSaveFile::PrepareBlackboardSave(const BlackboardKey* key, std::string& text) {
    KSerialization::ObjectList references;
    // Cleared before the target is looked up, so the caller's old text does not survive an early
    // return.
    text.clear();
    IVariableBlackboard* blackboard = SaveTarget(key, " not contained, ignoring write...");
    if (blackboard == nullptr) return;
    const std::string id = key->BlackboardID();
    engine::Debug::Log("Writing Blackboard Data = " + id);
    const std::string file = FileName(*key);
    for (const auto& [variableId, variable] : blackboard->StringKeyDictionary()) {
        if (variable == nullptr || !IsPersistable(variable->ValueType())) continue;
        try {
            KSerialization::SerializeWithReferences(variable->BoxedValue(), references, text);
        } catch (const engine::EngineError& error) {
            // Skipping here means SaveJson is not called for this id, so an entry from an earlier
            // save is not overwritten by this pass.
            SkipEntry(variableId, file, error.what());
            continue;
        }
        engine::SaveGameStore::SaveJson(variableId, text, file);
    }
}

void BlackboardSaveFile::ReadBlackboardSave(const BlackboardKey* key) {
    IVariableBlackboard* blackboard = SaveTarget(key, " not contained, ignoring read...");
    if (blackboard == nullptr) return;
    engine::Debug::Log("Reading Blackboard Data = " + key->BlackboardID());
    const std::string file = FileName(*key);
    // The walk follows the variables present now: a stored entry without a matching variable is
    // not looked at, so the blackboard has to be filled before it is read.
    for (const auto& [variableId, variable] : blackboard->StringKeyDictionary()) {
        if (variable == nullptr || !IsPersistable(variable->ValueType())) continue;
        // ReadEntry reports a parse that merely returns false itself; this catch is for thrown
        // engine errors, so either kind gives one warning.
        try {
            ReadEntry(*variable, variableId, file);
        } catch (const engine::EngineError& error) {
            SkipEntry(variableId, file, error.what());
        }
    }
}

} // namespace kestrun
