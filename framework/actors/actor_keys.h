#pragma once
// Key classes of the actor layer's types, one line each; they are
// instantiated and registered in actor_keys.cpp only. ActorCVK keys the
// actor value the finders and fields already read (the actor's component).

#include "engine/core/object.h"
#include "framework/actors/actor_group.h"
#include "framework/actors/main_behaviour.h"
#include "framework/actors/mono_state_component.h"
#include "framework/blackboards/actor_variable.h"
#include "framework/variables/key_class_macros.h"

namespace kestrun {

#define KESTRUN_ACTOR_KEYS(X)                                              \
    X(ActorCVK, FIELD, ActorValue)                                          \
    X(ActorGroupCVK, PLAIN, engine::Ref<ActorGroup>)                        \
    X(MainBehaviourCVK, PLAIN, engine::Ref<MainBehaviour>)                  \
    X(MainBehaviourGroupCVK, PLAIN, engine::Ref<MainBehaviourGroup>)

KESTRUN_ACTOR_KEYS(KESTRUN_DECLARE_KEY)

// Registers the key classes and their variable classes.
void RegisterActorKeys();

} // namespace kestrun
