/*
 * Holds the singleton steps that need no template parameter; the template's Initialize logs,
 * rejects a duplicate if there is one, then applies the keep-alive setting.
 */
#include "studio/scene/singleton_behaviour.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"

namespace velmor {

void SingletonBehaviourBase::LogAwake(const std::string& typeName) const {
    engine::Debug::Log("Singleton Awake : " + typeName, this);
}

void SingletonBehaviourBase::RejectDuplicate() {
    engine::Object::Destroy(sceneObject());
    // This component is still used after the Destroy call, here and in the caller's later
    // KeepIfInfinite.
    engine::Debug::LogWarning("An instance of this singleton already exist", this);
}

void SingletonBehaviourBase::KeepIfInfinite() {
    if (myType == SingletonType::Infinite) engine::Object::DontDestroyOnLoad(sceneObject());
}

void SingletonBehaviourBase::Describe(engine::TypeBuilder<SingletonBehaviourBase>& t) {
    t.Base<engine::Component>().Field<&SingletonBehaviourBase::myType>("myType");
}

} // namespace velmor
