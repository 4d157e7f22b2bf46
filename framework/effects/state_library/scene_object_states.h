#pragma once
// States that switch scene objects on or off at enter; the single-object
// form may restore the object's own flag at an actor's exit.
//
//   OnEnterSetActiveSceneObject  _isActive true, _onExitReturnDefaultValue true

#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/variables/key_families/engine_keys.h"

namespace kestrun {

class OnEnterSetActiveSceneObject : public MonoStateComponent {
public:
    static void Describe(engine::TypeBuilder<OnEnterSetActiveSceneObject>& t);

protected:
    void OnAnyEnter() override;
    void OnActorExit() override;

private:
    engine::Ref<engine::SceneObject> sceneObject_;
    bool isActive_ = false;
    bool onExitReturnDefaultValue_ = false;
    bool defaultValue_ = false;
};

class OnEnterSetActiveSceneObjectList : public MonoStateComponent {
public:
    static void Describe(engine::TypeBuilder<OnEnterSetActiveSceneObjectList>& t);

protected:
    void OnAnyEnter() override;

private:
    std::vector<engine::Ref<engine::SceneObject>> sceneObjects_;
    bool isActive_ = false;
};

class OnEnterSetActiveSceneObjectVariable : public MonoStateComponent {
public:
    static void Describe(engine::TypeBuilder<OnEnterSetActiveSceneObjectVariable>& t);

protected:
    void OnAnyEnter() override;

private:
    VarField<SceneObjectCVK> sceneObject_;
    bool isActive_ = false;
};

} // namespace kestrun
