#pragma once
// The overrider that installs a fresh dictionary of its authored scene
// object and condition pairs each time it applies (a repeated object keeps
// its first condition, an unset one is skipped, both with a warning).
// Kept apart from the condition keys: only its users pay for the template.

#include "framework/actors/conditions/condition_keys.h"
#include "framework/fields/create_fields/typed_create_overriders.h"

namespace kestrun {

class SceneObjectToMonoConditionDictionaryVBO
    : public SceneObjectToConditionDictionaryVBO<SceneObjectToMonoConditionDictionaryCVK, MonoCondition> {
public:
    ~SceneObjectToMonoConditionDictionaryVBO() override;

    static void Describe(engine::TypeBuilder<SceneObjectToMonoConditionDictionaryVBO>& t);
};

// Registers the overrider.
void RegisterConditionDictionaryVBO();

} // namespace kestrun
