/*
 * Writes two pool variables into a blackboard, each through its own key and independently of the
 * other. The pusher flag decides whether they carry the overrider's pools or empty references.
 * Both cases go through WritePool, so a key that is not set drops only its own write.
 */
#include "framework/blackboards/typed_overriders/pooling_vbo.h"

#include <memory>

namespace kestrun {

namespace {

// Set-or-create with a new variable made through key, holding pool (or, for
// a non-pusher, nothing).
template <class Key, class Pool>
void WritePool(IVariableBlackboard& blackboard, const Key* key, Pool pool) {
    if (key == nullptr) return;
    auto variable = key->CreateVariable(std::move(pool));
    if (variable) blackboard.SetValueOrCreateNewAndSet(*key, variable);
}

} // namespace

void PoolingVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    using ScriptablePool = engine::InterfaceRef<IScriptableObjectPool>;
    using KeeperPool = engine::InterfaceRef<ISceneObjectPoolKeeper>;
    // Empty references are still written, not skipped, because the write is what clears a pool the
    // blackboard already held.
    if (!isPusher_) {
        WritePool(blackboard, scriptableObjectPoolCVK_.get(), ScriptablePool());
        WritePool(blackboard, sceneObjectPoolCVK_.get(), KeeperPool());
        return;
    }
    WritePool(blackboard, scriptableObjectPoolCVK_.get(), ScriptablePool(scriptableObjectPool_.get()));
    // Without a keeper only the factory step is skipped; the write below still happens and stores
    // an empty reference. With one, each application as a pusher replaces its DefaultFactory with
    // a new object.
    if (PMDefaultHandledSceneObjectPool* keeper = sceneObjectPool_.get())
        keeper->DefaultFactory = std::make_shared<DefaultSceneObjectPoolFactory>();
    WritePool(blackboard, sceneObjectPoolCVK_.get(), KeeperPool(sceneObjectPool_.get()));
}

void PoolingVBO::Describe(engine::TypeBuilder<PoolingVBO>& t) {
    t.Base<VariableBlackboardOverrider>()
        .Field<&PoolingVBO::scriptableObjectPoolCVK_>("_scriptableObjectPoolCVK", engine::FieldAccess::Private)
        .Field<&PoolingVBO::scriptableObjectPool_>("_scriptableObjectPool", engine::FieldAccess::Private)
        .Field<&PoolingVBO::sceneObjectPoolCVK_>("_sceneObjectPoolCVK", engine::FieldAccess::Private)
        .Field<&PoolingVBO::sceneObjectPool_>("_sceneObjectPool", engine::FieldAccess::Private)
        .Field<&PoolingVBO::isPusher_>("_isPusher", engine::FieldAccess::Private);
}

} // namespace kestrun
