#pragma once
// Puts a scene's pools into its blackboard. As a pusher it writes its
// data-asset pool and its scene-object pool keeper (giving the keeper the
// default pool factory first, so that it can pool any template object);
// otherwise it writes empty pool variables, so that a blackboard that held
// pools holds none afterwards.

#include "engine/core/object.h"
#include "engine/core/type_builder.h"
#include "framework/blackboards/base_variable_blackboard.h"
#include "framework/blackboards/variable_blackboard_overrider.h"
#include "framework/foundation/pools/scene_object_pool_keeper.h"
#include "framework/foundation/pools/scriptable_object_pool.h"
#include "framework/variables/framework_keys.h"

namespace kestrun {

class PoolingVBO : public VariableBlackboardOverrider {
public:
    using VariableBlackboardOverrider::ApplyOverrides;

    bool IsPusher() const { return _isPusher; }
    void SetIsPusher(bool on) { _isPusher = on; }
    IScriptableObjectPoolCVK* ScriptableObjectPoolCVK() const { return _scriptableObjectPoolCVK.get(); }
    void SetScriptableObjectPoolCVK(IScriptableObjectPoolCVK* key) { _scriptableObjectPoolCVK = key; }
    GeneralScriptableObjectPool* ScriptableObjectPool() const { return _scriptableObjectPool.get(); }
    void SetScriptableObjectPool(GeneralScriptableObjectPool* pool) { _scriptableObjectPool = pool; }
    ISceneObjectPoolKeeperCVK* SceneObjectPoolCVK() const { return _sceneObjectPoolCVK.get(); }
    void SetSceneObjectPoolCVK(ISceneObjectPoolKeeperCVK* key) { _sceneObjectPoolCVK = key; }
    PMDefaultHandledSceneObjectPool* SceneObjectPool() const { return _sceneObjectPool.get(); }
    void SetSceneObjectPool(PMDefaultHandledSceneObjectPool* pool) { _sceneObjectPool = pool; }

    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;

    static void Describe(engine::TypeBuilder<PoolingVBO>& t);

private:
    engine::Ref<IScriptableObjectPoolCVK> _scriptableObjectPoolCVK;
    engine::Ref<GeneralScriptableObjectPool> _scriptableObjectPool;
    engine::Ref<ISceneObjectPoolKeeperCVK> _sceneObjectPoolCVK;
    engine::Ref<PMDefaultHandledSceneObjectPool> _sceneObjectPool;
    bool _isPusher = false;
};

} // namespace kestrun
