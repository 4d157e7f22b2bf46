#pragma once
// The save file of a global blackboard, through the engine's save-game
// store: the file is the key's BlackboardID + ".save", one entry per
// persistable variable, keyed by the variable's id text and holding the
// value form (JSON text) of its boxed value. Only a blackboard registered
// under the key is written or read; a key marked DoNotPersist is never
// touched, without a message.
//
// Reading reassigns every persistable variable silently (no change events):
// an absent entry gives a fresh copy of the current value; an entry that
// cannot be read (damaged, or a value type that changed) is skipped with a
// warning and the variable keeps its value, while the others are read.

#include <string>
#include <string_view>

#include "engine/core/types/type_info.h"
#include "framework/blackboards/core/blackboard_key.h"

namespace kestrun {

class BlackboardSaveFile {
public:
    BlackboardSaveFile() = delete;

    static constexpr std::string_view kExtension = ".save";

    static std::string FileName(const IBlackboardKey& key) { return key.BlackboardID() + std::string(kExtension); }
    // Abstract, interface and engine-object value types are neither written nor read.
    static bool IsPersistable(const engine::TypeInfo& valueType);

    // Writes the file of the blackboard registered under key; text ends
    // holding the JSON text of the last variable written (empty for none).
    static void PrepareBlackboardSave(const BlackboardKey* key, std::string& text);
    static void ReadBlackboardSave(const BlackboardKey* key);
};

} // namespace kestrun
