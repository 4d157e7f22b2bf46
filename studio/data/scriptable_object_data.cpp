/*
 * Holds the code of dictionaries and data assets that does not depend on their value type: error
 * and debug texts.
 */
#include "studio/data/scriptable_object_data.h"

#include "engine/core/diagnostics/debug.h"
#include "studio/data/engine_serialized_dictionary.h"

namespace velmor {

namespace detail {
// The index counts from 0 in keyData; with index 2, entries 0 and 1 are already in the dictionary.
void ReportMissingKey(size_t index) {
    engine::Debug::LogError("EngineSerializedDictionary: key " + std::to_string(index) +
                            " is missing; the rebuild stops there");
}
} // namespace detail

// An object speaks through its own ToString, so a CoinRewardData shows its CoinAmount.
std::string ScriptableObjectDataBase::ValueText(const engine::Boxed& value) {
    if (value.IsNull()) return {};
    if (engine::Object* object = value.object()) return object->ToString();
    return value.ToString();
}

void ScriptableObjectDataBase::LogNewValue(const engine::Boxed& value) const {
    engine::Debug::Log(name() + " new value : " + ValueText(value), this);
}

void ScriptableObjectDataBase::Describe(engine::TypeBuilder<ScriptableObjectDataBase>& t) {
    t.Base<engine::DataAsset>().Field<&ScriptableObjectDataBase::debug_>("debug", engine::FieldAccess::Private);
}

} // namespace velmor
