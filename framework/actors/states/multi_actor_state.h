#pragma once
// The state-asset form of the multi-state: entered by an actor, it enters a
// clone of each listed state asset (the pool comes from the actor's
// blackboard through _soPoolCVK) and finishes when every clone has reported
// finishing, or at the first report in any-mode. A clone finishing during
// its own enter is not counted, and an empty list never finishes by itself.
// Exit returns every clone.

#include <memory>
#include <vector>

#include "engine/core/interface_ref.h"
#include "framework/actors/core/actor_state_asset.h"
#include "framework/variables/framework_keys_fwd.h"

namespace kestrun {

class IScriptableObjectPool;

class MultiActorState : public ActorState {
public:
    std::vector<engine::Ref<ActorState>>& ActorStates() { return _actorStates; }
    const std::vector<engine::Ref<ActorState>>& InstanceStates() const { return _instanceStates; }
    void SetPoolKey(IScriptableObjectPoolCVK* key);
    void SetFinishIfAnyFinish(bool on) { _finishIfAnyFinish = on; }

    static void Describe(engine::TypeBuilder<MultiActorState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void OnSubStateFinish(IActorState* state);
    IScriptableObjectPool* Pool() const;

    engine::Ref<IScriptableObjectPoolCVK> _soPoolCVK;
    std::shared_ptr<IVariable<engine::InterfaceRef<IScriptableObjectPool>>> _soPool;
    std::vector<engine::Ref<ActorState>> _actorStates;
    std::vector<engine::Ref<ActorState>> _instanceStates;
    bool _finishIfAnyFinish = false;
    int _finishCount = 0;
};

} // namespace kestrun
