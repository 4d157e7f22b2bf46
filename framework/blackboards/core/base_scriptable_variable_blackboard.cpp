/*
 * Gives asset blackboards their lookup by id, their standard initialisation and save calls that
 * only log.
 */
#include "framework/blackboards/core/base_scriptable_variable_blackboard.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"

namespace kestrun {

std::shared_ptr<IVariable<>> BaseScriptableVariableBlackboard::GetBoxed(const std::string& id) {
    return OwnVariableById(*this, id);
}

void BaseScriptableVariableBlackboard::SaveBlackboardToFile() { engine::Debug::Log("Not supported yet", this); }

void BaseScriptableVariableBlackboard::LoadBlackboardFromFile() { engine::Debug::Log("Not supported yet", this); }

void BaseScriptableVariableBlackboard::InitializeStandard() {
    // The dictionary is built before the overrides are applied to it. Each step has its own flag,
    // so a later call can skip both and go straight to the registration.
    if (!IsDictionaryCreated()) CreateInitialDictionary();
    if (!IsOverridesApplied()) ApplyOverrideBlackboards();
    // Without a key the registry logs the configuration error.
    if (isGlobal_) GlobalBlackboardKeeper::Add(globalKey_.get(), this);
}

void BaseScriptableVariableBlackboard::Describe(engine::TypeBuilder<BaseScriptableVariableBlackboard>& t) {
    using engine::FieldAccess;
    t.Base<engine::DataAsset>()
        .Field<&BaseScriptableVariableBlackboard::isGlobal_>("_isGlobal", FieldAccess::Private)
        .Field<&BaseScriptableVariableBlackboard::globalKey_>("_globalKey", FieldAccess::Private);
}

} // namespace kestrun
