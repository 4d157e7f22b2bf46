/*
 * Switches scene objects on or off when a state is entered. One version takes a single referenced
 * object and can put its former state back on exit, one takes a list, and one takes its object
 * from a blackboard variable. Missing objects are passed over without a message.
 */
#include "framework/effects/state_library/scene_object_states.h"

namespace kestrun {

void OnEnterSetActiveSceneObject::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    engine::SceneObject* object = sceneObject_.get();
    if (object == nullptr) return;
    // Must be saved before SetActive, or the exit would restore the value just set. With an active
    // object and isActive_ false, enter stores true and hides it, and exit shows it again.
    defaultValue_ = object->activeSelf();
    object->SetActive(isActive_);
}

void OnEnterSetActiveSceneObject::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (!onExitReturnDefaultValue_) return;
    // The reference is checked again, because the object may have gone since the enter.
    if (engine::SceneObject* object = sceneObject_.get()) object->SetActive(defaultValue_);
}

void OnEnterSetActiveSceneObject::Describe(engine::TypeBuilder<OnEnterSetActiveSceneObject>& t) {
    using engine::FieldAccess;
    using S = OnEnterSetActiveSceneObject;
    t.Base<MonoStateComponent>()
        .Field<&S::sceneObject_>("_sceneObject", FieldAccess::Private)
        .Field<&S::isActive_>("_isActive", FieldAccess::Private)
        .Field<&S::onExitReturnDefaultValue_>("_onExitReturnDefaultValue", FieldAccess::Private)
        .Field<&S::defaultValue_>("_defaultValue", FieldAccess::Private);
}

void OnEnterSetActiveSceneObjectList::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    // Empty entries are skipped and the rest still switched. No earlier states are kept, so
    // leaving this state restores nothing.
    for (const auto& object : sceneObjects_)
        if (engine::SceneObject* live = object.get()) live->SetActive(isActive_);
}

void OnEnterSetActiveSceneObjectList::Describe(engine::TypeBuilder<OnEnterSetActiveSceneObjectList>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&OnEnterSetActiveSceneObjectList::sceneObjects_>("_sceneObjects", FieldAccess::Private)
        .Field<&OnEnterSetActiveSceneObjectList::isActive_>("_isActive", FieldAccess::Private);
}

void OnEnterSetActiveSceneObjectVariable::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    // The variable has to be resolved before its value is read on the next line.
    sceneObject_.Get(VariableBlackboard());
    if (engine::SceneObject* object = sceneObject_.Value().get()) object->SetActive(isActive_);
    // Finishes even when the variable holds no object, so a missing one does not hold the state
    // open.
    FinishIfNot();
}

void OnEnterSetActiveSceneObjectVariable::Describe(engine::TypeBuilder<OnEnterSetActiveSceneObjectVariable>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&OnEnterSetActiveSceneObjectVariable::sceneObject_>("_sceneObject", FieldAccess::Private)
        .Field<&OnEnterSetActiveSceneObjectVariable::isActive_>("_isActive", FieldAccess::Private);
}

} // namespace kestrun
