/*
 * Carries out small effects at a window's start and end, through five states built on one pattern.
 * ResolveRecord resolves a record's variables against the blackboard, then RecordStart and
 * RecordEnd act on what the record refers to. The targets are variables, event assets and other
 * states that live outside the records, so an effect lasts until something undoes it. The flag,
 * set-bool and state-activation states have an exit step for that; the add-to-int and event-signal
 * states define none.
 */
#include "framework/animation/windows/variable_window_states.h"

namespace kestrun {

// --- add to int

void AnimationWindowEventAddToIntState::ResolveRecord(size_t record) {
    if (Setup* setup = Record(record)) {
        setup->Modified.Get(VariableBlackboard());
        setup->PlayData.Get(VariableBlackboard());
    }
}

// Adds to the value the variable holds at that moment, so changes made elsewhere are kept and each
// further start adds again.
void AnimationWindowEventAddToIntState::RecordStart(size_t record) {
    if (Setup* setup = Record(record)) setup->Modified.SetValue(setup->Modified.Value() + setup->StartAddedAmount);
}

// A negative EndAddedAmount can take the start's amount back: from 5, with +3 and -3, the variable
// goes to 8 and returns to 5. Leaving between the two runs no balancing step defined here.
void AnimationWindowEventAddToIntState::RecordEnd(size_t record) {
    if (Setup* setup = Record(record)) setup->Modified.SetValue(setup->Modified.Value() + setup->EndAddedAmount);
}

void AddToIntWindowSetup::Describe(engine::TypeBuilder<AddToIntWindowSetup>& t) {
    using Setup = AddToIntWindowSetup;
    t.Field<&Setup::Modified>("Modified")
        .Field<&Setup::StartAddedAmount>("StartAddedAmount")
        .Field<&Setup::EndAddedAmount>("EndAddedAmount")
        .Field<&Setup::PlayData>("PlayData")
        .Field<&Setup::GenericKey>("GenericKey");
    t.info().name = t.info().fullName = "AnimationWindowEventAddToIntState.Setup";
}

void AnimationWindowEventAddToIntState::Describe(engine::TypeBuilder<AnimationWindowEventAddToIntState>& t) {
    t.Base<AnimationWindowRecords<AddToIntWindowSetup, WindowRecordKind::Shared>>();
}

// --- flag

void AnimationWindowEventFlagState::ResolveRecord(size_t record) {
    Records()[record].BoolField.Get(VariableBlackboard());
    Records()[record].PlayData.Get(VariableBlackboard());
}

void AnimationWindowEventFlagState::RecordStart(size_t record) {
    if (Setup* setup = Record(record)) setup->BoolField.SetValue(true);
}

// A plain write with no counting: when two records share a variable, the first to end lowers it
// even if the other's window is still in progress.
void AnimationWindowEventFlagState::RecordEnd(size_t record) {
    if (Setup* setup = Record(record)) setup->BoolField.SetValue(false);
}

void AnimationWindowEventFlagState::ExitBeforeRemoval(size_t record) {
    // Writes false whatever the variable held at enter, and also for a record whose window never
    // started.
    if (falseOnExit_) Records()[record].BoolField.SetValue(false);
}

void FlagWindowSetup::Describe(engine::TypeBuilder<FlagWindowSetup>& t) {
    using Setup = FlagWindowSetup;
    t.Field<&Setup::BoolField>("BoolField").Field<&Setup::PlayData>("PlayData").Field<&Setup::GenericKey>("GenericKey");
    t.info().name = t.info().fullName = "AnimationWindowEventFlagState.Setup";
}

void AnimationWindowEventFlagState::Describe(engine::TypeBuilder<AnimationWindowEventFlagState>& t) {
    // The option is registered under "_falseOnExit", which differs from the member's own name.
    t.Base<AnimationWindowRecords<FlagWindowSetup, WindowRecordKind::Value>>().Field<&AnimationWindowEventFlagState::falseOnExit_>(
        "_falseOnExit", engine::FieldAccess::Private);
}

// --- set bool

void AnimationWindowEventSetBoolState::ResolveRecord(size_t record) {
    Records()[record].BoolField.Get(VariableBlackboard());
    Records()[record].PlayData.Get(VariableBlackboard());
}

// After the record's registration: a start run at enter is what it keeps.
void AnimationWindowEventSetBoolState::LateCapture(size_t record) {
    // If the bool is false and the state is entered inside a window with StartValue true, the
    // start writes true first. DefaultValue then becomes true, and that is what exit can write
    // back.
    Records()[record].DefaultValue = Records()[record].BoolField.Value();
}

void AnimationWindowEventSetBoolState::RecordStart(size_t record) {
    if (Setup* setup = Record(record)) setup->BoolField.SetValue(setup->StartValue);
}

void AnimationWindowEventSetBoolState::RecordEnd(size_t record) {
    if (Setup* setup = Record(record)) setup->BoolField.SetValue(setup->EndValue);
}

void AnimationWindowEventSetBoolState::ExitBeforeRemoval(size_t record) {
    Setup& setup = Records()[record];
    // With the option off, the bool keeps whatever was last written to it.
    if (setup.ReturnDefaultOnExit) setup.BoolField.SetValue(setup.DefaultValue);
}

void SetBoolWindowSetup::Describe(engine::TypeBuilder<SetBoolWindowSetup>& t) {
    using Setup = SetBoolWindowSetup;
    // DefaultValue is registered like the configured fields, but LateCapture overwrites it.
    t.Field<&Setup::BoolField>("BoolField")
        .Field<&Setup::StartValue>("StartValue")
        .Field<&Setup::EndValue>("EndValue")
        .Field<&Setup::ReturnDefaultOnExit>("ReturnDefaultOnExit")
        .Field<&Setup::DefaultValue>("DefaultValue")
        .Field<&Setup::PlayData>("PlayData")
        .Field<&Setup::GenericKey>("GenericKey");
    t.info().name = t.info().fullName = "AnimationWindowEventSetBoolState.Setup";
}

void AnimationWindowEventSetBoolState::Describe(engine::TypeBuilder<AnimationWindowEventSetBoolState>& t) {
    t.Base<AnimationWindowRecords<SetBoolWindowSetup, WindowRecordKind::Value>>();
}

// --- event signal

void AnimationWindowEventEventSignalState::ResolveRecord(size_t record) {
    // Only the play data is resolved through the blackboard; the two events are direct references.
    Records()[record].PlayData.Get(VariableBlackboard());
}

void AnimationWindowEventEventSignalState::RecordStart(size_t record) {
    const Setup* setup = Record(record);
    // A missing record and an unset event both end up as null here, so a record may use just one
    // of its two events.
    if (EventSignalContainer<>* signal = setup != nullptr ? setup->StartEvent.get() : nullptr) signal->Raise();
}

void AnimationWindowEventEventSignalState::RecordEnd(size_t record) {
    const Setup* setup = Record(record);
    if (EventSignalContainer<>* signal = setup != nullptr ? setup->EndEvent.get() : nullptr) signal->Raise();
}

void EventSignalWindowSetup::Describe(engine::TypeBuilder<EventSignalWindowSetup>& t) {
    using Setup = EventSignalWindowSetup;
    t.Field<&Setup::GenericKey>("GenericKey")
        .Field<&Setup::StartEvent>("StartEvent")
        .Field<&Setup::EndEvent>("EndEvent")
        .Field<&Setup::PlayData>("PlayData");
    t.info().name = t.info().fullName = "AnimationWindowEventEventSignalState.Setup";
}

void AnimationWindowEventEventSignalState::Describe(engine::TypeBuilder<AnimationWindowEventEventSignalState>& t) {
    t.Base<AnimationWindowRecords<EventSignalWindowSetup, WindowRecordKind::Value>>();
}

// --- state activation

kestrun::MonoStateComponent* AnimationWindowEventStateActivationState::SubState(size_t record) {
    const Setup* setup = Record(record);
    return setup != nullptr ? setup->MonoStateComponent.get() : nullptr;
}

void AnimationWindowEventStateActivationState::ResolveRecord(size_t record) {
    Records()[record].PlayData.Get(VariableBlackboard());
}

void AnimationWindowEventStateActivationState::RecordStart(size_t record) {
    kestrun::MonoStateComponent* subState = SubState(record);
    // The running check keeps a sub-state from being entered twice, for instance when two records
    // name the same one and their windows overlap.
    if (subState != nullptr && !subState->IsRunning()) subState->CheckoutEnter(Main());
}

void AnimationWindowEventStateActivationState::RecordEnd(size_t record) {
    kestrun::MonoStateComponent* subState = SubState(record);
    // The sub-state may have stopped already, or never been entered, so only a running one is
    // exited.
    if (subState != nullptr && subState->IsRunning()) subState->CheckoutExit();
}

// Only while the play data the variable holds now has windows of the key.
void AnimationWindowEventStateActivationState::ExitBeforeRemoval(size_t record) {
    const Setup& setup = Records()[record];
    const std::shared_ptr<KinoraPlayData> playData = setup.PlayData.Value();
    // When the variable has been switched to play data without this key, or holds none, this step
    // leaves the sub-state as it is, even if it is running.
    if (!playData || playData->EventWindows().Find(setup.GenericKey.get()) == nullptr) return;
    kestrun::MonoStateComponent* subState = SubState(record);
    if (subState != nullptr && subState->IsRunning()) subState->CheckoutExit();
}

// Initialises just what Groups() holds at the first call. The flag is set even if no sub-state
// qualified, so records grouped later are not picked up by another call.
void AnimationWindowEventStateActivationState::Initialize(IScriptableObjectPool* pool) {
    if (isInitialized_) return;
    for (const auto& group : Groups())
        for (size_t record : group.second) {
            // The cast gives null both for a null sub-state and for one that does not implement
            // the interface, so one test covers both.
            auto* subState = dynamic_cast<IInitializedSubState*>(SubState(record));
            // Asking the sub-state itself means one shared by several records, or initialised
            // elsewhere, is not initialised again.
            if (subState != nullptr && !subState->IsInitialized()) subState->Initialize(pool);
        }
    isInitialized_ = true;
}

void StateActivationWindowSetup::Describe(engine::TypeBuilder<StateActivationWindowSetup>& t) {
    using Setup = StateActivationWindowSetup;
    t.Field<&Setup::GenericKey>("GenericKey")
        .Field<&Setup::MonoStateComponent>("MonoStateComponent")
        .Field<&Setup::PlayData>("PlayData");
    t.info().name = t.info().fullName = "AnimationWindowEventStateActivationState.Setup";
}

void AnimationWindowEventStateActivationState::Describe(
    engine::TypeBuilder<AnimationWindowEventStateActivationState>& t) {
    // The flag is registered as a runtime field, unlike the record's configured fields above.
    t.Base<AnimationWindowRecords<StateActivationWindowSetup, WindowRecordKind::Value>>().RuntimeField<
        &AnimationWindowEventStateActivationState::isInitialized_>("_isInitialized");
}

} // namespace kestrun
