/*
 * Turns an authored setup into components on a rope object. The chain look adds a
 * RopeChainRenderer and copies the setup into it. The material look makes sure that a tube
 * renderer and a RopeMaterial are present, then lets RopeMaterial pass on the colour of the
 * material that ChooseRopeMaterial picks. The environment colour is read at that moment, so a
 * later change of it reaches a rope only when the look is applied again.
 */
#include "game/rope/look/rope_visual_setups.h"

#include "engine/rope/rope_renderer.h"
#include "game/rope/look/colored_environment.h"
#include "game/rope/look/rope_chain_renderer.h"
#include "game/rope/look/rope_material.h"

namespace game {

void ChainSetup::Describe(engine::TypeBuilder<ChainSetup>& t) {
    t.Field<&ChainSetup::ChainSections>("ChainSections")
        .Field<&ChainSetup::ChainScale>("ChainScale")
        .Field<&ChainSetup::Twist>("Twist");
}

void MaterialSetup::Describe(engine::TypeBuilder<MaterialSetup>& t) {
    t.Field<&MaterialSetup::Section>("Section")
        .Field<&MaterialSetup::UVScale>("UVScale")
        .Field<&MaterialSetup::HasDictionary>("HasDictionary")
        .Field<&MaterialSetup::MaterialDictionary>("MaterialDictionary")
        .Field<&MaterialSetup::Material>("Material")
        .Field<&MaterialSetup::HasCustomThicness>("HasCustomThicness")
        .Field<&MaterialSetup::CustomThicness>("CustomThicness");
}

engine::Material* ChooseRopeMaterial(const MaterialSetup& setup) {
    const velmor::BasicColorMaterialDictionaryData* dictionary = setup.MaterialDictionary.get();
    if (setup.HasDictionary && dictionary != nullptr) {
        const auto& entries = dictionary->Data();
        const velmor::BasicColor environment = ColoredEnvironment::ActiveEnvironmentColor();
        // An entry that is found decides the result even if its reference is null; Material is
        // used only when the colour has no entry.
        if (const auto* entry = entries.Find(environment)) return entry->get();
    }
    return setup.Material.get();
}

void ApplyChainLook(engine::SceneObject* ropeObject, const ChainSetup& setup) {
    if (ropeObject == nullptr) return;
    auto* chain = ropeObject->AddComponent<RopeChainRenderer>();
    // The fields can be filled after AddComponent because links are cloned in Refresh, not when
    // the component is added or enabled.
    chain->linkTemplates = setup.ChainSections;
    chain->linkScale = setup.ChainScale;
    chain->twist = setup.Twist;
}

// The rope package has no path smoother here, so there is no decimation to set.
void ApplyMaterialLook(engine::SceneObject* ropeObject, const MaterialSetup& setup) {
    if (ropeObject == nullptr) return;
    auto* renderer = ropeObject->GetComponent<engine::RopeExtrudedRenderer>();
    // The renderer has to exist before SetMaterial below, which writes the colour into the one it
    // finds on the object.
    if (renderer == nullptr) renderer = ropeObject->AddComponent<engine::RopeExtrudedRenderer>();
    auto* material = ropeObject->GetComponent<RopeMaterial>();
    if (material == nullptr) material = ropeObject->AddComponent<RopeMaterial>();
    material->SetMaterial(ChooseRopeMaterial(setup));
    // Without the flag the renderer keeps the thickness scale it already has, even if an earlier
    // setup changed it; CustomThicness is then ignored.
    if (setup.HasCustomThicness) renderer->thicknessScale = setup.CustomThicness;
}

} // namespace game
