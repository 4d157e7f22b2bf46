#pragma once
// One value of any registered type under a key of a save file, in the value
// form. Engine objects survive only as assets stored by path.
//
//   Settings s = KSaveGameExtensions::Load(s, "settings", "profile", [] { return Settings{}; });
//
// Load calls the generator only when the file has no readable entry for the
// key, and stores what it made, so the next Load reads it back.

#include <functional>
#include <string_view>

#include "engine/core/diagnostics/debug.h"
#include "engine/save/save_game_store.h"
#include "engine/serialization/saved_value.h"

namespace kestrun {

class KSaveGameExtensions {
public:
    KSaveGameExtensions() = delete;

    // loaded is the receiver of the original extension form; it is not read.
    template <class T, class Generator>
    static T Load(const T& loaded, std::string_view key, std::string_view path, Generator&& defaultGenerator) {
        (void)loaded;
        if (engine::SaveGameStore::HasKey(key, path)) {
            if (std::optional<std::string> text = engine::SaveGameStore::LoadJson(key, path)) {
                T stored{};
                if (engine::DeserializeValue(*text, {}, stored)) return stored;
            }
            engine::Debug::LogWarning("KSaveGameExtensions: the entry '" + std::string(key) + "' of '" +
                                      std::string(path) + "' could not be read; it is made again");
        }
        T made = std::invoke(std::forward<Generator>(defaultGenerator));
        Save(made, key, path);
        return made;
    }

    template <class T>
    static void Save(const T& saved, std::string_view key, std::string_view path) {
        engine::SaveValue(key, saved, path);
    }
};

} // namespace kestrun
