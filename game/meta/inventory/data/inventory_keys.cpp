/*
 * Guards what a saved inventory may replace. The key class makes an InventoryDataVariable, whose
 * boxed store logs the incoming inventory's read problems and refuses one whose dictionary could
 * not be read. RegisterInventoryKeys makes the key class and the value type known to the engine.
 */
#include "game/meta/inventory/data/inventory_keys.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/types/type_registry.h"
#include "framework/blackboards/core/variable_class_table.h"
#include "game/meta/inventory/data/inventory_read.h"

namespace kestrun {
// The header declares these instantiations extern, so they are defined here; without them, code
// using the templates would fail to link.
KESTRUN_VARIABLE_TEMPLATES(, std::shared_ptr<game::InventoryData>)
template class CustomVariableKey<std::shared_ptr<game::InventoryData>>;
} // namespace kestrun

namespace game {

void InventoryDataVariable::SetBoxedValue(const engine::Boxed& value) {
    const InventoryDataRef fresh = value.IsNull() ? nullptr : value.Unbox<InventoryDataRef>();
    if (fresh != nullptr && !fresh->ReadProblems().empty()) {
        // Taken first, because the report clears the problem list of the same shared object that
        // may be stored below.
        const bool unreadable = fresh->DictionaryUnreadable();
        const std::string where = saveSource_.empty() ? "inventory \"" + fresh->DisplayName() + "\"" : saveSource_;
        ReportReadProblems(*fresh, where);
        if (unreadable) {
            engine::Debug::LogError(where + ": the saved inventory is skipped; the inventory keeps what it holds");
            return;
        }
    }
    // An inventory with only item problems is still stored, and so is a null value.
    kestrun::ClassVariable<InventoryDataRef>::SetBoxedValue(value);
}

InventoryDataCVK::~InventoryDataCVK() = default;

std::shared_ptr<kestrun::CustomVariable<InventoryDataRef>> InventoryDataCVK::CreatePreconfiguredType() const {
    return std::make_shared<InventoryDataVariable>();
}

void InventoryDataCVK::Describe(engine::TypeBuilder<InventoryDataCVK>& t) {
    t.Base<kestrun::CustomVariableKey<InventoryDataRef>>();
}

void RegisterInventoryKeys() {
    engine::RegisterType<InventoryDataCVK>();
    kestrun::VariableClassTable::Register<InventoryDataRef>();
}

} // namespace game
