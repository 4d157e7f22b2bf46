#pragma once
// The worked example's classes (content/examples/): a counter that keeps
// its count on a blackboard, reached through a variable field, and adds one
// each time an event asset is raised; a ticker whose routine raises it.

#include "engine/core/objects/component.h"
#include "engine/core/loop/routine.h"
#include "engine/core/types/type_builder.h"
#include "framework/blackboards/code_built/custom_variable_blackboard.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/foundation/events/event_signal_listener.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace game {

// Logs "Count: " + the new value on every raise of its event.
class ExampleCounter : public engine::Component {
public:
    // Authored: the key asset; resolved in the blackboard on Start.
    kestrun::VarField<kestrun::floatCVK> count;
    // Authored: the event asset ("_event").
    kestrun::EventSignalListener<> onTick;
    engine::Ref<kestrun::CustomVariableBlackboard> blackboard;

    void Start() override;
    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<ExampleCounter>& t);

private:
    void Tick();
};

// Raises its event every interval, times times.
class ExampleTicker : public engine::Component {
public:
    engine::Ref<kestrun::EventSignalContainer<>> tick;
    float interval = 0.5f;
    int times = 3;

    void Start() override;
    static void Describe(engine::TypeBuilder<ExampleTicker>& t);

private:
    static engine::Routine Raise(ExampleTicker* self);
};

void RegisterExampleTypes();

} // namespace game
