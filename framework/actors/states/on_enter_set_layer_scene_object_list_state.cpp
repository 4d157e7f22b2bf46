/*
 * Copies the configured scene objects into the list held by a blackboard variable, which
 * OnGetVariablesFromActor has to look up before OnActorEnter can write to it.
 */
#include "framework/actors/states/on_enter_set_layer_scene_object_list_state.h"

namespace kestrun {

void OnEnterSetLayerSceneObjectListState::OnGetVariablesFromActor() { list_.Get(VariableBlackboard()); }

void OnEnterSetLayerSceneObjectListState::OnActorEnter() {
    if (list_.Variable != nullptr) {
        ListOf<SceneObjectRef> held = list_.Variable->Value();
        if (held == nullptr) {
            held = std::make_shared<std::vector<SceneObjectRef>>();
            list_.Variable->SetValue(held);
        }
        // The held list is changed in place, so other holders of the same pointer see the new
        // content. Five held entries and two configured ones leave two.
        held->resize(sceneObjects_.size());
        for (size_t i = 0; i < sceneObjects_.size(); ++i) (*held)[i] = sceneObjects_[i];
    }
    FinishIfNot();
}

void OnEnterSetLayerSceneObjectListState::Describe(engine::TypeBuilder<OnEnterSetLayerSceneObjectListState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&OnEnterSetLayerSceneObjectListState::list_>("_list", FieldAccess::Private)
        .Field<&OnEnterSetLayerSceneObjectListState::sceneObjects_>("_sceneObjects", FieldAccess::Private);
}

} // namespace kestrun
