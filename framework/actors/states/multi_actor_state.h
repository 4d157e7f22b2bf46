#pragma once
// The state-asset form of the multi-state: entered by an actor, it enters a
// clone of each listed state asset (the pool comes from the actor's
// blackboard through _soPoolCVK) and finishes when every clone has reported
// finishing, or at the first report in any-mode. A clone finishing during
// its own enter is not counted, and an empty list never finishes by itself.
// Exit returns every clone.

#include <memory>
#include <vector>

#include "engine/core/objects/interface_ref.h"
#include "framework/actors/core/machines/actor_state_asset.h"
#include "framework/variables/key_families/framework_keys_fwd.h"

namespace kestrun {

class IScriptableObjectPool;

class MultiActorState : public ActorState {
public:
    std::vector<engine::Ref<ActorState>>& ActorStates() { return actorStates_; }
    const std::vector<engine::Ref<ActorState>>& InstanceStates() const { return instanceStates_; }
    void SetPoolKey(IScriptableObjectPoolCVK* key);
    void SetFinishIfAnyFinish(bool on) { finishIfAnyFinish_ = on; }

    static void Describe(engine::TypeBuilder<MultiActorState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void OnSubStateFinish(IActorState* state);
    IScriptableObjectPool* Pool() const;

    engine::Ref<IScriptableObjectPoolCVK> soPoolCVK_;
    std::shared_ptr<IVariable<engine::InterfaceRef<IScriptableObjectPool>>> soPool_;
    std::vector<engine::Ref<ActorState>> actorStates_;
    std::vector<engine::Ref<ActorState>> instanceStates_;
    bool finishIfAnyFinish_ = false;
    int finishCount_ = 0;
};

} // namespace kestrun
