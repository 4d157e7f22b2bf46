/*
 * Runs the life cycle of a custom main as guarded steps: each call tests a flag, runs the subclass
 * hook, raises the matching event and then changes the flag. The stop action links begin and stop,
 * since an object deactivated by a stop is activated again by the next begin. Pools come from the
 * default provider.
 */
#include "framework/actors/core/mains/custom_main_behaviour.h"

#include "engine/core/scene/scene_object.h"
#include "framework/blackboards/core/base_variable_blackboard.h"
#include "framework/foundation/pools/default_pool_provider.h"
#include "framework/foundation/pools/go_pool_member.h"

namespace kestrun {

IScriptableObjectPool* CustomMainBehaviour::SOPool() const { return DefaultPoolProvider::GetSOPool(); }
ISceneObjectPoolKeeper* CustomMainBehaviour::GOPool() const { return DefaultPoolProvider::GetGOPool(); }

IVariableBlackboard* CustomMainBehaviour::VariableBlackboard() const { return blackboard_.get(); }

// The blackboard's own flags make a repeat harmless.
void CustomMainBehaviour::PrepareBlackboardIfNot() {
    if (BaseVariableBlackboard* blackboard = blackboard_.get()) blackboard->InitializeStandard();
}

void CustomMainBehaviour::InitializeIfNot() {
    if (isInitialized_) return;
    // The blackboard is prepared first, so OnCreateTagSet and OnInitialize can already read it.
    // The flag is set last and still reads false inside both.
    PrepareBlackboardIfNot();
    tags_ = OnCreateTagSet();
    OnInitialize();
    isInitialized_ = true;
}

void CustomMainBehaviour::BeginIfNot() {
    if (isRunning_) return;
    // Activation comes before OnBegin, so the hook and the begin listeners find the object's own
    // active flag on.
    if (stopActions_ == StopActions::SetActiveFalse && !sceneObject()->activeSelf()) sceneObject()->SetActive(true);
    OnBegin();
    onMainBegin.Invoke(this);
    isRunning_ = true;
}

void CustomMainBehaviour::StopIfNot() {
    if (!isRunning_) return;
    OnStop();
    onMainStop.Invoke(this);
    // Cleared before the object is deactivated or returned, so a StopIfNot call made from either
    // step returns at once.
    isRunning_ = false;
    if (stopActions_ == StopActions::SetActiveFalse) {
        sceneObject()->SetActive(false);
    } else if (stopActions_ == StopActions::ReturnPool) {
        if (GOPoolMember* member = poolMember_.get()) member->ReturnPool();
    }
}

void CustomMainBehaviour::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    isBeingDestroyed_ = true;
    OnBeingDestroyed();
    // Destruction does not go through StopIfNot: neither OnStop nor the stop action runs here, and
    // onDestroyMain is raised in both cases.
    if (isRunning_) {
        OnDestroyWhileRunning();
    } else {
        OnDestroyWhileNotRunning();
    }
    onDestroyMain.Invoke(this);
}

void CustomMainBehaviour::SetBlackboard(BaseVariableBlackboard* blackboard) { blackboard_ = blackboard; }
void CustomMainBehaviour::SetPoolMember(GOPoolMember* member) { poolMember_ = member; }

void CustomMainBehaviour::Describe(engine::TypeBuilder<CustomMainBehaviour>& t) {
    using engine::FieldAccess;
    t.Base<MainBehaviour>()
        .Field<&CustomMainBehaviour::blackboard_>("_blackboard", FieldAccess::Private)
        .Field<&CustomMainBehaviour::stopActions_>("_stopActions", FieldAccess::Private)
        .Field<&CustomMainBehaviour::poolMember_>("_poolMember", FieldAccess::Private);
}

} // namespace kestrun
