/*
 * Keeps one dictionary per value type and lets the key's static type pick the matching Set and Get
 * overload. Set creates or overwrites an entry, while each Get goes through the shared Find, which
 * turns a missing entry into a fault. Installers receive the keeper itself and write through its
 * Set calls, at initialisation and again at every reset. Entries are matched by key pointer, so
 * two key objects with equal content are separate keys.
 */
#pragma once
// A per-object store of typed values by key asset, filled by installer
// components. Nothing in the framework reads it yet; Get of a key never
// set is a key-not-found fault (engine::KeyNotFoundError).

#include <string>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/scene/transform.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace kestrun {

// Declarations are enough, since keys are only handled as pointers here.
class stringCVK;
class boolCVK;
class floatCVK;
class intCVK;
class Vector3CVK;
class Vector2CVK;
class TransformCVK;
class UnitVariableKeeper;

// engine::KeyNotFoundError, out of line.
[[noreturn]] void ThrowMissingKey();

class UnitVariableInstaller : public engine::Component {
public:
    // Called on first initialisation and again on each reset, so an implementation must bear
    // repeated calls on a keeper that already holds values.
    virtual void Install(UnitVariableKeeper& keeper) = 0;
    static void Describe(engine::TypeBuilder<UnitVariableInstaller>& t);
};

// Transform values are not part of this interface; they need the concrete UnitVariableKeeper.
class IUnitVariableKeeper {
public:
    virtual ~IUnitVariableKeeper() = default;
    virtual void InitializeIfNot() = 0;
    virtual void ResetVariables() = 0;
    virtual void Set(const stringCVK* key, std::string value) = 0;
    virtual const std::string& Get(const stringCVK* key) const = 0;
    virtual void Set(const boolCVK* key, bool value) = 0;
    virtual bool Get(const boolCVK* key) const = 0;
    virtual void Set(const floatCVK* key, float value) = 0;
    virtual float Get(const floatCVK* key) const = 0;
    virtual void Set(const intCVK* key, int value) = 0;
    virtual int Get(const intCVK* key) const = 0;
    virtual void Set(const Vector3CVK* key, engine::Vector3 value) = 0;
    virtual engine::Vector3 Get(const Vector3CVK* key) const = 0;
    virtual void Set(const Vector2CVK* key, engine::Vector2 value) = 0;
    // The stored x and y with z 0.
    virtual engine::Vector3 Get(const Vector2CVK* key) const = 0;
};

class UnitVariableKeeper : public engine::Component, public IUnitVariableKeeper {
public:
    void InitializeIfNot() override;
    void ResetVariables() override;
    void Set(const stringCVK* key, std::string value) override { stringDictionary_[key] = std::move(value); }
    // Returns a reference into the dictionary, so a later Set on the same key changes what the
    // caller sees; copy the string to keep the old value.
    const std::string& Get(const stringCVK* key) const override { return Find(stringDictionary_, key); }
    void Set(const boolCVK* key, bool value) override { boolDictionary_[key] = value; }
    // A stored false is an ordinary result; only a key without an entry faults.
    bool Get(const boolCVK* key) const override { return Find(boolDictionary_, key); }
    void Set(const floatCVK* key, float value) override { floatDictionary_[key] = value; }
    float Get(const floatCVK* key) const override { return Find(floatDictionary_, key); }
    void Set(const intCVK* key, int value) override { intDictionary_[key] = value; }
    int Get(const intCVK* key) const override { return Find(intDictionary_, key); }
    void Set(const Vector3CVK* key, engine::Vector3 value) override { vector3Dictionary_[key] = value; }
    engine::Vector3 Get(const Vector3CVK* key) const override { return Find(vector3Dictionary_, key); }
    void Set(const Vector2CVK* key, engine::Vector2 value) override { vector2Dictionary_[key] = value; }
    engine::Vector3 Get(const Vector2CVK* key) const override;
    void Set(const TransformCVK* key, engine::Transform* value) { transformDictionary_[key] = value; }
    // A key set to null counts as present, so this returns null for it instead of faulting.
    engine::Transform* Get(const TransformCVK* key) const { return Find(transformDictionary_, key).get(); }

    // Installers added after initialisation take effect at the next ResetVariables.
    std::vector<engine::Ref<UnitVariableInstaller>>& variableInstallers() { return variableInstallers_; }

    static void Describe(engine::TypeBuilder<UnitVariableKeeper>& t);

private:
    template <class K, class V>
    static const V& Find(const engine::OrderedMap<const K*, V>& map, const K* key);
    void RunInstallers();

    std::vector<engine::Ref<UnitVariableInstaller>> variableInstallers_;
    engine::OrderedMap<const stringCVK*, std::string> stringDictionary_;
    engine::OrderedMap<const boolCVK*, bool> boolDictionary_;
    engine::OrderedMap<const floatCVK*, float> floatDictionary_;
    engine::OrderedMap<const intCVK*, int> intDictionary_;
    engine::OrderedMap<const Vector3CVK*, engine::Vector3> vector3Dictionary_;
    engine::OrderedMap<const Vector2CVK*, engine::Vector2> vector2Dictionary_;
    engine::OrderedMap<const TransformCVK*, engine::Ref<engine::Transform>> transformDictionary_;
    // Raised after the installers have run; it guards InitializeIfNot but not ResetVariables.
    bool isInitialized_ = false;
};

template <class K, class V>
const V& UnitVariableKeeper::Find(const engine::OrderedMap<const K*, V>& map, const K* key) {
    // Yields null for an absent key, so a lookup does not add an entry the way operator[] does in
    // Set.
    const V* found = map.Find(key);
    if (found == nullptr) ThrowMissingKey();
    return *found;
}

} // namespace kestrun
