/*
 * Registers the authored state machine's fields with the type system, under the key strings its
 * assets are written with, and gives the behaviour hooks empty default bodies. The descriptions
 * nest: a controller lists parameters and layers, a layer its states, and a state its transitions
 * with their conditions.
 */
#include "engine/animation/animator_controller.h"

namespace engine {

// Empty bodies, so a behaviour that cares about one hook can leave the other two alone.
void StateBehaviour::OnStateEnter(Animator&, const AnimatorStateInfo&, int) {}
void StateBehaviour::OnStateUpdate(Animator&, const AnimatorStateInfo&, int) {}
void StateBehaviour::OnStateExit(Animator&, const AnimatorStateInfo&, int) {}

// All three defaults are stored whatever the type; a trigger's defaultBool is ignored at bind, so
// triggers start unset.
void AnimatorParameter::Describe(TypeBuilder<AnimatorParameter>& t) {
    t.Field<&AnimatorParameter::name>("name")
        .Field<&AnimatorParameter::type>("type")
        .Field<&AnimatorParameter::defaultFloat>("defaultFloat")
        .Field<&AnimatorParameter::defaultInt>("defaultInt")
        .Field<&AnimatorParameter::defaultBool>("defaultBool");
}

// The threshold matters to the numeric modes only; If and IfNot never read it.
void AnimatorCondition::Describe(TypeBuilder<AnimatorCondition>& t) {
    t.Field<&AnimatorCondition::parameter>("parameter")
        .Field<&AnimatorCondition::mode>("mode")
        .Field<&AnimatorCondition::threshold>("threshold");
}

// The units differ: exitTime is in plays of the state, duration in seconds. Leaving a state of
// length 0.5 at exitTime 1 takes half a second at speed 1.
void AnimatorTransition::Describe(TypeBuilder<AnimatorTransition>& t) {
    t.Field<&AnimatorTransition::destination>("destination")
        .Field<&AnimatorTransition::hasExitTime>("hasExitTime")
        .Field<&AnimatorTransition::exitTime>("exitTime")
        .Field<&AnimatorTransition::duration>("duration")
        .Field<&AnimatorTransition::conditions>("conditions");
}

void AnimatorStateDefinition::Describe(TypeBuilder<AnimatorStateDefinition>& t) {
    t.Field<&AnimatorStateDefinition::name>("name")
        .Field<&AnimatorStateDefinition::length>("length")
        .Field<&AnimatorStateDefinition::speed>("speed")
        .Field<&AnimatorStateDefinition::behaviours>("behaviours")
        .Field<&AnimatorStateDefinition::transitions>("transitions");
}

void AnimatorLayerDefinition::Describe(TypeBuilder<AnimatorLayerDefinition>& t) {
    t.Field<&AnimatorLayerDefinition::name>("name")
        .Field<&AnimatorLayerDefinition::entryState>("entryState")
        .Field<&AnimatorLayerDefinition::ikPass>("ikPass")
        .Field<&AnimatorLayerDefinition::states>("states")
        .Field<&AnimatorLayerDefinition::anyStateTransitions>("anyStateTransitions");
}

void AnimatorController::Describe(TypeBuilder<AnimatorController>& t) {
    t.Base<DataAsset>()
        .Field<&AnimatorController::parameters>("parameters")
        .Field<&AnimatorController::layers>("layers");
}

} // namespace engine
