#pragma once
// States that initialize lists of mains, each handed the configured update
// handler of the state's own main first; both finish in their enter.
//
//   InitializeMainsState         scene objects named by variable fields
//   InitializeMainsOnListState   the scene objects of a list variable
//                                (template objects are skipped)

#include <vector>

#include "engine/core/scene/scene_object.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/variables/collections/collection_key_classes.h"
#include "framework/variables/key_families/engine_keys.h"

namespace kestrun {

class InitializeMainsState : public MonoStateComponent {
public:
    std::vector<VariableField<SceneObjectCVK>>& SceneObjectVariablesWithMain() { return sceneObjectVariablesWithMain_; }

    static void Describe(engine::TypeBuilder<InitializeMainsState>& t);

protected:
    void OnAnyEnter() override;

private:
    std::vector<VariableField<SceneObjectCVK>> sceneObjectVariablesWithMain_;
};

class InitializeMainsOnListState : public MonoStateComponent {
public:
    using ListField = VariableField<IListSceneObjectCVK, ListOf<SceneObjectRef>, ListOf<SceneObjectRef>>;

    ListField& SceneObjectsWithMain() { return sceneObjectsWithMain_; }

    static void Describe(engine::TypeBuilder<InitializeMainsOnListState>& t);

protected:
    void OnGetVariablesFromAny() override;
    void OnAnyEnter() override;

private:
    ListField sceneObjectsWithMain_;
};

} // namespace kestrun
