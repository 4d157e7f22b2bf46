/*
 * Three small components that make the engine's callbacks visible: one logs them, one turns its
 * transform in Update, and one starts an endless routine in Start. RegisterDemoTypes registers
 * them under the names given there.
 */
#include "game/demo/demo_components.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"

namespace game {

using engine::Debug;

void LifecycleLogger::Say(const std::string& step) const { Debug::Log(name() + ": " + step, this); }

void LifecycleLogger::Awake() { Say("Awake"); }
void LifecycleLogger::OnEnable() { Say("OnEnable"); }
void LifecycleLogger::Start() { Say("Start"); }

void LifecycleLogger::Update() {
    // updated_ is not reset anywhere, so enabling the component again does not log a second "first
    // Update".
    if (updated_) return;
    updated_ = true;
    Say("first Update");
}

void LifecycleLogger::OnDisable() { Say("OnDisable"); }
void LifecycleLogger::OnDestroy(bool) { Say("OnDestroy"); }

void LifecycleLogger::Describe(engine::TypeBuilder<LifecycleLogger>& t) { t.Base<engine::Component>(); }

// Scaling by the frame time keeps the speed independent of the frame rate: at 90 degrees per
// second, a frame of 0.5 s turns 45 degrees.
void Spinner::Update() { transform()->Rotate(axis, degreesPerSecond * engine::Time::deltaTime()); }

void Spinner::Describe(engine::TypeBuilder<Spinner>& t) {
    t.Base<engine::Component>().Field<&Spinner::axis>("axis").Field<&Spinner::degreesPerSecond>("degreesPerSecond");
}

void Blinker::Start() { StartRoutine(Blink(this)); }

// A static member taking the owner: coroutine lambdas must not capture.
engine::Routine Blinker::Blink(Blinker* self) {
    while (true) {
        // Waiting first puts the first blink one interval after Start. The interval is read anew
        // on each pass, so a change counts from the next wait. `self` is used after every wait, so
        // the component must outlive the routine.
        co_await engine::WaitForSeconds{self->interval};
        ++self->ticks_;
        Debug::Log(self->name() + ": blink " + std::to_string(self->ticks_), self);
    }
}

void Blinker::Describe(engine::TypeBuilder<Blinker>& t) {
    t.Base<engine::Component>().Field<&Blinker::interval>("interval");
}

void RegisterDemoTypes() {
    engine::RegisterType<LifecycleLogger>("LifecycleLogger");
    engine::RegisterType<Spinner>("Spinner");
    engine::RegisterType<Blinker>("Blinker");
}

} // namespace game
