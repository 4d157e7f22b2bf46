#pragma once
// Any registered value stored under a key of a save file, in the value form.
// Engine objects survive only as assets written by path: the side list is
// not stored.

#include <string_view>

#include "engine/save/save_game_store.h"
#include "engine/serialization/value_form.h"

namespace engine {

void SaveValue(std::string_view key, const Boxed& value, std::string_view file);
template <class T>
void SaveValue(std::string_view key, const T& value, std::string_view file) {
    SaveValue(key, Boxed::Of(value), file);
}

// The stored value, or defaultValue when the key is missing or its text is
// refused (logged).
template <class T>
T LoadValue(std::string_view key, std::string_view file, T defaultValue) {
    std::optional<std::string> text = SaveGameStore::LoadJson(key, file);
    if (!text) return defaultValue;
    T value = defaultValue;
    if (!DeserializeValue(*text, {}, value)) return defaultValue;
    return value;
}

} // namespace engine
