#pragma once
// Window states that reach the rest of the game through variables, event
// assets and other states:
//
//   AnimationWindowEventAddToIntState      start: += StartAddedAmount   end: += EndAddedAmount
//   AnimationWindowEventFlagState          start: true                  end: false
//   AnimationWindowEventSetBoolState       start: StartValue            end: EndValue
//   AnimationWindowEventEventSignalState   start: raise StartEvent      end: raise EndEvent
//   AnimationWindowEventStateActivationState  start: enter the sub-state  end: exit it
//
// The flag state can lower every flag at exit; the set-bool state captures
// the bool after registering (so a start run at enter is what it captures)
// and can write that back at exit; the event-signal state never starts a
// window at enter.

#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/animation/animation_keys.h"
#include "framework/animation/windows/animation_window_state.h"
#include "framework/fields/relations/relation_variable_field.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

struct AddToIntWindowSetup {
    VarField<intCVK> Modified;
    int StartAddedAmount = 0;
    int EndAddedAmount = 0;
    VarField<KinoraPlayDataCVK> PlayData;
    engine::Ref<kestrun::GenericKey> GenericKey;

    static void Describe(engine::TypeBuilder<AddToIntWindowSetup>& t);
};

class AnimationWindowEventAddToIntState
    : public AnimationWindowRecords<AddToIntWindowSetup, WindowRecordKind::Shared> {
public:
    static void Describe(engine::TypeBuilder<AnimationWindowEventAddToIntState>& t);

protected:
    void ResolveRecord(size_t record) override;
    void RecordStart(size_t record) override;
    void RecordEnd(size_t record) override;
};

struct FlagWindowSetup {
    RelationVariableField<boolCVK> BoolField;
    RelationVariableField<KinoraPlayDataCVK> PlayData;
    engine::Ref<kestrun::GenericKey> GenericKey;

    static void Describe(engine::TypeBuilder<FlagWindowSetup>& t);
};

class AnimationWindowEventFlagState : public AnimationWindowRecords<FlagWindowSetup, WindowRecordKind::Value> {
public:
    void SetFalseOnExit(bool value) { falseOnExit_ = value; }

    static void Describe(engine::TypeBuilder<AnimationWindowEventFlagState>& t);

protected:
    void ResolveRecord(size_t record) override;
    void RecordStart(size_t record) override;
    void RecordEnd(size_t record) override;
    void ExitBeforeRemoval(size_t record) override;

private:
    bool falseOnExit_ = false;
};

struct SetBoolWindowSetup {
    VarField<boolCVK> BoolField;
    bool StartValue = false;
    bool EndValue = false;
    bool ReturnDefaultOnExit = false;
    bool DefaultValue = false;
    VarField<KinoraPlayDataCVK> PlayData;
    engine::Ref<kestrun::GenericKey> GenericKey;

    static void Describe(engine::TypeBuilder<SetBoolWindowSetup>& t);
};

class AnimationWindowEventSetBoolState : public AnimationWindowRecords<SetBoolWindowSetup, WindowRecordKind::Value> {
public:
    static void Describe(engine::TypeBuilder<AnimationWindowEventSetBoolState>& t);

protected:
    void ResolveRecord(size_t record) override;
    void LateCapture(size_t record) override;
    void RecordStart(size_t record) override;
    void RecordEnd(size_t record) override;
    void ExitBeforeRemoval(size_t record) override;
};

struct EventSignalWindowSetup {
    engine::Ref<kestrun::GenericKey> GenericKey;
    engine::Ref<EventSignalContainer<>> StartEvent;
    engine::Ref<EventSignalContainer<>> EndEvent;
    RelationVariableField<KinoraPlayDataCVK> PlayData;

    static void Describe(engine::TypeBuilder<EventSignalWindowSetup>& t);
};

class AnimationWindowEventEventSignalState
    : public AnimationWindowRecords<EventSignalWindowSetup, WindowRecordKind::Value> {
public:
    static void Describe(engine::TypeBuilder<AnimationWindowEventEventSignalState>& t);

protected:
    void ResolveRecord(size_t record) override;
    bool StartsWindowsAtEnter() const override { return false; }
    void RecordStart(size_t record) override;
    void RecordEnd(size_t record) override;
};

struct StateActivationWindowSetup {
    engine::Ref<kestrun::GenericKey> GenericKey;
    engine::Ref<kestrun::MonoStateComponent> MonoStateComponent;
    RelationVariableField<KinoraPlayDataCVK> PlayData;

    static void Describe(engine::TypeBuilder<StateActivationWindowSetup>& t);
};

class AnimationWindowEventStateActivationState
    : public AnimationWindowRecords<StateActivationWindowSetup, WindowRecordKind::Value>,
      public IInitializedSubState {
public:
    // Once: the sub-states of the groups that are sub-states of their own.
    bool IsInitialized() const override { return isInitialized_; }
    void Initialize(IScriptableObjectPool* pool) override;

    static void Describe(engine::TypeBuilder<AnimationWindowEventStateActivationState>& t);

protected:
    void ResolveRecord(size_t record) override;
    void RecordStart(size_t record) override;
    void RecordEnd(size_t record) override;
    void ExitBeforeRemoval(size_t record) override;

private:
    kestrun::MonoStateComponent* SubState(size_t record);

    bool isInitialized_ = false;
};

} // namespace kestrun
