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

#include "engine/core/interface_ref.h"
#include "engine/core/transform.h"
#include "framework/actors/core/mono_state_component.h"
#include "framework/fields/state_field.h"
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
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(IScriptableObjectPool* pool) override;

    const std::vector<ActorStateRef>& States() const { return _states; }
    const std::vector<ActorStateRef>& InstanceStates() const { return _instanceStates; }
    std::vector<StateField>& ConfiguredStates() { return _configuredStates; }
    MonoStateList& ParallelStates() { return _parallelStates; }
    MonoStateList& AfterParallelStates() { return _afterParallelStates; }
    void SetFinishIfAnyFinish(bool on) { _finishIfAnyFinish = on; }
    void SetExtraStatesTransform(engine::Transform* where) { _getExtraStatesTransform = where; }
    void SetExtraParallelStatesTransform(engine::Transform* where) { _getExtraParallelStatesTransform = where; }
    void SetExtraAfterParallelStatesTransform(engine::Transform* where) {
        _getExtraAfterParallelStatesTransform = where;
    }

    static void Describe(engine::TypeBuilder<MultiStateComponent>& t);

protected:
    void OnRecursiveDataUpdate(IMainBehaviour* main) override;
    void OnAnyEnter() override;
    void OnAnyExit() override;

private:
    void OnSubStateFinish(IActorState* state);
    void AppendMonoStates(engine::Transform* where, MonoStateList& into);

    bool _finishIfAnyFinish = false;
    std::vector<StateField> _configuredStates;
    engine::Ref<engine::Transform> _getExtraStatesTransform;
    MonoStateList _parallelStates;
    engine::Ref<engine::Transform> _getExtraParallelStatesTransform;
    MonoStateList _afterParallelStates;
    engine::Ref<engine::Transform> _getExtraAfterParallelStatesTransform;
    engine::InterfaceRef<IScriptableObjectPool> _scriptableObjectPool;
    std::vector<ActorStateRef> _states;
    std::vector<ActorStateRef> _instanceStates;
    int _finishCount = 0;
    bool _isInitialized = false;
};

} // namespace kestrun
