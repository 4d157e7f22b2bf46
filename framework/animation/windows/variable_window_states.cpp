#include "framework/animation/windows/variable_window_states.h"

namespace kestrun {

// --- add to int

std::shared_ptr<KinoraPlayData> AnimationWindowEventAddToIntState::RecordPlayData(size_t record) const {
    return setups_[record].PlayData.Value();
}

void AnimationWindowEventAddToIntState::ResolveRecord(size_t record) {
    if (record >= setups_.size()) return;
    setups_[record].Modified.Get(VariableBlackboard());
    setups_[record].PlayData.Get(VariableBlackboard());
}

void AnimationWindowEventAddToIntState::RecordStart(size_t record) {
    if (record >= setups_.size()) return;
    Setup& setup = setups_[record];
    setup.Modified.SetValue(setup.Modified.Value() + setup.StartAddedAmount);
}

void AnimationWindowEventAddToIntState::RecordEnd(size_t record) {
    if (record >= setups_.size()) return;
    Setup& setup = setups_[record];
    setup.Modified.SetValue(setup.Modified.Value() + setup.EndAddedAmount);
}

void AnimationWindowEventAddToIntState::Setup::Describe(engine::TypeBuilder<Setup>& t) {
    t.Field<&Setup::Modified>("Modified")
        .Field<&Setup::StartAddedAmount>("StartAddedAmount")
        .Field<&Setup::EndAddedAmount>("EndAddedAmount")
        .Field<&Setup::PlayData>("PlayData")
        .Field<&Setup::GenericKey>("GenericKey");
    t.info().name = t.info().fullName = "AnimationWindowEventAddToIntState.Setup";
}

void AnimationWindowEventAddToIntState::Describe(engine::TypeBuilder<AnimationWindowEventAddToIntState>& t) {
    t.Base<AnimationWindowState>().Field<&AnimationWindowEventAddToIntState::setups_>("_setups",
                                                                                    engine::FieldAccess::Private);
}

// --- flag

void AnimationWindowEventFlagState::ResolveRecord(size_t record) {
    booleans_[record].BoolField.Get(VariableBlackboard());
    booleans_[record].PlayData.Get(VariableBlackboard());
}

void AnimationWindowEventFlagState::RecordStart(size_t record) {
    if (record < booleans_.size()) booleans_[record].BoolField.SetValue(true);
}

void AnimationWindowEventFlagState::RecordEnd(size_t record) {
    if (record < booleans_.size()) booleans_[record].BoolField.SetValue(false);
}

void AnimationWindowEventFlagState::ExitBeforeRemoval(size_t record) {
    if (falseOnExit_) booleans_[record].BoolField.SetValue(false);
}

void AnimationWindowEventFlagState::Setup::Describe(engine::TypeBuilder<Setup>& t) {
    t.Field<&Setup::BoolField>("BoolField").Field<&Setup::PlayData>("PlayData").Field<&Setup::GenericKey>("GenericKey");
    t.info().name = t.info().fullName = "AnimationWindowEventFlagState.Setup";
}

void AnimationWindowEventFlagState::Describe(engine::TypeBuilder<AnimationWindowEventFlagState>& t) {
    using engine::FieldAccess;
    using S = AnimationWindowEventFlagState;
    t.Base<AnimationWindowState>()
        .Field<&S::setups_>("_setups", FieldAccess::Private)
        .RuntimeField<&S::booleans_>("_booleans")
        .Field<&S::falseOnExit_>("_falseOnExit", FieldAccess::Private);
}

// --- set bool

void AnimationWindowEventSetBoolState::ResolveRecord(size_t record) {
    booleans_[record].BoolField.Get(VariableBlackboard());
    booleans_[record].PlayData.Get(VariableBlackboard());
}

// After the record's registration: a start run at enter is what it keeps.
void AnimationWindowEventSetBoolState::LateCapture(size_t record) {
    booleans_[record].DefaultValue = booleans_[record].BoolField.Value();
}

void AnimationWindowEventSetBoolState::RecordStart(size_t record) {
    if (record < booleans_.size()) booleans_[record].BoolField.SetValue(booleans_[record].StartValue);
}

void AnimationWindowEventSetBoolState::RecordEnd(size_t record) {
    if (record < booleans_.size()) booleans_[record].BoolField.SetValue(booleans_[record].EndValue);
}

void AnimationWindowEventSetBoolState::ExitBeforeRemoval(size_t record) {
    Setup& setup = booleans_[record];
    if (setup.ReturnDefaultOnExit) setup.BoolField.SetValue(setup.DefaultValue);
}

void AnimationWindowEventSetBoolState::Setup::Describe(engine::TypeBuilder<Setup>& t) {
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
    using S = AnimationWindowEventSetBoolState;
    t.Base<AnimationWindowState>()
        .Field<&S::setups_>("_setups", engine::FieldAccess::Private)
        .RuntimeField<&S::booleans_>("_booleans");
}

// --- event signal

void AnimationWindowEventEventSignalState::ResolveRecord(size_t record) {
    dictionary_[record].PlayData.Get(VariableBlackboard());
}

void AnimationWindowEventEventSignalState::RecordStart(size_t record) {
    if (record >= dictionary_.size()) return;
    if (EventSignalContainer<>* signal = dictionary_[record].StartEvent.get()) signal->Raise();
}

void AnimationWindowEventEventSignalState::RecordEnd(size_t record) {
    if (record >= dictionary_.size()) return;
    if (EventSignalContainer<>* signal = dictionary_[record].EndEvent.get()) signal->Raise();
}

void AnimationWindowEventEventSignalState::Setup::Describe(engine::TypeBuilder<Setup>& t) {
    t.Field<&Setup::GenericKey>("GenericKey")
        .Field<&Setup::StartEvent>("StartEvent")
        .Field<&Setup::EndEvent>("EndEvent")
        .Field<&Setup::PlayData>("PlayData");
    t.info().name = t.info().fullName = "AnimationWindowEventEventSignalState.Setup";
}

void AnimationWindowEventEventSignalState::Describe(engine::TypeBuilder<AnimationWindowEventEventSignalState>& t) {
    using S = AnimationWindowEventEventSignalState;
    t.Base<AnimationWindowState>()
        .Field<&S::setups_>("_setups", engine::FieldAccess::Private)
        .RuntimeField<&S::dictionary_>("_dictionary");
}

// --- state activation

void AnimationWindowEventStateActivationState::ResolveRecord(size_t record) {
    dictionary_[record].PlayData.Get(VariableBlackboard());
}

void AnimationWindowEventStateActivationState::RecordStart(size_t record) {
    if (record >= dictionary_.size()) return;
    kestrun::MonoStateComponent* subState = dictionary_[record].MonoStateComponent.get();
    if (subState != nullptr && !subState->IsRunning()) subState->CheckoutEnter(Main());
}

void AnimationWindowEventStateActivationState::RecordEnd(size_t record) {
    if (record >= dictionary_.size()) return;
    kestrun::MonoStateComponent* subState = dictionary_[record].MonoStateComponent.get();
    if (subState != nullptr && subState->IsRunning()) subState->CheckoutExit();
}

// Only while the play data the variable holds now has windows of the key.
void AnimationWindowEventStateActivationState::ExitBeforeRemoval(size_t record) {
    const Setup& setup = dictionary_[record];
    const std::shared_ptr<KinoraPlayData> playData = setup.PlayData.Value();
    if (!playData || playData->EventWindows().Find(setup.GenericKey.get()) == nullptr) return;
    kestrun::MonoStateComponent* subState = setup.MonoStateComponent.get();
    if (subState != nullptr && subState->IsRunning()) subState->CheckoutExit();
}

void AnimationWindowEventStateActivationState::Initialize(IScriptableObjectPool* pool) {
    if (isInitialized_) return;
    for (const auto& group : Groups())
        for (size_t record : group.second) {
            auto* subState = dynamic_cast<IInitializedSubState*>(dictionary_[record].MonoStateComponent.get());
            if (subState != nullptr && !subState->IsInitialized()) subState->Initialize(pool);
        }
    isInitialized_ = true;
}

void AnimationWindowEventStateActivationState::Setup::Describe(engine::TypeBuilder<Setup>& t) {
    t.Field<&Setup::GenericKey>("GenericKey")
        .Field<&Setup::MonoStateComponent>("MonoStateComponent")
        .Field<&Setup::PlayData>("PlayData");
    t.info().name = t.info().fullName = "AnimationWindowEventStateActivationState.Setup";
}

void AnimationWindowEventStateActivationState::Describe(
    engine::TypeBuilder<AnimationWindowEventStateActivationState>& t) {
    using S = AnimationWindowEventStateActivationState;
    t.Base<AnimationWindowState>()
        .Field<&S::setups_>("_setups", engine::FieldAccess::Private)
        .RuntimeField<&S::dictionary_>("_dictionary")
        .RuntimeField<&S::isInitialized_>("_isInitialized");
}

} // namespace kestrun
