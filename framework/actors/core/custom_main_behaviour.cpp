/*
 * Takes an actor through initialize, begin, stop and destroy, with flags that turn repeated calls
 * of the first three into no-ops. Subclasses fill in the hooks, and begin, stop and destroy also
 * raise an event. After a stop, the stop action decides whether the scene object is deactivated or
 * goes back to its pool.
 */
#include "framework/actors/core/custom_main_behaviour.h"

#include "engine/core/scene_object.h"
#include "framework/blackboards/base_variable_blackboard.h"
#include "framework/foundation/pools/default_pool_provider.h"
#include "framework/foundation/pools/go_pool_member.h"

namespace kestrun {

IScriptableObjectPool* CustomMainBehaviour::SOPool() const { return DefaultPoolProvider::GetSOPool(); }
ISceneObjectPoolKeeper* CustomMainBehaviour::GOPool() const { return DefaultPoolProvider::GetGOPool(); }

IVariableBlackboard* CustomMainBehaviour::VariableBlackboard() const { return _blackboard.get(); }

// The blackboard's own flags make a repeat harmless.
void CustomMainBehaviour::PrepareBlackboardIfNot() {
    if (BaseVariableBlackboard* blackboard = _blackboard.get()) blackboard->InitializeStandard();
}

void CustomMainBehaviour::InitializeIfNot() {
    if (_isInitialized) return;
    // The blackboard and the tags come first so that OnInitialize can use them. The flag is set
    // last and is still false inside the hook.
    PrepareBlackboardIfNot();
    _tags = OnCreateTagSet();
    OnInitialize();
    _isInitialized = true;
}

void CustomMainBehaviour::BeginIfNot() {
    if (_isRunning) return;
    // Undoes the deactivation from StopIfNot, so the object is switched on before OnBegin runs.
    if (_stopActions == StopActions::SetActiveFalse && !sceneObject()->activeSelf()) sceneObject()->SetActive(true);
    OnBegin();
    onMainBegin.Invoke(this);
    _isRunning = true;
}

void CustomMainBehaviour::StopIfNot() {
    if (!_isRunning) return;
    OnStop();
    onMainStop.Invoke(this);
    _isRunning = false;
    // Comes last, so the hook and the listeners run before the object is switched off or returned.
    if (_stopActions == StopActions::SetActiveFalse) {
        sceneObject()->SetActive(false);
    } else if (_stopActions == StopActions::ReturnPool) {
        if (GOPoolMember* member = _poolMember.get()) member->ReturnPool();
    }
}

void CustomMainBehaviour::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    _isBeingDestroyed = true;
    OnBeingDestroyed();
    // Destruction does not go through StopIfNot, so a running actor gets OnDestroyWhileRunning but
    // no onMainStop from here.
    if (_isRunning) {
        OnDestroyWhileRunning();
    } else {
        OnDestroyWhileNotRunning();
    }
    onDestroyMain.Invoke(this);
}

void CustomMainBehaviour::SetBlackboard(BaseVariableBlackboard* blackboard) { _blackboard = blackboard; }
void CustomMainBehaviour::SetPoolMember(GOPoolMember* member) { _poolMember = member; }

void CustomMainBehaviour::Describe(engine::TypeBuilder<CustomMainBehaviour>& t) {
    using engine::FieldAccess;
    t.Base<MainBehaviour>()
        .Field<&CustomMainBehaviour::_blackboard>("_blackboard", FieldAccess::Private)
        .Field<&CustomMainBehaviour::_stopActions>("_stopActions", FieldAccess::Private)
        .Field<&CustomMainBehaviour::_poolMember>("_poolMember", FieldAccess::Private);
}

} // namespace kestrun
