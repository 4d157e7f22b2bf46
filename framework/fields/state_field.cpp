/*
 * Turns an authored state field into a plain state pointer, choosing the source by its switches.
 * Empty states are built on first need through one program-wide maker function and then kept by
 * the field. The maker has to be registered before an empty state is read; until then such reads
 * give null. The returned pointers carry no ownership, so callers must not delete them.
 */
#include "framework/fields/state_field.h"

#include "engine/core/scene_object.h"

namespace kestrun {

namespace {

// The slot is a local static, initialised on first use, so registering works even from a static
// initialiser in another file.
EmptyStateMaker& Maker() {
    static EmptyStateMaker maker = nullptr;
    return maker;
}

} // namespace

// Replaces the earlier maker; fields that already hold an empty state keep it.
void SetEmptyStateMaker(EmptyStateMaker maker) { Maker() = maker; }

std::shared_ptr<IEmptyState> MakeEmptyState(bool finishSelfOnEnter, const std::string& name) {
    return Maker() == nullptr ? nullptr : Maker()(finishSelfOnEnter, name);
}

// Only a successful result is kept: while no maker is registered this returns null and tries again
// on the next call. Once a state exists, a later SetEmpty changes the switches but not that state.
IEmptyState* StateField::EmptyState() {
    if (_emptyState == nullptr) {
        if (_isImmediate) {
            _emptyState = MakeEmptyState(true, _emptyName);
        } else {
            _emptyState = MakeEmptyState(false, std::string());
            // The state is null when no maker is registered, so the name is set only on a real
            // one.
            if (_emptyState != nullptr) _emptyState->SetEmptyName(_emptyName);
        }
    }
    return _emptyState.get();
}

// Falls back to the empty state for a null transform as well as for an object without a state,
// whatever _isEmptyState says.
IActorState* StateField::TransformState() {
    engine::Transform* holder = _stateTransform.get();
    IActorState* state = holder == nullptr ? nullptr : holder->sceneObject()->GetComponent<IActorState>();
    return state != nullptr ? state : EmptyState();
}

// The first switch that is set decides, and a null from that source is returned without trying the
// next. With _useTransform and _isEmptyState both set, the transform is used.
IActorState* StateField::State() {
    if (_useTransform) return TransformState();
    if (_isEmptyState) return EmptyState();
    if (_useMono) {
        if (_retrieveByStateKey && _getAtRuntime) Retrieve();
        // The cast gives null both for an unset reference and for a component that does not
        // implement IActorState.
        return dynamic_cast<IActorState*>(MonoState.get());
    }
    if (_useInterfaceSerialized) return InterfaceState.get();
    return dynamic_cast<IActorState*>(SOState.get());
}

void StateField::Retrieve() {
    engine::Transform* where = _retrieveTransform.get();
    if (where == nullptr) return;
    for (IStateKeyed* keyed : where->sceneObject()->GetComponents<IStateKeyed>()) {
        // The loop runs on after a match: with keys A, B, A and _retrievalKey A, the third
        // component is kept. The cast crosses from the key interface to the component that
        // implements it.
        if (keyed->StateKey() == _retrievalKey) MonoState = dynamic_cast<engine::Component*>(keyed);
    }
}

// Calling State() here can already search by key or make the empty state. A null state is
// harmless, since the helper's cast then yields null.
void StateField::InitializeIfNeedsInitialize(IScriptableObjectPool* soPool) {
    TryInitializeIfInitializedSubState(State(), soPool);
}

void StateField::Describe(engine::TypeBuilder<StateField>& t) {
    using engine::FieldAccess;
    t.ValueType()
        .Field<&StateField::_isEmptyState>("_isEmptyState", FieldAccess::Private)
        .Field<&StateField::_isImmediate>("_isImmediate", FieldAccess::Private)
        .Field<&StateField::_emptyName>("_emptyName", FieldAccess::Private)
        .Field<&StateField::_useTransform>("_useTransform", FieldAccess::Private)
        .Field<&StateField::_stateTransform>("_stateTransform", FieldAccess::Private)
        .Field<&StateField::_useMono>("_useMono", FieldAccess::Private)
        .Field<&StateField::_retrieveByStateKey>("_retrieveByStateKey", FieldAccess::Private)
        .Field<&StateField::_getAtRuntime>("_getAtRuntime", FieldAccess::Private)
        .Field<&StateField::_retrievalKey>("_retrievalKey", FieldAccess::Private)
        .Field<&StateField::_retrieveTransform>("_retrieveTransform", FieldAccess::Private)
        .Field<&StateField::_useInterfaceSerialized>("_useInterfaceSerialized", FieldAccess::Private)
        .Field<&StateField::MonoState>("MonoState")
        .Field<&StateField::SOState>("SOState");
}

// The name goes straight to the maker in both modes, so no SetEmptyName call follows.
IEmptyState* OptionalMonoStateField::EmptyState() {
    if (_emptyState == nullptr) _emptyState = MakeEmptyState(_isImmediate, "EMPTY");
    return _emptyState.get();
}

IActorState* OptionalMonoStateField::State() {
    if (_isEmptyState) return EmptyState();
    return dynamic_cast<IActorState*>(MonoState.get());
}

void OptionalMonoStateField::Describe(engine::TypeBuilder<OptionalMonoStateField>& t) {
    using engine::FieldAccess;
    t.ValueType()
        .Field<&OptionalMonoStateField::_isEmptyState>("_isEmptyState", FieldAccess::Private)
        .Field<&OptionalMonoStateField::_isImmediate>("_isImmediate", FieldAccess::Private)
        .Field<&OptionalMonoStateField::MonoState>("MonoState");
}

} // namespace kestrun
