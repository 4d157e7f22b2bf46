#pragma once
// A state that runs one of two states, chosen by a bool variable: once on
// enter (commit mode), or following the variable while running (follow
// mode), where a real change of the value exits the current branch and
// enters the other. A state asset branch runs as a clone from the pool,
// taken on each entry and returned when the branch is left. The branch
// state finishes when its current branch finishes.
//
// The bool is looked up on every enter: globally, through the relation
// stack, or in the state's own blackboard. A missing bool is logged and
// read as false.

#include <memory>

#include "engine/core/objects/interface_ref.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/fields/relations/relation_stack_definition.h"
#include "framework/fields/states/state_field.h"
#include "framework/foundation/pools/scriptable_object_pool.h"
#include "framework/variables/key_families/scalar_keys_fwd.h"

namespace kestrun {

class BranchStates : public MonoStateComponent, public IInitializedSubState {
public:
    bool IsInitialized() const override { return isInitialized_; }
    void Initialize(IScriptableObjectPool* pool) override;

    IActorState* CurrentState() const { return currentState_.get(); }
    StateField& TrueState() { return trueState_; }
    StateField& FalseState() { return falseState_; }
    void SetBooleanKey(boolCVK* key);
    void SetGlobal(BlackboardKey* globalKey) {
        isGlobal_ = globalKey != nullptr;
        globalKey_ = globalKey;
    }
    void SetRelation(RelationStackDefinition* definition) {
        fromRelation_ = definition != nullptr;
        relationStackDefinition_ = definition;
    }
    void SetCommitOnEnter(bool on) { commitOnEnter_ = on; }

    static void Describe(engine::TypeBuilder<BranchStates>& t);

    engine::Ref<boolCVK> booleanCVK;
    std::shared_ptr<IVariable<bool>> boolean;

protected:
    void OnGetVariablesFromAny() override;
    void OnAnyEnter() override;
    void OnAnyExit() override;
    void OnRecursiveDataUpdate(IMainBehaviour* main) override;

private:
    IActorState* InstanceFor(bool value);
    bool ReadBoolean() const;
    void OnValueChanged(bool value);
    void OnCurrentStateFinish(IActorState* state);
    // Enters the instance (on a switch, only when it is not running), then
    // finishes at once or listens for its finish.
    void RunCurrent(IActorState* instance, bool onlyIfIdle);
    void ExitCurrent();

    bool isGlobal_ = false;
    engine::Ref<BlackboardKey> globalKey_;
    bool fromRelation_ = false;
    engine::Ref<RelationStackDefinition> relationStackDefinition_;
    StateField trueState_;
    StateField falseState_;
    bool commitOnEnter_ = false;
    engine::InterfaceRef<IActorState> currentState_;
    engine::InterfaceRef<IScriptableObjectPool> scriptableObjectPool_;
    bool isInitialized_ = false;
    // The variable whose changes are followed, so the same one is left.
    std::shared_ptr<IVariable<bool>> followed_;
};

} // namespace kestrun
