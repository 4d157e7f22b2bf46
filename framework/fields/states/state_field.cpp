/*
 * Resolves a state field to the state it stands for and prepares that state for its first run.
 * State() is the central path: initialisation goes through it, and it calls the key search or the
 * empty-state maker when the switches ask for them. Reading is therefore not passive, as it may
 * change MonoState or create and store an empty state. Null is a normal result that callers have
 * to check.
 */
#include "framework/fields/states/state_field.h"

#include "engine/core/scene/scene_object.h"

namespace kestrun {

namespace {

// Returning a reference lets the setter assign the one slot that MakeEmptyState reads.
EmptyStateMaker& Maker() {
    static EmptyStateMaker maker = nullptr;
    return maker;
}

} // namespace

void SetEmptyStateMaker(EmptyStateMaker maker) { Maker() = maker; }

// Without a registered maker the result is null, not an error.
std::shared_ptr<IEmptyState> MakeEmptyState(bool finishSelfOnEnter, const std::string& name) {
    return Maker() == nullptr ? nullptr : Maker()(finishSelfOnEnter, name);
}

// An immediate state gets its name from the maker call; any other is made with an empty name and
// named afterwards. The result is held by shared_ptr, so a field copied after this point shares
// the same state object with the original.
IEmptyState* StateField::EmptyState() {
    if (emptyState_ == nullptr) {
        if (isImmediate_) {
            emptyState_ = MakeEmptyState(true, emptyName_);
        } else {
            emptyState_ = MakeEmptyState(false, std::string());
            if (emptyState_ != nullptr) emptyState_->SetEmptyName(emptyName_);
        }
    }
    return emptyState_.get();
}

// The immediate switch and the empty name matter here too, because they shape the fallback state.
IActorState* StateField::TransformState() {
    engine::Transform* holder = stateTransform_.get();
    IActorState* state = holder == nullptr ? nullptr : holder->sceneObject()->GetComponent<IActorState>();
    return state != nullptr ? state : EmptyState();
}

IActorState* StateField::State() {
    if (useTransform_) return TransformState();
    if (isEmptyState_) return EmptyState();
    if (useMono_) {
        // Both switches are needed. With only retrieveByStateKey_ set, MonoState stays as it is
        // until someone calls Retrieve().
        if (retrieveByStateKey_ && getAtRuntime_) Retrieve();
        return dynamic_cast<IActorState*>(MonoState.get());
    }
    // Returned as it is, without a cast, because this pointer already has the interface type.
    if (useInterfaceSerialized_) return InterfaceState.get();
    return dynamic_cast<IActorState*>(SOState.get());
}

void StateField::Retrieve() {
    engine::Transform* where = retrieveTransform_.get();
    // Without a transform there is nowhere to search, and MonoState keeps its earlier value.
    if (where == nullptr) return;
    for (IStateKeyed* keyed : where->sceneObject()->GetComponents<IStateKeyed>()) {
        if (keyed->StateKey() == retrievalKey_) MonoState = dynamic_cast<engine::Component*>(keyed);
    }
}

// A state that is already initialised, or that is no IInitializedSubState, is left untouched, so
// repeated calls do not initialise it twice.
void StateField::InitializeIfNeedsInitialize(IScriptableObjectPool* soPool) {
    TryInitializeIfInitializedSubState(State(), soPool);
}

// The described names differ from the members: isEmptyState_ appears as _isEmptyState.
// InterfaceState and emptyState_ are not described; one is set in code, the other made on demand.
void StateField::Describe(engine::TypeBuilder<StateField>& t) {
    using engine::FieldAccess;
    t.ValueType()
        .Field<&StateField::isEmptyState_>("_isEmptyState", FieldAccess::Private)
        .Field<&StateField::isImmediate_>("_isImmediate", FieldAccess::Private)
        .Field<&StateField::emptyName_>("_emptyName", FieldAccess::Private)
        .Field<&StateField::useTransform_>("_useTransform", FieldAccess::Private)
        .Field<&StateField::stateTransform_>("_stateTransform", FieldAccess::Private)
        .Field<&StateField::useMono_>("_useMono", FieldAccess::Private)
        .Field<&StateField::retrieveByStateKey_>("_retrieveByStateKey", FieldAccess::Private)
        .Field<&StateField::getAtRuntime_>("_getAtRuntime", FieldAccess::Private)
        .Field<&StateField::retrievalKey_>("_retrievalKey", FieldAccess::Private)
        .Field<&StateField::retrieveTransform_>("_retrieveTransform", FieldAccess::Private)
        .Field<&StateField::useInterfaceSerialized_>("_useInterfaceSerialized", FieldAccess::Private)
        .Field<&StateField::MonoState>("MonoState")
        .Field<&StateField::SOState>("SOState");
}

IEmptyState* OptionalMonoStateField::EmptyState() {
    if (emptyState_ == nullptr) emptyState_ = MakeEmptyState(isImmediate_, "EMPTY");
    return emptyState_.get();
}

// The empty switch wins even when MonoState is set. Otherwise an unset or unsuitable component
// gives null, with no fallback to the empty state.
IActorState* OptionalMonoStateField::State() {
    if (isEmptyState_) return EmptyState();
    return dynamic_cast<IActorState*>(MonoState.get());
}

void OptionalMonoStateField::Describe(engine::TypeBuilder<OptionalMonoStateField>& t) {
    using engine::FieldAccess;
    t.ValueType()
        .Field<&OptionalMonoStateField::isEmptyState_>("_isEmptyState", FieldAccess::Private)
        .Field<&OptionalMonoStateField::isImmediate_>("_isImmediate", FieldAccess::Private)
        .Field<&OptionalMonoStateField::MonoState>("MonoState");
}

} // namespace kestrun
