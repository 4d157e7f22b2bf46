#pragma once
// Animators switched by the level: `EnableAnimatorOnEvent` restarts an
// animator when one signal is raised and stops it at another (optionally
// shrinking the object to nothing while stopped and triggering "ScaleIn" on
// the restart); `SetAnimatorFloatParameter` sets one float parameter of the
// object's animator at the start.
//
//   toggle->EnableEvent = showSignal;   // either signal may be empty
//   toggle->TriggerScale = true;

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/events/event_signal_container.h"

namespace game {

class EnableAnimatorOnEvent : public engine::Component {
public:
    engine::Ref<kestrun::EventSignalContainer<>> EnableEvent;
    engine::Ref<kestrun::EventSignalContainer<>> DisableEvent;
    engine::Ref<engine::Animator> animator;
    bool ScaleToZero = true;
    bool TriggerScale = false;

    void Start() override;
    void OnDestroy(bool applicationQuitting) override;
    void OnEnableSignal();
    void OnDisableSignal();

    static void Describe(engine::TypeBuilder<EnableAnimatorOnEvent>& t);
};

class SetAnimatorFloatParameter : public engine::Component {
public:
    std::string TriggerName;
    float Speed = 1.0f;

    void Start() override;

    static void Describe(engine::TypeBuilder<SetAnimatorFloatParameter>& t);
};

} // namespace game
