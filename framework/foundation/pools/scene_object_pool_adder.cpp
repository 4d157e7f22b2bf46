#include "framework/foundation/pools/scene_object_pool_adder.h"

#include "engine/core/debug.h"

namespace kestrun {

void SceneObjectPoolAdder::Configure(engine::SceneObject* poolTemplate,
                                     std::vector<engine::Ref<engine::SceneObject>> initiallyAdded,
                                     int initiallyGeneratedCount, EventSignalContainer<>* registerEvent,
                                     std::shared_ptr<ISceneObjectPoolKeeperField> sceneObjectPool) {
    _template = poolTemplate;
    _initiallyAdded = std::move(initiallyAdded);
    _initiallyGeneratedCount = initiallyGeneratedCount;
    _registerEvent = registerEvent;
    _sceneObjectPool = std::move(sceneObjectPool);
    if (!registered_ && _registerEvent && hasAwoken()) {
        _registerEvent->Register(GenerateAction());
        registered_ = true;
    }
}

void SceneObjectPoolAdder::Awake() {
    if (!_registerEvent || registered_) return;
    _registerEvent->Register(GenerateAction());
    registered_ = true;
}

void SceneObjectPoolAdder::OnGenerate() {
    if (_isGenerated)
        if (ISceneObjectPoolKeeper* keeper = Keeper()) keeper->TryRemovePool(_template.get());
    if (_sceneObjectPool) _sceneObjectPool->Get();
    ISceneObjectPoolKeeper* keeper = Keeper();
    if (keeper == nullptr) {
        engine::Debug::LogError("SceneObjectPoolAdder: no scene-object pool keeper to add the pool to", this);
        return;
    }
    std::vector<engine::SceneObject*> added;
    for (const auto& ref : _initiallyAdded)
        if (ref) added.push_back(ref.get());
    keeper->TryAddPool(transform(), _template.get(), added, _initiallyGeneratedCount);
    _isGenerated = true;
}

void SceneObjectPoolAdder::OnDestroy(bool) {
    if (_isGenerated)
        if (ISceneObjectPoolKeeper* keeper = Keeper()) keeper->TryRemovePool(_template.get());
    if (registered_ && _registerEvent) _registerEvent->Unregister(GenerateAction());
    registered_ = false;
}

void SceneObjectPoolAdder::Describe(engine::TypeBuilder<SceneObjectPoolAdder>& t) {
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&SceneObjectPoolAdder::_template>("_template", FieldAccess::Private)
        .Field<&SceneObjectPoolAdder::_initiallyAdded>("_initiallyAdded", FieldAccess::Private)
        .Field<&SceneObjectPoolAdder::_initiallyGeneratedCount>("_initiallyGeneratedCount", FieldAccess::Private)
        .Field<&SceneObjectPoolAdder::_registerEvent>("_registerEvent", FieldAccess::Private);
}

void SceneObjectPoolOverrider::OnGameModeGreet(bool) {
    if (goPool_ == nullptr) {
        engine::Debug::LogError("SceneObjectPoolOverrider: no scene-object pool keeper was configured", this);
        return;
    }
    goPool_->OverridePools(_poolSetupList);
    engine::Debug::Log("Initialize Pool Overrider", this);
}

} // namespace kestrun
