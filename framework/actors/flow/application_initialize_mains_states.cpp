#include "framework/actors/flow/application_initialize_mains_states.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/foundation/extensions/k_scene_object_extension.h"

namespace kestrun {

namespace {

// A named object without a main is an authoring fault: logged, skipped.
void InitializeMainOn(engine::SceneObject* object, IMainBehaviour* owner, const engine::Object* context) {
    IMainBehaviour* main = object == nullptr ? nullptr : object->GetComponent<IMainBehaviour>();
    if (main == nullptr) {
        engine::Debug::LogError("A scene object to initialize carries no main.", context);
        return;
    }
    if (owner != nullptr) main->SetConfiguredUpdateHandler(owner->ConfiguredUpdateHandler());
    main->InitializeIfNot();
}

} // namespace

void InitializeMainsState::OnAnyEnter() {
    for (VariableField<SceneObjectCVK>& field : sceneObjectVariablesWithMain_) {
        field.Get(VariableBlackboard());
        InitializeMainOn(field.Value().get(), Main(), this);
    }
    FinishIfNot();
}

void InitializeMainsState::Describe(engine::TypeBuilder<InitializeMainsState>& t) {
    t.Base<MonoStateComponent>().Field<&InitializeMainsState::sceneObjectVariablesWithMain_>(
        "_sceneObjectVariablesWithMain", engine::FieldAccess::Private);
}

void InitializeMainsOnListState::OnGetVariablesFromAny() { sceneObjectsWithMain_.Get(VariableBlackboard()); }

void InitializeMainsOnListState::OnAnyEnter() {
    if (ListOf<SceneObjectRef> list = sceneObjectsWithMain_.Value()) {
        const std::vector<SceneObjectRef> objects = *list;
        for (const SceneObjectRef& object : objects) {
            engine::SceneObject* live = object.get();
            if (live != nullptr && KSceneObjectExtension::IsTemplate(*live)) continue;
            InitializeMainOn(live, Main(), this);
        }
    }
    FinishIfNot();
}

void InitializeMainsOnListState::Describe(engine::TypeBuilder<InitializeMainsOnListState>& t) {
    t.Base<MonoStateComponent>().Field<&InitializeMainsOnListState::sceneObjectsWithMain_>(
        "_sceneObjectsWithMain", engine::FieldAccess::Private);
}

} // namespace kestrun
