#pragma once
// The pieces of the actor demo scene: a running state that logs its enter
// and exit, and a driver that begins an authored actor at its first frame
// and stops it after a while (nothing begins an actor by itself).

#include "engine/core/types/type_registry.h"
#include "framework/actors/core/mains/actor.h"
#include "framework/actors/core/state_components/mono_state_component.h"

namespace game {

class LoggingState : public kestrun::MonoStateComponent {
public:
    static void Describe(engine::TypeBuilder<LoggingState>& t);

protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;
};

class ActorDriver : public engine::Component {
public:
    engine::Ref<kestrun::Actor> actor;
    float stopAfterSeconds = 1.0f;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<ActorDriver>& t);

private:
    float elapsed_ = 0.0f;
    bool stopped_ = false;
};

void RegisterActorDemoTypes();

} // namespace game
