/*
 * Writes two pool variables into a blackboard, each made through its own key and handed to the
 * blackboard's set-or-create call. The pusher flag decides whether they hold the configured pools
 * or nothing. Both branches go through WritePool, so an unset key drops only its own variable.
 */
#include "framework/blackboards/pooling_vbo.h"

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
    if (!_isPusher) {
        WritePool(blackboard, _scriptableObjectPoolCVK.get(), ScriptablePool());
        WritePool(blackboard, _sceneObjectPoolCVK.get(), KeeperPool());
        return;
    }
    // With no pool set, the reference is empty, and a pusher then writes the same as a non-pusher
    // for this key.
    WritePool(blackboard, _scriptableObjectPoolCVK.get(), ScriptablePool(_scriptableObjectPool.get()));
    // Each apply as a pusher assigns a new factory, also when the keeper's key is unset, and
    // replaces whatever DefaultFactory held before.
    if (PMDefaultHandledSceneObjectPool* keeper = _sceneObjectPool.get())
        keeper->DefaultFactory = std::make_shared<DefaultSceneObjectPoolFactory>();
    WritePool(blackboard, _sceneObjectPoolCVK.get(), KeeperPool(_sceneObjectPool.get()));
}

void PoolingVBO::Describe(engine::TypeBuilder<PoolingVBO>& t) {
    t.Base<VariableBlackboardOverrider>()
        .Field<&PoolingVBO::_scriptableObjectPoolCVK>("_scriptableObjectPoolCVK", engine::FieldAccess::Private)
        .Field<&PoolingVBO::_scriptableObjectPool>("_scriptableObjectPool", engine::FieldAccess::Private)
        .Field<&PoolingVBO::_sceneObjectPoolCVK>("_sceneObjectPoolCVK", engine::FieldAccess::Private)
        .Field<&PoolingVBO::_sceneObjectPool>("_sceneObjectPool", engine::FieldAccess::Private)
        .Field<&PoolingVBO::_isPusher>("_isPusher", engine::FieldAccess::Private);
}

} // namespace kestrun
