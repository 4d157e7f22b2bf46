/*
 * Registers with the engine the records of the stored dictionary form, the two dictionary
 * blackboards with their template bases, and the importer and pusher types.
 */
#include "framework/blackboards/dictionary_blackboard_types.h"

#include "engine/core/type_registry.h"
#include "framework/blackboards/dictionary_stored_form.h"
#include "framework/blackboards/scriptable_variable_blackboard.h"
#include "framework/blackboards/variable_blackboard.h"
#include "framework/blackboards/variable_blackboard_importer.h"
#include "framework/blackboards/variable_blackboard_pusher.h"
#include "framework/blackboards/variable_displayer.h"

namespace kestrun {

void RegisterDictionaryBlackboardTypes() {
    using engine::RegisterType;
    RegisterType<StoredVariableKey>();
    RegisterType<StoredVariable>();
    RegisterType<StoredDictionaryEntry>();
    RegisterType<StoredIdEntry>();
    RegisterType<SerializedVariableObject>();
    RegisterType<SerializedVariablePair>();
    // The two DictionaryBlackboard instantiations are separate C++ types, so each needs its own
    // registration. Their Describe puts the base's registered name between the angle brackets,
    // which keeps the two names apart.
    RegisterType<DictionaryBlackboard<BaseVariableBlackboard>>();
    RegisterType<VariableBlackboard>();
    RegisterType<DictionaryBlackboard<BaseScriptableVariableBlackboard>>();
    RegisterType<ScriptableVariableBlackboard>();
    RegisterType<VariableBlackboardImporterBase>();
    RegisterType<VariableBlackboardImporter>();
    RegisterType<VariableBlackboardPusher>();
}

} // namespace kestrun
