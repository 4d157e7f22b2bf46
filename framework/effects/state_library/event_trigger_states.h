#pragma once
// States that route event raises to authored callback lists while entered
// (on an object's local event table, or on the event asset itself), and
// one that raises an event asset at an actor's enter.
//
//   GlobalEventTriggerState  _triggers [{Key: "events/Alarm", Event: [Light.TurnOn]}]

#include <vector>

#include "engine/core/types/inspector_event.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/foundation/events/local_event_keeper.h"

namespace kestrun {

struct LocalEventTriggerSetup {
    engine::Ref<EventSignalContainer<>> Key;
    engine::InspectorEvent<> Event;

    void Invoke() { Event.Invoke(); }
    static void Describe(engine::TypeBuilder<LocalEventTriggerSetup>& t);
};

class LocalEventTriggerState : public MonoStateComponent {
public:
    std::vector<LocalEventTriggerSetup>& Triggers() { return triggers_; }
    void SetEventKeeper(LocalEventKeeper<>* keeper) { eventKeeper_ = keeper; }

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<LocalEventTriggerState>& t);

protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

private:
    void Release();

    engine::Ref<LocalEventKeeper<>> eventKeeper_;
    std::vector<LocalEventTriggerSetup> triggers_;
    engine::Ref<LocalEventKeeper<>> registeredOn_;
};

class GlobalEventTriggerState : public MonoStateComponent {
public:
    std::vector<LocalEventTriggerSetup>& Triggers() { return triggers_; }

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<GlobalEventTriggerState>& t);

protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

private:
    void Release();

    std::vector<LocalEventTriggerSetup> triggers_;
    bool registered_ = false;
};

class OnEnterRaiseEventSignalState : public MonoStateComponent {
public:
    static void Describe(engine::TypeBuilder<OnEnterRaiseEventSignalState>& t);

protected:
    void OnActorEnter() override;

private:
    engine::Ref<EventSignalContainer<>> event_;
};

} // namespace kestrun
