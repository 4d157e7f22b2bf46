/*
 * Fills the keeper by running its installers, once through InitializeIfNot and again on each
 * ResetVariables call.
 */
#include "framework/actors/core/mains/unit_variable_keeper.h"

#include "engine/core/diagnostics/errors.h"

namespace kestrun {

void ThrowMissingKey() { throw engine::KeyNotFoundError("The given key was not present in the dictionary."); }

void UnitVariableInstaller::Describe(engine::TypeBuilder<UnitVariableInstaller>& t) { t.Base<engine::Component>(); }

void UnitVariableKeeper::RunInstallers() {
    // Iterates over a copy, so an installer that edits variableInstallers() during Install does
    // not invalidate the loop.
    const std::vector<engine::Ref<UnitVariableInstaller>> installers = variableInstallers_;
    for (const auto& installer : installers)
        if (UnitVariableInstaller* live = installer.get()) live->Install(*this);
}

void UnitVariableKeeper::InitializeIfNot() {
    if (isInitialized_) return;
    RunInstallers();
    isInitialized_ = true;
}

// Nothing is cleared first: entries the installers write are overwritten, others keep their
// values. isInitialized_ is not touched, so a first InitializeIfNot after this still runs the
// installers.
void UnitVariableKeeper::ResetVariables() { RunInstallers(); }

engine::Vector3 UnitVariableKeeper::Get(const Vector2CVK* key) const {
    const engine::Vector2& stored = Find(vector2Dictionary_, key);
    return {stored.x, stored.y, 0.0f};
}

void UnitVariableKeeper::Describe(engine::TypeBuilder<UnitVariableKeeper>& t) {
    t.Base<engine::Component>().Field<&UnitVariableKeeper::variableInstallers_>("_variableInstallers",
                                                                              engine::FieldAccess::Private);
}

} // namespace kestrun
