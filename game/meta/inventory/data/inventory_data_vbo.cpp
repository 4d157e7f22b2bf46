/*
 * Wraps the authored inventory in a variable made by the key and stores it in the blackboard under
 * that key. Read problems are reported first, and where possible the variable learns which save
 * entry belongs to it before it is installed.
 */
#include "game/meta/inventory/data/inventory_data_vbo.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "framework/blackboards/core/base_variable_blackboard.h"
#include "framework/blackboards/save_files/blackboard_save_file.h"
#include "game/meta/inventory/data/inventory_read.h"

namespace game {

void InventoryDataVBO::ApplyOverrides(kestrun::BaseVariableBlackboard& blackboard) {
    // Without a key there is nothing to store the variable under, so the blackboard stays
    // unchanged.
    InventoryDataCVK* key = key_.get();
    if (key == nullptr) {
        engine::Debug::LogError("InventoryDataVBO on " + sceneObject()->name() + " has no _key; no inventory is installed.",
                                this);
        return;
    }
    // The new inventory is kept in value_, so applying again passes the same object on.
    if (value_ == nullptr) value_ = std::make_shared<InventoryData>();
    // What the authored text held that could not be read.
    ReportReadProblems(*value_, "InventoryDataVBO on " + sceneObject()->name() + ", _value");
    std::shared_ptr<kestrun::CustomVariable<InventoryDataRef>> variable = key->CreateVariable(value_);
    // The save file's name is derived from the blackboard's key, so a blackboard without one gets
    // no save source but still receives the variable.
    if (auto* inventoryVariable = dynamic_cast<InventoryDataVariable*>(variable.get());
        inventoryVariable != nullptr && blackboard.GetBlackboardKey() != nullptr)
        inventoryVariable->SetSaveSource(
            SaveEntryText(kestrun::BlackboardSaveFile::FileName(*blackboard.GetBlackboardKey()), key->VariableID()));
    blackboard.SetValueOrCreateNewAndSet(*key, std::shared_ptr<kestrun::IVariable<>>(variable));
}

void InventoryDataVBO::Describe(engine::TypeBuilder<InventoryDataVBO>& t) {
    using engine::FieldAccess;
    t.Base<kestrun::VariableBlackboardOverrider>()
        .Field<&InventoryDataVBO::key_>("_key", FieldAccess::Private)
        .Field<&InventoryDataVBO::value_>("_value", FieldAccess::Private)
        .Field<&InventoryDataVBO::runtimeSetValue_>("_runtimeSetValue", FieldAccess::Private);
}

} // namespace game
