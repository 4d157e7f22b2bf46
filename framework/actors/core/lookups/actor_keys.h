#pragma once
// Key classes of the actor layer's types, one line each; they are
// instantiated and registered in actor_keys.cpp only. ActorCVK keys the
// actor value the finders and fields already read (the actor's component).

#include "engine/core/objects/object.h"
#include "framework/actors/core/groups/actor_group.h"
#include "framework/actors/core/mains/main_behaviour.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/actors/core/machines/state_machine_component.h"
#include "engine/core/objects/interface_ref.h"
#include "framework/blackboards/core/actor_variable.h"
#include "framework/foundation/events/payload_signals.h"
#include "framework/variables/collections/collection_keys.h"
#include "framework/variables/keys/key_class_macros.h"

namespace kestrun {

using ActorRef = engine::InterfaceRef<IActor>;
using MainRef = engine::InterfaceRef<IMainBehaviour>;
using SignalingActorListKey = SignalingListCustomVariableKey<ActorRef, ActorRef>;
using SignalingMainListKey = SignalingListCustomVariableKey<MainRef, MainRef>;
using StateRef = engine::InterfaceRef<IActorState>;

#define KESTRUN_ACTOR_KEYS(X)                                                                   \
    X(ActorCVK, FIELD, CustomVariableKey<ActorValue>)                                            \
    X(ActorEventCVK, PLAIN, CustomVariableKey<engine::Ref<ActorEventSignalContainer>>)           \
    X(ActorGroupCVK, PLAIN, CustomVariableKey<engine::Ref<ActorGroup>>)                          \
    X(MainBehaviourCVK, PLAIN, CustomVariableKey<engine::Ref<MainBehaviour>>)                    \
    X(MainBehaviourGroupCVK, PLAIN, CustomVariableKey<engine::Ref<MainBehaviourGroup>>)          \
    X(ListActorCVK, PLAIN, ListCustomVariableKey<ActorValue>)                                    \
    X(SignalingListIActorCVK, PLAIN, SignalingActorListKey)                                      \
    X(SignalingListIMainBehaviourCVK, PLAIN, SignalingMainListKey)                              \
    X(StateMachineComponentCVK, PLAIN, CustomVariableKey<engine::Ref<StateMachineComponent>>)     \
    X(ListHashSetIActorStateCVK, PLAIN, ListHashSetCustomVariableKey<StateRef>)

KESTRUN_ACTOR_KEYS(KESTRUN_DECLARE_KEY_ON)

// Registers the key classes and their variable classes.
void RegisterActorKeys();

} // namespace kestrun
