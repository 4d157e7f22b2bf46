/*
 * A ticker raises an event from a routine, and a counter listening to an event adds one to a
 * blackboard variable. The two classes do not know each other: they meet only when content gives
 * both the same event asset.
 */
#include "game/demo/example_components.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/types/type_registry.h"

namespace game {

void ExampleCounter::Start() {
    count.SetOwner(this);
    count.Get(blackboard.get());
    // The variable is resolved and the callback set before Register, so the first raise finds both
    // ready.
    onTick.onInvoked = {this, &ExampleCounter::Tick};
    onTick.Register();
}

// The callback was made from `this`; left registered, it could be called on a destroyed component.
void ExampleCounter::OnDestroy(bool) { onTick.Unregister(); }

void ExampleCounter::Tick() {
    count.SetValue(count.Value() + 1.0f);
    engine::Debug::Log("Count: " + engine::detail::FormatNumber(count.Value()), this);
}

void ExampleCounter::Describe(engine::TypeBuilder<ExampleCounter>& t) {
    t.Base<engine::Component>()
        .Field<&ExampleCounter::count>("count")
        .Field<&ExampleCounter::onTick>("onTick")
        .Field<&ExampleCounter::blackboard>("blackboard");
}

void ExampleTicker::Start() { StartRoutine(Raise(this)); }

engine::Routine ExampleTicker::Raise(ExampleTicker* self) {
    // With an interval of 0.5 and 3 times, the raises come after about 0.5, 1 and 1.5 seconds.
    // Zero or fewer times raises nothing, and an empty event still uses up its turn.
    for (int i = 0; i < self->times; ++i) {
        co_await engine::WaitForSeconds{self->interval};
        if (kestrun::EventSignalContainer<>* event = self->tick.get()) event->Raise();
    }
}

void ExampleTicker::Describe(engine::TypeBuilder<ExampleTicker>& t) {
    t.Base<engine::Component>()
        .Field<&ExampleTicker::tick>("tick")
        .Field<&ExampleTicker::interval>("interval")
        .NotNegative()
        .Field<&ExampleTicker::times>("times");
}

void RegisterExampleTypes() {
    engine::RegisterType<ExampleCounter>();
    engine::RegisterType<ExampleTicker>();
}

} // namespace game
