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

class AnimationWindowEventAddToIntState : public AnimationWindowState {
public:
    struct Setup {
        VarField<intCVK> Modified;
        int StartAddedAmount = 0;
        int EndAddedAmount = 0;
        VarField<KinoraPlayDataCVK> PlayData;
        engine::Ref<kestrun::GenericKey> GenericKey;

        static void Describe(engine::TypeBuilder<Setup>& t);
    };

    // Shared records: the handlers read these very setups.
    std::vector<Setup>& Setups() { return setups_; }

    static void Describe(engine::TypeBuilder<AnimationWindowEventAddToIntState>& t);

protected:
    size_t RecordCount() const override { return setups_.size(); }
    const GenericKey* RecordKey(size_t record) const override { return setups_[record].GenericKey.get(); }
    std::shared_ptr<KinoraPlayData> RecordPlayData(size_t record) const override;
    void ResolveRecord(size_t record) override;
    void RecordStart(size_t record) override;
    void RecordEnd(size_t record) override;

private:
    std::vector<Setup> setups_;
};

class AnimationWindowEventFlagState : public AnimationWindowState {
public:
    struct Setup {
        RelationVariableField<boolCVK> BoolField;
        RelationVariableField<KinoraPlayDataCVK> PlayData;
        engine::Ref<kestrun::GenericKey> GenericKey;

        static void Describe(engine::TypeBuilder<Setup>& t);
    };

    std::vector<Setup>& Setups() { return setups_; }
    void SetFalseOnExit(bool value) { falseOnExit_ = value; }

    static void Describe(engine::TypeBuilder<AnimationWindowEventFlagState>& t);

protected:
    size_t RecordCount() const override { return booleans_.size(); }
    const GenericKey* RecordKey(size_t record) const override { return booleans_[record].GenericKey.get(); }
    std::shared_ptr<KinoraPlayData> RecordPlayData(size_t record) const override {
        return booleans_[record].PlayData.Value();
    }
    void TakeRecords() override { booleans_ = setups_; }
    void ResolveRecord(size_t record) override;
    void RecordStart(size_t record) override;
    void RecordEnd(size_t record) override;
    void ExitBeforeRemoval(size_t record) override;

private:
    std::vector<Setup> setups_;
    std::vector<Setup> booleans_;
    bool falseOnExit_ = false;
};

class AnimationWindowEventSetBoolState : public AnimationWindowState {
public:
    struct Setup {
        VarField<boolCVK> BoolField;
        bool StartValue = false;
        bool EndValue = false;
        bool ReturnDefaultOnExit = false;
        bool DefaultValue = false;
        VarField<KinoraPlayDataCVK> PlayData;
        engine::Ref<kestrun::GenericKey> GenericKey;

        static void Describe(engine::TypeBuilder<Setup>& t);
    };

    std::vector<Setup>& Setups() { return setups_; }
    // The group's copy, which enter resolves and captures into.
    const Setup& Record(size_t record) const { return booleans_.at(record); }

    static void Describe(engine::TypeBuilder<AnimationWindowEventSetBoolState>& t);

protected:
    size_t RecordCount() const override { return booleans_.size(); }
    const GenericKey* RecordKey(size_t record) const override { return booleans_[record].GenericKey.get(); }
    std::shared_ptr<KinoraPlayData> RecordPlayData(size_t record) const override {
        return booleans_[record].PlayData.Value();
    }
    void TakeRecords() override { booleans_ = setups_; }
    void ResolveRecord(size_t record) override;
    void LateCapture(size_t record) override;
    void RecordStart(size_t record) override;
    void RecordEnd(size_t record) override;
    void ExitBeforeRemoval(size_t record) override;

private:
    std::vector<Setup> setups_;
    std::vector<Setup> booleans_;
};

class AnimationWindowEventEventSignalState : public AnimationWindowState {
public:
    struct Setup {
        engine::Ref<kestrun::GenericKey> GenericKey;
        engine::Ref<EventSignalContainer<>> StartEvent;
        engine::Ref<EventSignalContainer<>> EndEvent;
        RelationVariableField<KinoraPlayDataCVK> PlayData;

        static void Describe(engine::TypeBuilder<Setup>& t);
    };

    std::vector<Setup>& Setups() { return setups_; }

    static void Describe(engine::TypeBuilder<AnimationWindowEventEventSignalState>& t);

protected:
    size_t RecordCount() const override { return dictionary_.size(); }
    const GenericKey* RecordKey(size_t record) const override { return dictionary_[record].GenericKey.get(); }
    std::shared_ptr<KinoraPlayData> RecordPlayData(size_t record) const override {
        return dictionary_[record].PlayData.Value();
    }
    void TakeRecords() override { dictionary_ = setups_; }
    void ResolveRecord(size_t record) override;
    bool StartsWindowsAtEnter() const override { return false; }
    void RecordStart(size_t record) override;
    void RecordEnd(size_t record) override;

private:
    std::vector<Setup> setups_;
    std::vector<Setup> dictionary_;
};

class AnimationWindowEventStateActivationState : public AnimationWindowState, public IInitializedSubState {
public:
    struct Setup {
        engine::Ref<kestrun::GenericKey> GenericKey;
        engine::Ref<kestrun::MonoStateComponent> MonoStateComponent;
        RelationVariableField<KinoraPlayDataCVK> PlayData;

        static void Describe(engine::TypeBuilder<Setup>& t);
    };

    std::vector<Setup>& Setups() { return setups_; }

    // Once: the sub-states of the groups that are sub-states of their own.
    bool IsInitialized() const override { return isInitialized_; }
    void Initialize(IScriptableObjectPool* pool) override;

    static void Describe(engine::TypeBuilder<AnimationWindowEventStateActivationState>& t);

protected:
    size_t RecordCount() const override { return dictionary_.size(); }
    const GenericKey* RecordKey(size_t record) const override { return dictionary_[record].GenericKey.get(); }
    std::shared_ptr<KinoraPlayData> RecordPlayData(size_t record) const override {
        return dictionary_[record].PlayData.Value();
    }
    void TakeRecords() override { dictionary_ = setups_; }
    void ResolveRecord(size_t record) override;
    void RecordStart(size_t record) override;
    void RecordEnd(size_t record) override;
    void ExitBeforeRemoval(size_t record) override;

private:
    std::vector<Setup> setups_;
    std::vector<Setup> dictionary_;
    bool isInitialized_ = false;
};

} // namespace kestrun
