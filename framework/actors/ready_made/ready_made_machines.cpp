/*
 * Makes the ready-made machines, their two mode enums and their variable overriders known to the
 * engine's type registry in a single call.
 */
#include "framework/actors/ready_made/ready_made_machines.h"

#include "engine/core/types/type_registry.h"
#include "framework/actors/ready_made/ability_body_smc.h"
#include "framework/actors/ready_made/ability_mind_smc.h"
#include "framework/actors/ready_made/activation_state_machine.h"
#include "framework/actors/ready_made/character_smc_vbos.h"
#include "framework/actors/ready_made/living_smc.h"

namespace kestrun {

void RegisterReadyMadeMachineTypes() {
    using engine::RegisterType;
    // The names and numbers are written out by hand, so a change to the values of either enum has
    // to be repeated here.
    engine::RegisterEnum<InitialActivatedShouldBeActiveMode>(
        {{"ShouldBeActiveMeansActivated", 0}, {"ShouldBeActiveMeansActivating", 1}},
        "InitialActivatedShouldBeActiveMode");
    engine::RegisterEnum<InitialDeactivatedShouldBeActiveMode>(
        {{"FalseShouldBeActiveMeansDeactivated", 0}, {"FalseShouldBeActiveMeansDeactivating", 1}},
        "InitialDeactivatedShouldBeActiveMode");
    // Bases go in ahead of the types that name them in Describe: this one before BasicLivingSMC,
    // and that before VariableBasedLivingSMC.
    RegisterType<CodeWiredMachineComponent>();
    RegisterType<ActivationStateMachineComponent>();
    RegisterType<BooleanBasedActivationStateMachineComponent>();
    RegisterType<BasicLivingSMC>();
    RegisterType<VariableBasedLivingSMC>();
    RegisterType<BasicAbilityCharacterBodySMC>();
    RegisterType<VariableBasedAbilityCharacterBodySMC>();
    RegisterType<BasicAbilityCharacterMindSMC>();
    RegisterType<VariableBasedAbilityCharacterMindSMC>();
    // The same order holds here, since the body and mind overriders both describe this type as
    // their base.
    RegisterType<AbilitySMCFlagsVBO>();
    RegisterType<BodySMCVBO>();
    RegisterType<MindSMCVBO>();
    RegisterType<CharacterControllerVBO>();
}

} // namespace kestrun
