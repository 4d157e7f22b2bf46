/*
 * Ties one template's pool to an event and to the component's own life. Awake registers
 * OnGenerate, or Configure does if the event only arrives after Awake; each raise then replaces
 * the pool in the keeper, and OnDestroy takes back both the pool and the registration. A second
 * component hands its whole list of set-ups to a keeper in one call.
 */
#include "framework/foundation/pools/scene_object_pool_adder.h"

#include "engine/core/diagnostics/debug.h"

namespace kestrun {

void SceneObjectPoolAdder::Configure(engine::SceneObject* poolTemplate,
                                     std::vector<engine::Ref<engine::SceneObject>> initiallyAdded,
                                     int initiallyGeneratedCount, EventSignalContainer<>* registerEvent,
                                     std::shared_ptr<ISceneObjectPoolKeeperField> sceneObjectPool) {
    template_ = poolTemplate;
    initiallyAdded_ = std::move(initiallyAdded);
    initiallyGeneratedCount_ = initiallyGeneratedCount;
    registerEvent_ = registerEvent;
    sceneObjectPool_ = std::move(sceneObjectPool);
    // Awake has already run without registering here, so the registration is made now; registered_
    // keeps it to one.
    if (!registered_ && registerEvent_ && hasAwoken()) {
        registerEvent_->Register(GenerateAction());
        registered_ = true;
    }
}

void SceneObjectPoolAdder::Awake() {
    if (!registerEvent_ || registered_) return;
    registerEvent_->Register(GenerateAction());
    registered_ = true;
}

void SceneObjectPoolAdder::OnGenerate() {
    // Done before Get, so the removal goes to the keeper cached by the earlier run. Without it
    // PointerModelSceneObjectPool::TryAddPool would find the template taken and keep the old pool.
    if (isGenerated_)
        if (ISceneObjectPoolKeeper* keeper = Keeper()) keeper->TryRemovePool(template_.get());
    if (sceneObjectPool_) sceneObjectPool_->Get();
    ISceneObjectPoolKeeper* keeper = Keeper();
    if (keeper == nullptr) {
        engine::Debug::LogError("SceneObjectPoolAdder: no scene-object pool keeper to add the pool to", this);
        return;
    }
    std::vector<engine::SceneObject*> added;
    for (const auto& ref : initiallyAdded_)
        if (ref) added.push_back(ref.get());
    keeper->TryAddPool(transform(), template_.get(), added, initiallyGeneratedCount_);
    isGenerated_ = true;
}

void SceneObjectPoolAdder::OnDestroy(bool) {
    if (isGenerated_)
        if (ISceneObjectPoolKeeper* keeper = Keeper()) keeper->TryRemovePool(template_.get());
    // No Action is stored, so one is built again from the same object and method.
    if (registered_ && registerEvent_) registerEvent_->Unregister(GenerateAction());
    registered_ = false;
}

void SceneObjectPoolAdder::Describe(engine::TypeBuilder<SceneObjectPoolAdder>& t) {
    using engine::FieldAccess;
    // sceneObjectPool_ is not described, so it comes only through Configure.
    t.Base<engine::Component>()
        .Field<&SceneObjectPoolAdder::template_>("_template", FieldAccess::Private)
        .Field<&SceneObjectPoolAdder::initiallyAdded_>("_initiallyAdded", FieldAccess::Private)
        .Field<&SceneObjectPoolAdder::initiallyGeneratedCount_>("_initiallyGeneratedCount", FieldAccess::Private)
        .Field<&SceneObjectPoolAdder::registerEvent_>("_registerEvent", FieldAccess::Private);
}

// goPool_ is a plain pointer: the keeper must outlive this call.
void SceneObjectPoolOverrider::OnGameModeGreet(bool) {
    if (goPool_ == nullptr) {
        engine::Debug::LogError("SceneObjectPoolOverrider: no scene-object pool keeper was configured", this);
        return;
    }
    goPool_->OverridePools(poolSetupList_);
    engine::Debug::Log("Initialize Pool Overrider", this);
}

} // namespace kestrun
