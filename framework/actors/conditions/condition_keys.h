#pragma once
// The key classes that wait for the condition types: a condition asset
// variable, and a dictionary from scene objects to scene conditions (its
// overrider is in condition_dictionary_vbo.h).
//
//   SOConditionCVK                             an SOCondition asset
//   SceneObjectToMonoConditionDictionaryCVK    a shared dictionary

#include <memory>

#include "engine/core/containers/ordered_map.h"
#include "framework/actors/conditions/condition_bases.h"
#include "framework/variables/keys/key_class_macros.h"
#include "framework/variables/collections/list_variables.h"

namespace kestrun {

// Takes a scene object once; no behaviour of its own.
class SceneObjectToMonoConditionDictionary {
public:
    bool ContainsKey(const SceneObjectRef& object) const { return entries_.Contains(object); }
    // A scene object already present keeps its condition.
    void Add(const SceneObjectRef& object, const engine::Ref<MonoCondition>& condition) {
        entries_.Insert(object, condition);
    }
    // The condition of the object; null when it has none.
    MonoCondition* Get(const SceneObjectRef& object) const;
    size_t Count() const { return entries_.size(); }
    const engine::OrderedMap<SceneObjectRef, engine::Ref<MonoCondition>>& Entries() const { return entries_; }

    static void Describe(engine::TypeBuilder<SceneObjectToMonoConditionDictionary>& t);

private:
    engine::OrderedMap<SceneObjectRef, engine::Ref<MonoCondition>> entries_;
};

using MonoConditionDictionaryRef = std::shared_ptr<SceneObjectToMonoConditionDictionary>;

#define KESTRUN_CONDITION_KEYS(X)                                             \
    X(SOConditionCVK, PLAIN, engine::Ref<SOCondition>)                         \
    X(SceneObjectToMonoConditionDictionaryCVK, PLAIN, MonoConditionDictionaryRef)

KESTRUN_CONDITION_KEYS(KESTRUN_EXTERN_KEY_VALUE)
KESTRUN_CONDITION_KEYS(KESTRUN_DECLARE_ANCHORED_KEY)

// Registers the condition classes and their keys.
void RegisterConditionTypes();

} // namespace kestrun
