#include "framework/actors/conditions/condition_dictionary_vbo.h"

namespace kestrun {

SceneObjectToMonoConditionDictionaryVBO::~SceneObjectToMonoConditionDictionaryVBO() = default;

void SceneObjectToMonoConditionDictionaryVBO::Describe(
    engine::TypeBuilder<SceneObjectToMonoConditionDictionaryVBO>& t) {
    t.Base<SceneObjectToConditionDictionaryVBO<SceneObjectToMonoConditionDictionaryCVK, MonoCondition>>();
}

void RegisterConditionDictionaryVBO() { engine::RegisterType<SceneObjectToMonoConditionDictionaryVBO>(); }

} // namespace kestrun
