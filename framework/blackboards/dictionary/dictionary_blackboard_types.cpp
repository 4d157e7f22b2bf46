/*
 * Enters the stored records, both blackboard forms, the importers and the pusher into the engine's
 * type registry in one call. The records come first, and the shared base of a blackboard or
 * importer is entered directly before the class that names it as its base.
 */
#include "framework/blackboards/dictionary/dictionary_blackboard_types.h"

#include "engine/core/types/type_registry.h"
#include "framework/blackboards/dictionary/dictionary_stored_form.h"
#include "framework/blackboards/dictionary/scriptable_variable_blackboard.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "framework/blackboards/dictionary/variable_blackboard_importer.h"
#include "framework/blackboards/dictionary/variable_blackboard_pusher.h"
#include "framework/blackboards/dictionary/variable_displayer.h"

namespace kestrun {

void RegisterDictionaryBlackboardTypes() {
    using engine::RegisterType;
    RegisterType<StoredVariableKey>();
    RegisterType<StoredVariable>();
    RegisterType<StoredDictionaryEntry>();
    RegisterType<StoredIdEntry>();
    RegisterType<SerializedVariableObject>();
    RegisterType<SerializedVariablePair>();
    // The base is a template, so its scene and asset instantiations are two distinct types and
    // each needs its own entry.
    RegisterType<DictionaryBlackboard<BaseVariableBlackboard>>();
    RegisterType<VariableBlackboard>();
    RegisterType<DictionaryBlackboard<BaseScriptableVariableBlackboard>>();
    RegisterType<ScriptableVariableBlackboard>();
    RegisterType<VariableBlackboardImporterBase>();
    RegisterType<VariableBlackboardImporter>();
    RegisterType<VariableBlackboardPusher>();
}

} // namespace kestrun
