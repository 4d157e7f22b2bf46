/*
 * Hooks two behaviours into the application's phases: one enters a state at prepare, the other
 * reports to the prepare delegation whether a list of bools is all true. The waiting one
 * subscribes to its bools at injection, keeps _allTrue current as they change, and passes it on
 * while the delegation runs. Completion drops the bool subscriptions; destruction also leaves the
 * delegation.
 */
#include "game/level_flow/glue/application_glue.h"

#include "engine/core/diagnostics/debug.h"

namespace game {

// --- StateSAB

void StateSAB::OnApplicationPrepare(bool wasPrepared) {
    ZidazizApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    if (kestrun::MonoStateComponent* state = monoState_.get()) state->CheckoutEnter(nullptr);
    else engine::Debug::LogError("StateSAB " + name() + ": _monoState is not set.", this);
}

void StateSAB::Describe(engine::TypeBuilder<StateSAB>& t) {
    t.Base<kestrun::ZidazizApplicationBehaviour>().Field<&StateSAB::monoState_>("_monoState");
}

// --- WaitForBooleansDelegate

void WaitForBooleansDelegate::OnApplicationInjected(bool wasInjected) {
    ZidazizApplicationBehaviour::OnApplicationInjected(wasInjected);
    // Drops handlers from an earlier injection, which would otherwise fire twice for each change.
    Unsubscribe();
    // Starting from true makes an empty list count as satisfied.
    _allTrue = true;
    for (auto& field : _variableFields) {
        std::shared_ptr<kestrun::IVariable<bool>> variable = field.Get(nullptr);
        if (variable) {
            variable->onVariableValueChanged() += kestrun::Action<bool>(this, &WaitForBooleansDelegate::OnBooleanChanged);
            // Holding the variable itself lets Unsubscribe remove the handler from the same
            // object, whatever the field resolves to later.
            subscribed_.push_back(variable);
        }
        _allTrue = _allTrue && field.Value();
    }
    // The subscriptions stay in place here; later changes update _allTrue but report nothing, as
    // registered_ is false.
    if (_allTrue) {
        engine::Debug::Log("All booleans are true.", this);
        return;
    }
    if (!registered_ && _applicationPrepare) {
        _applicationPrepare->Register(this);
        // Remembered apart from the public field, so reports and Unregister reach the container
        // that was joined even if the field is reassigned.
        registeredWith_ = _applicationPrepare;
        registered_ = true;
    } else if (!_applicationPrepare) {
        engine::Debug::LogError("WaitForBooleansDelegate " + name() + ": _applicationPrepare is not set; nothing waits.",
                                this);
    }
    engine::Debug::Log("Not true!", this);
}

bool WaitForBooleansDelegate::AllTrue() {
    bool all = true;
    for (auto& field : _variableFields) all = all && field.Value();
    return all;
}

// The passed value covers one bool only, so the whole list is read again: with two false bools,
// the first to turn true still reports nothing done.
void WaitForBooleansDelegate::OnBooleanChanged(bool) {
    _allTrue = AllTrue();
    if (_allTrue) engine::Debug::Log("All booleans are true.", this);
    kestrun::EventDelegationContainer<>* delegation = registeredWith_.get();
    // A change before the delegation begins is only stored in _allTrue; OnDelegationBegin then
    // reports it.
    if (registered_ && delegation != nullptr && delegation->IsDelegating()) delegation->UpdateDelegation(this, _allTrue);
}

void WaitForBooleansDelegate::OnDelegationBegin() {
    if (kestrun::EventDelegationContainer<>* delegation = registeredWith_.get())
        delegation->UpdateDelegation(this, _allTrue);
}

void WaitForBooleansDelegate::OnDelegationCompleted() {
    Unsubscribe();
    engine::Debug::Log("Wait For Boolean Delegation Completed", this);
}

void WaitForBooleansDelegate::OnValidDestroy() {
    ZidazizApplicationBehaviour::OnValidDestroy();
    Unsubscribe();
    Unregister();
}

void WaitForBooleansDelegate::Unsubscribe() {
    for (const auto& variable : subscribed_)
        variable->onVariableValueChanged() -= kestrun::Action<bool>(this, &WaitForBooleansDelegate::OnBooleanChanged);
    subscribed_.clear();
}

void WaitForBooleansDelegate::Unregister() {
    // The container may be gone by now, so the local state is reset whether or not it could be
    // told.
    if (kestrun::EventDelegationContainer<>* delegation = registeredWith_.get(); registered_ && delegation != nullptr)
        delegation->Unregister(this);
    registered_ = false;
    registeredWith_ = nullptr;
}

void WaitForBooleansDelegate::Describe(engine::TypeBuilder<WaitForBooleansDelegate>& t) {
    t.Base<kestrun::ZidazizApplicationBehaviour>()
        .Field<&WaitForBooleansDelegate::_variableFields>("_variableFields")
        .Field<&WaitForBooleansDelegate::_applicationPrepare>("_applicationPrepare")
        .Field<&WaitForBooleansDelegate::_allTrue>("_allTrue");
}

} // namespace game
