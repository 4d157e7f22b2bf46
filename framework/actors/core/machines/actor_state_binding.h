#pragma once
// The authored transition records of an actor state machine.
//
//   { "FromState": <state or null = any>, "ToState": <state>,
//     "DisallowReenter": false, "SupersedeDirectEvaluation": false,
//     "Transition": { "Transition": <transition asset>, "TransitionOnFinish": false,
//                     "NextStateOnFinish": null } }

#include <vector>

#include "engine/core/objects/interface_ref.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/core/machines/actor_state_transition.h"

namespace kestrun {

// One entry: an authored binding's transition asset, or a live entry's
// running clone; no transition for a finish entry.
struct TransitionInfo {
    engine::Ref<ActorStateTransition> Transition;
    bool TransitionOnFinish = false;
    engine::InterfaceRef<IActorState> NextStateOnFinish;

    static void Describe(engine::TypeBuilder<TransitionInfo>& t) {
        t.Field<&TransitionInfo::Transition>("Transition")
            .Field<&TransitionInfo::TransitionOnFinish>("TransitionOnFinish")
            .Field<&TransitionInfo::NextStateOnFinish>("NextStateOnFinish");
    }
};

struct ActorStateBinding {
    engine::InterfaceRef<IActorState> FromState;
    engine::InterfaceRef<IActorState> ToState;
    bool DisallowReenter = false;
    bool SupersedeDirectEvaluation = false;
    TransitionInfo Transition;

    static void Describe(engine::TypeBuilder<ActorStateBinding>& t) {
        t.Field<&ActorStateBinding::FromState>("FromState")
            .Field<&ActorStateBinding::ToState>("ToState")
            .Field<&ActorStateBinding::DisallowReenter>("DisallowReenter")
            .Field<&ActorStateBinding::SupersedeDirectEvaluation>("SupersedeDirectEvaluation")
            .Field<&ActorStateBinding::Transition>("Transition");
    }
};

// A finish binding: taken when the from-state has finished; never re-enters.
inline ActorStateBinding MakeFinishBinding(IActorState* fromState, IActorState* toState) {
    ActorStateBinding binding;
    binding.FromState = fromState;
    binding.ToState = toState;
    binding.DisallowReenter = true;
    binding.SupersedeDirectEvaluation = false;
    binding.Transition.TransitionOnFinish = true;
    binding.Transition.NextStateOnFinish = toState;
    return binding;
}

struct ActorStateMachineData {
    std::vector<ActorStateBinding> Bindings;
    engine::InterfaceRef<IActorState> InitialState;

    static void Describe(engine::TypeBuilder<ActorStateMachineData>& t) {
        t.Field<&ActorStateMachineData::Bindings>("Bindings").Field<&ActorStateMachineData::InitialState>(
            "InitialState");
    }
};

} // namespace kestrun
