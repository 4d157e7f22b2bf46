/*
 * Ties a component's life to its controller's listener set, joining before OnStart and leaving
 * before OnValidDestroy.
 */
#include "framework/actors/flow/phase_listener_component.h"

namespace kestrun {

void PhaseListenerComponent::StorePools(IScriptableObjectPool* soPool, ISceneObjectPoolKeeper* goPool) {
    soPool_ = soPool;
    goPool_ = goPool;
}

void PhaseListenerComponent::Start() {
    JoinController();
    OnStart();
}

void PhaseListenerComponent::OnApplicationQuit() { applicationQuitting_ = true; }

void PhaseListenerComponent::OnDestroy(bool applicationQuitting) {
    // Leaving comes before the quit test, so it happens at quit too.
    LeaveController();
    if (applicationQuitting_ || applicationQuitting) return;
    OnValidDestroy();
}

} // namespace kestrun
