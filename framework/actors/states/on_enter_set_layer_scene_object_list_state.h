#pragma once
// A state that writes a configured list of scene objects into a list
// variable at its actor enter and finishes at once: the list ends up
// exactly as long as the configured one, in its order.

#include <vector>

#include "engine/core/scene/scene_object.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/variables/collections/collection_key_classes.h"

namespace kestrun {

class OnEnterSetLayerSceneObjectListState : public MonoStateComponent {
public:
    using ListField = VariableField<IListSceneObjectCVK, ListOf<SceneObjectRef>, ListOf<SceneObjectRef>>;

    ListField& List() { return list_; }
    std::vector<SceneObjectRef>& SceneObjects() { return sceneObjects_; }

    static void Describe(engine::TypeBuilder<OnEnterSetLayerSceneObjectListState>& t);

protected:
    void OnGetVariablesFromActor() override;
    void OnActorEnter() override;

private:
    ListField list_;
    std::vector<SceneObjectRef> sceneObjects_;
};

} // namespace kestrun
