/*
 * Gives data-asset blackboards lookup of their own variables by id, a standard initialisation and
 * optional registration as a global blackboard. Saving and loading only log a message and touch no
 * file.
 */
#include "framework/blackboards/base_scriptable_variable_blackboard.h"

#include "engine/core/debug.h"
#include "framework/blackboards/global_blackboard_keeper.h"

namespace kestrun {

std::shared_ptr<IVariable<>> BaseScriptableVariableBlackboard::GetBoxed(const std::string& id) {
    return OwnVariableById(*this, id);
}

void BaseScriptableVariableBlackboard::SaveBlackboardToFile() { engine::Debug::Log("Not supported yet", this); }

void BaseScriptableVariableBlackboard::LoadBlackboardFromFile() { engine::Debug::Log("Not supported yet", this); }

void BaseScriptableVariableBlackboard::InitializeStandard() {
    // Building precedes overriding, and each is skipped once its flag reports it done.
    // Registration has no such check here, so a global asset passes through it on each call.
    if (!IsDictionaryCreated()) CreateInitialDictionary();
    if (!IsOverridesApplied()) ApplyOverrideBlackboards();
    // Without a key the registry logs the configuration error.
    if (_isGlobal) GlobalBlackboardKeeper::Add(_globalKey.get(), this);
}

void BaseScriptableVariableBlackboard::Describe(engine::TypeBuilder<BaseScriptableVariableBlackboard>& t) {
    using engine::FieldAccess;
    t.Base<engine::DataAsset>()
        .Field<&BaseScriptableVariableBlackboard::_isGlobal>("_isGlobal", FieldAccess::Private)
        .Field<&BaseScriptableVariableBlackboard::_globalKey>("_globalKey", FieldAccess::Private);
}

} // namespace kestrun
