#pragma once
// A scene state that runs several sub-states at once and finishes when all
// of them have reported finishing, or at the first report in any-mode.
// Sub-states are gathered once, by Initialize: the configured state fields,
// then every state component on an extra transform (never the composite
// itself). A state asset is run as a clone from the pool, taken on every
// enter and returned on exit; an asset listed twice runs as two clones.
//
//   enter: parallel states, sub-states (counting those already finished),
//          after-parallel states; then finish when the count says so
//   exit:  sub-state instances (clones returned), parallel, after-parallel
//
// Parallel states never count for finishing. Finished sub-states stay
// entered until the composite exits. Reports are not deduplicated.

#include <vector>

#include "engine/core/objects/interface_ref.h"
#include "engine/core/scene/transform.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/states/state_field.h"
#include "framework/foundation/pools/scriptable_object_pool.h"

namespace kestrun {

using ActorStateRef = engine::InterfaceRef<IActorState>;
using MonoStateList = std::vector<engine::Ref<MonoStateComponent>>;

// The instance one run uses: a clone from the pool for a state asset (null
// without a pool, logged), the state itself otherwise.
IActorState* TakeStateInstance(IActorState* state, IScriptableObjectPool* pool, const engine::Object* owner);
// Gives a clone back to the pool; other states are left alone.
void ReturnStateInstance(IActorState* instance, IScriptableObjectPool* pool);
// Every state component on the object of where, in the engine's order,
// except self.
std::vector<IActorState*> StatesOn(engine::Transform* where, const IActorState* self);

class MultiStateComponent : public MonoStateComponent, public IInitializedSubState {
public:
    bool IsInitialized() const override { return isInitialized_; }
    void Initialize(IScriptableObjectPool* pool) override;

    const std::vector<ActorStateRef>& States() const { return states_; }
    const std::vector<ActorStateRef>& InstanceStates() const { return instanceStates_; }
    std::vector<StateField>& ConfiguredStates() { return configuredStates_; }
    MonoStateList& ParallelStates() { return parallelStates_; }
    MonoStateList& AfterParallelStates() { return afterParallelStates_; }
    void SetFinishIfAnyFinish(bool on) { finishIfAnyFinish_ = on; }
    void SetExtraStatesTransform(engine::Transform* where) { getExtraStatesTransform_ = where; }
    void SetExtraParallelStatesTransform(engine::Transform* where) { getExtraParallelStatesTransform_ = where; }
    void SetExtraAfterParallelStatesTransform(engine::Transform* where) {
        getExtraAfterParallelStatesTransform_ = where;
    }

    static void Describe(engine::TypeBuilder<MultiStateComponent>& t);

protected:
    void OnRecursiveDataUpdate(IMainBehaviour* main) override;
    void OnAnyEnter() override;
    void OnAnyExit() override;

private:
    void OnSubStateFinish(IActorState* state);
    void AppendMonoStates(engine::Transform* where, MonoStateList& into);

    bool finishIfAnyFinish_ = false;
    std::vector<StateField> configuredStates_;
    engine::Ref<engine::Transform> getExtraStatesTransform_;
    MonoStateList parallelStates_;
    engine::Ref<engine::Transform> getExtraParallelStatesTransform_;
    MonoStateList afterParallelStates_;
    engine::Ref<engine::Transform> getExtraAfterParallelStatesTransform_;
    engine::InterfaceRef<IScriptableObjectPool> scriptableObjectPool_;
    std::vector<ActorStateRef> states_;
    std::vector<ActorStateRef> instanceStates_;
    int finishCount_ = 0;
    bool isInitialized_ = false;
};

} // namespace kestrun
