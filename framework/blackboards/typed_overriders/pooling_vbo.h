#pragma once
// Puts a scene's pools into its blackboard. As a pusher it writes its
// data-asset pool and its scene-object pool keeper (giving the keeper the
// default pool factory first, so that it can pool any template object);
// otherwise it writes empty pool variables, so that a blackboard that held
// pools holds none afterwards.

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/blackboards/core/base_variable_blackboard.h"
#include "framework/blackboards/overriders/variable_blackboard_overrider.h"
#include "framework/foundation/pools/scene_object_pool_keeper.h"
#include "framework/foundation/pools/scriptable_object_pool.h"
#include "framework/variables/key_families/framework_keys.h"

namespace kestrun {

class PoolingVBO : public VariableBlackboardOverrider {
public:
    using VariableBlackboardOverrider::ApplyOverrides;

    bool IsPusher() const { return isPusher_; }
    void SetIsPusher(bool on) { isPusher_ = on; }
    IScriptableObjectPoolCVK* ScriptableObjectPoolCVK() const { return scriptableObjectPoolCVK_.get(); }
    void SetScriptableObjectPoolCVK(IScriptableObjectPoolCVK* key) { scriptableObjectPoolCVK_ = key; }
    GeneralScriptableObjectPool* ScriptableObjectPool() const { return scriptableObjectPool_.get(); }
    void SetScriptableObjectPool(GeneralScriptableObjectPool* pool) { scriptableObjectPool_ = pool; }
    ISceneObjectPoolKeeperCVK* SceneObjectPoolCVK() const { return sceneObjectPoolCVK_.get(); }
    void SetSceneObjectPoolCVK(ISceneObjectPoolKeeperCVK* key) { sceneObjectPoolCVK_ = key; }
    PMDefaultHandledSceneObjectPool* SceneObjectPool() const { return sceneObjectPool_.get(); }
    void SetSceneObjectPool(PMDefaultHandledSceneObjectPool* pool) { sceneObjectPool_ = pool; }

    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;

    static void Describe(engine::TypeBuilder<PoolingVBO>& t);

private:
    engine::Ref<IScriptableObjectPoolCVK> scriptableObjectPoolCVK_;
    engine::Ref<GeneralScriptableObjectPool> scriptableObjectPool_;
    engine::Ref<ISceneObjectPoolKeeperCVK> sceneObjectPoolCVK_;
    engine::Ref<PMDefaultHandledSceneObjectPool> sceneObjectPool_;
    bool isPusher_ = false;
};

} // namespace kestrun
