#pragma once
// A dictionary that announces added and removed entries and fills itself
// from its authored set-ups on first use:
//
//   SignalingDictionary<GenericKey*, SceneObject*> spots;
//   spots.onAdd.Subscribe(...);   // (dictionary, key, value), then onChange
//   spots.Add(key, spot);         // the authored set-ups go in first
//
// Only Add, Remove and the two indexer forms (Get, Set) initialise on demand;
// the read-through operations (ContainsKey, TryGetValue, Count, ...) and the
// collection forms of Add, Clear and Remove work on what is there now.
//
// Copies carry the authored set-ups only, as a stored and reloaded
// dictionary would.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/diagnostics/errors.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/base/generic_type_name.h"
#include "framework/foundation/events/multicast_action.h"

namespace kestrun {

template <class TKeyAbs, class TValueAbs, class TKeyCon = TKeyAbs, class TValueCon = TValueAbs>
class SignalingDictionary {
public:
    using Map = engine::OrderedMap<TKeyAbs, TValueAbs>;
    using Pair = std::pair<TKeyAbs, TValueAbs>;

    // One authored entry.
    struct Setup {
        TKeyCon Key{};
        TValueCon Value{};

        static void Describe(engine::TypeBuilder<Setup>& t) {
            t.info().fullName = GenericFullName<TKeyCon, TValueCon>("SignalingDictionarySetup");
            t.ValueType().template Field<&Setup::Key>("Key").template Field<&Setup::Value>("Value");
        }
    };

    MulticastAction<SignalingDictionary*, TKeyAbs, TValueAbs> onAdd;
    MulticastAction<SignalingDictionary*, TKeyAbs, TValueAbs> onRemove;
    MulticastAction<SignalingDictionary*> onChange;

    SignalingDictionary() = default;
    SignalingDictionary(const SignalingDictionary& other) : setups_(other.setups_) {}
    SignalingDictionary& operator=(const SignalingDictionary& other) {
        if (this != &other) setups_ = other.setups_;
        return *this;
    }

    bool IsInitialized() const { return isInitialized_; }
    std::vector<Setup>& Setups() { return setups_; }

    // A repeated authored key keeps its first value; the repeat is reported.
    void InitializeIfNot() {
        if (isInitialized_) return;
        isInitialized_ = true;
        for (const Setup& setup : setups_) {
            if (!dictionary_.Insert(static_cast<TKeyAbs>(setup.Key), static_cast<TValueAbs>(setup.Value)))
                engine::Debug::LogWarning("SignalingDictionary: a repeated set-up key was skipped");
        }
    }

    // DuplicateKeyError when key is present; nothing is raised then.
    void Add(const TKeyAbs& key, const TValueAbs& value) {
        InitializeIfNot();
        if (!dictionary_.Insert(key, value)) throw engine::DuplicateKeyError("An item with the same key has already been added");
        onAdd.Invoke(this, key, value);
        onChange.Invoke(this);
    }

    bool Remove(const TKeyAbs& key) {
        InitializeIfNot();
        const TValueAbs* stored = dictionary_.Find(key);
        if (stored == nullptr) return false;
        TValueAbs value = *stored;
        dictionary_.Erase(key);
        onRemove.Invoke(this, key, value);
        onChange.Invoke(this);
        return true;
    }

    // The indexer's get form; KeyNotFoundError for a missing key.
    const TValueAbs& Get(const TKeyAbs& key) {
        InitializeIfNot();
        const TValueAbs* stored = dictionary_.Find(key);
        if (stored == nullptr) throw engine::KeyNotFoundError("The given key was not present in the dictionary");
        return *stored;
    }

    // The indexer's set form: only a new key is announced.
    void Set(const TKeyAbs& key, const TValueAbs& value) {
        InitializeIfNot();
        size_t before = dictionary_.size();
        dictionary_[key] = value;
        if (dictionary_.size() <= before) return;
        onAdd.Invoke(this, key, value);
        onChange.Invoke(this);
    }

    bool ContainsKey(const TKeyAbs& key) const { return dictionary_.Contains(key); }
    bool TryGetValue(const TKeyAbs& key, TValueAbs& value) const {
        const TValueAbs* stored = dictionary_.Find(key);
        if (stored == nullptr) return false;
        value = *stored;
        return true;
    }
    std::vector<TKeyAbs> Keys() const {
        std::vector<TKeyAbs> keys;
        for (const auto& [key, value] : dictionary_) keys.push_back(key);
        return keys;
    }
    std::vector<TValueAbs> Values() const {
        std::vector<TValueAbs> values;
        for (const auto& [key, value] : dictionary_) values.push_back(value);
        return values;
    }
    int Count() const { return static_cast<int>(dictionary_.size()); }
    bool IsReadOnly() const { return false; }
    typename Map::const_iterator begin() const { return dictionary_.begin(); }
    typename Map::const_iterator end() const { return dictionary_.end(); }

    // Collection forms: silent and without initialising.
    void Add(const Pair& pair) {
        if (!dictionary_.Insert(pair.first, pair.second))
            throw engine::DuplicateKeyError("An item with the same key has already been added");
    }
    void Clear() { dictionary_.Clear(); }
    // The value of pair is not compared.
    bool Contains(const Pair& pair) const { return dictionary_.Contains(pair.first); }
    bool Remove(const Pair& pair) { return dictionary_.Erase(pair.first); }
    void CopyTo(std::vector<Pair>& array, int arrayIndex) const {
        if (arrayIndex < 0 || static_cast<size_t>(arrayIndex) + dictionary_.size() > array.size())
            throw engine::ArgumentError("The destination array is too small");
        size_t i = static_cast<size_t>(arrayIndex);
        for (const auto& entry : dictionary_) array[i++] = entry;
    }

    static void Describe(engine::TypeBuilder<SignalingDictionary>& t) {
        t.info().fullName = GenericFullName<TKeyAbs, TValueAbs, TKeyCon, TValueCon>("SignalingDictionary");
        t.template Field<&SignalingDictionary::setups_>("_setups", engine::FieldAccess::Private);
    }

private:
    Map dictionary_;
    bool isInitialized_ = false;
    std::vector<Setup> setups_;
};

} // namespace kestrun
