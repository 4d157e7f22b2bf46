/*
 * Turns a board and key from authored content into a variable or a level number. The ReadGlobal
 * overloads share the Read template, which logs a miss and returns an empty pointer; SetOf accepts
 * that pointer, so the two calls can be nested without a check between them. ReadLevelNumber goes
 * through a VarField instead and falls back to 1.
 */
#include "game/level_flow/results/result_lookups.h"

#include <string>

#include "engine/core/diagnostics/debug.h"
#include "framework/fields/var_field/var_field.h"

namespace game {

namespace {

void LogUnread(const char* task, const char* field, const kestrun::CustomVariableKey<>* key) {
    // A null key has no ID to ask for, so a placeholder stands in the message.
    const std::string id = key == nullptr ? std::string("(no key)") : "\"" + key->ID() + "\"";
    engine::Debug::LogError(std::string(task) + ": " + field + " " + id + " cannot be read from its blackboard.");
}

template <class Key>
auto Read(const kestrun::BlackboardKey* board, const Key* key, const char* task, const char* field) {
    // decltype does not evaluate the call, so a null key is harmless here; the variable starts
    // empty and stays so when the key or board is null.
    decltype(key->GetGlobal(board)) variable;
    if (key != nullptr && board != nullptr) variable = key->GetGlobal(board);
    if (!variable) LogUnread(task, field, key);
    return variable;
}

} // namespace

int ReadLevelNumber(const kestrun::BlackboardKey* board, kestrun::intCVK* key, const char* task) {
    kestrun::VarField<kestrun::intCVK> level{kestrun::VariableFieldOptions::Global};
    level.Key = key;
    level.BlackboardKey = const_cast<kestrun::BlackboardKey*>(board);
    // The variable is looked up before Value() is read, so the fallback covers a key its board
    // does not hold as well as a null key or board.
    if (key == nullptr || board == nullptr || level.GetGlobal() == nullptr) {
        engine::Debug::LogError(std::string(task) + ": the level count cannot be read; level 1 is used.");
        return 1;
    }
    return level.Value();
}

PanelSetVariable ReadGlobal(const kestrun::BlackboardKey* board, const SuccessUIElementSetCVK* key, const char* task,
                            const char* field) {
    return Read(board, key, task, field);
}

SceneObjectVariable ReadGlobal(const kestrun::BlackboardKey* board, const kestrun::SceneObjectCVK* key,
                               const char* task, const char* field) {
    return Read(board, key, task, field);
}

IntVariable ReadGlobal(const kestrun::BlackboardKey* board, const kestrun::intCVK* key, const char* task,
                       const char* field) {
    return Read(board, key, task, field);
}

InventoryVariable ReadGlobal(const kestrun::BlackboardKey* board, const InventoryDataCVK* key, const char* task,
                             const char* field) {
    return Read(board, key, task, field);
}

SuccessUIElementSet* SetOf(const PanelSetVariable& variable) {
    return variable ? variable->Value().get() : nullptr;
}

} // namespace game
