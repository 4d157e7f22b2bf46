/*
 * Runs one of two authored states, chosen by a bool variable, and finishes when the chosen one
 * does. The variable is resolved in OnGetVariablesFromAny and read on enter; unless commitOnEnter_
 * is set, later changes swap the branch through OnValueChanged. Both paths go through RunCurrent,
 * and ExitCurrent undoes it, so a state instance that was taken is also given back.
 */
#include "framework/actors/states/branch_states.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/actors/states/multi_state_component.h"
#include "framework/foundation/pools/scriptable_object_pool.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

void BranchStates::SetBooleanKey(boolCVK* key) { booleanCVK = key; }

void BranchStates::Initialize(IScriptableObjectPool* pool) {
    // Kept because instances are taken from and returned to this pool on each run, long after
    // initialization.
    scriptableObjectPool_ = pool;
    trueState_.InitializeIfNeedsInitialize(pool);
    falseState_.InitializeIfNeedsInitialize(pool);
    isInitialized_ = true;
}

void BranchStates::OnGetVariablesFromAny() {
    MonoStateComponent::OnGetVariablesFromAny();
    // The sources have a fixed precedence: with isGlobal_ and fromRelation_ both set, the global
    // variable is used.
    const boolCVK* key = booleanCVK.get();
    if (key == nullptr) {
        boolean = nullptr;
    } else if (isGlobal_) {
        boolean = key->GetGlobal(globalKey_.get());
    } else if (fromRelation_) {
        RelationStackDefinition* definition = relationStackDefinition_.get();
        boolean = key->Get(definition == nullptr ? nullptr : definition->GetBlackboard());
    } else {
        boolean = key->Get(VariableBlackboard());
    }
}

bool BranchStates::ReadBoolean() const {
    if (boolean) return boolean->Value();
    engine::Debug::LogError(ToString() + " has no bool variable to branch on; the false branch runs.", this);
    return false;
}

IActorState* BranchStates::InstanceFor(bool value) {
    IActorState* state = (value ? trueState_ : falseState_).State();
    // Each instance taken here is handed back by ReturnStateInstance in ExitCurrent.
    return TakeStateInstance(state, scriptableObjectPool_.get(), this);
}

void BranchStates::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    if (!commitOnEnter_ && boolean) {
        // Remembers the variable actually subscribed to, so the exit unsubscribes from that one
        // even if boolean has been resolved anew in between.
        followed_ = boolean;
        followed_->onVariableValueChanged().Subscribe(Action<bool>(this, &BranchStates::OnValueChanged));
    }
    RunCurrent(InstanceFor(ReadBoolean()), false);
}

void BranchStates::RunCurrent(IActorState* instance, bool onlyIfIdle) {
    currentState_ = instance;
    if (instance == nullptr) return;
    // A plain enter starts the instance regardless; after a value change, one that is already
    // running is adopted without a second enter.
    if (!onlyIfIdle || !instance->IsRunning()) instance->CheckoutEnter(Main());
    // A state can finish inside its own enter, as ActorVBOApplierState does, before anything is
    // subscribed here. The check catches that, and this state finishes in the same call.
    if (instance->IsFinished()) {
        FinishIfNot();
        return;
    }
    instance->SubscribeOnStateFinish(StateAction(this, &BranchStates::OnCurrentStateFinish));
}

void BranchStates::OnValueChanged(bool value) {
    if (!IsRunning() || commitOnEnter_) return;
    IActorState* instance = InstanceFor(value);
    // The new instance is looked up before the old one exits, so a branch without a state leaves
    // the current one running.
    if (instance == nullptr) return;
    ExitCurrent();
    RunCurrent(instance, true);
}

void BranchStates::ExitCurrent() {
    IActorState* current = currentState_.get();
    if (current == nullptr) return;
    current->CheckoutExit();
    current->UnsubscribeOnStateFinish(StateAction(this, &BranchStates::OnCurrentStateFinish));
    // Goes back only after it has exited and its finish no longer reaches this object; otherwise a
    // later user of the instance could finish this state.
    ReturnStateInstance(current, scriptableObjectPool_.get());
    currentState_ = nullptr;
}

void BranchStates::OnCurrentStateFinish(IActorState* state) {
    // The finished instance stays current, and is exited and returned later by ExitCurrent.
    state->UnsubscribeOnStateFinish(StateAction(this, &BranchStates::OnCurrentStateFinish));
    FinishIfNot();
}

void BranchStates::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    // Stops following before the branch exits. A BooleanFlagState branch writes false as it
    // leaves, and if that is the followed variable, the change must not start the other branch.
    if (followed_) {
        followed_->onVariableValueChanged().Unsubscribe(Action<bool>(this, &BranchStates::OnValueChanged));
        followed_ = nullptr;
    }
    ExitCurrent();
}

void BranchStates::OnRecursiveDataUpdate(IMainBehaviour* main) {
    MonoStateComponent::OnRecursiveDataUpdate(main);
    if (!IsRunning()) return;
    // Passes the update to the running instance only; the branch not taken gets the main when it
    // is entered.
    if (IActorState* current = currentState_.get()) current->UpdateDataRecursively(main);
}

void BranchStates::Describe(engine::TypeBuilder<BranchStates>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&BranchStates::booleanCVK>("booleanCVK")
        .Field<&BranchStates::isGlobal_>("_isGlobal", FieldAccess::Private)
        .Field<&BranchStates::globalKey_>("_globalKey", FieldAccess::Private)
        .Field<&BranchStates::fromRelation_>("_fromRelation", FieldAccess::Private)
        .Field<&BranchStates::relationStackDefinition_>("_relationStackDefinition", FieldAccess::Private)
        .Field<&BranchStates::trueState_>("_trueState", FieldAccess::Private)
        .Field<&BranchStates::falseState_>("_falseState", FieldAccess::Private)
        .Field<&BranchStates::commitOnEnter_>("_commitOnEnter", FieldAccess::Private);
}

} // namespace kestrun
