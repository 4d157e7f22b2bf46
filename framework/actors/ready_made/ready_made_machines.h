#pragma once
// The ready-made machine components with code-wired transitions and the
// overriders of the variables they run on:
//
//   activation_state_machine.h   ActivationStateMachineComponent, BooleanBased...
//   living_smc.h                 BasicLivingSMC, VariableBasedLivingSMC
//   ability_body_smc.h           BasicAbilityCharacterBodySMC, VariableBased...
//   ability_mind_smc.h           BasicAbilityCharacterMindSMC, VariableBased...
//   character_smc_vbos.h         BodySMCVBO, MindSMCVBO, CharacterControllerVBO

namespace kestrun {

void RegisterReadyMadeMachineTypes();

} // namespace kestrun
