#pragma once
// The key class of the player inventory's variable, and the variable it
// makes. Every field that reaches the player inventory names one
// InventoryDataCVK asset:
//
//   {"type": "InventoryDataCVK", "fields": {"_id": "PlayerInventory"}}
//
// The variable reports, when a saved inventory is read into it, what the
// saved text held that could not be read, naming the save file and the
// entry; a saved inventory whose dictionary cannot be read at all is not
// taken, and the variable keeps the inventory it holds.

#include <memory>
#include <string>

#include "engine/core/types/boxed.h"
#include "engine/core/types/type_builder.h"
#include "framework/variables/core/object_variables.h"
#include "framework/variables/keys/typed_variable_key.h"
#include "framework/variables/core/variable_templates.h"
#include "game/meta/inventory/data/inventory_data.h"

namespace kestrun {
KESTRUN_VARIABLE_TEMPLATES(extern, std::shared_ptr<game::InventoryData>)
extern template class CustomVariableKey<std::shared_ptr<game::InventoryData>>;
} // namespace kestrun

namespace game {

using InventoryDataRef = std::shared_ptr<InventoryData>;

class InventoryDataVariable final : public kestrun::ClassVariable<InventoryDataRef> {
public:
    // The save read's store.
    void SetBoxedValue(const engine::Boxed& value) override;
    // Where the variable's saved value is read from ("Player.save, entry PlayerInventory").
    void SetSaveSource(std::string source) { saveSource_ = std::move(source); }
    const std::string& SaveSource() const { return saveSource_; }

private:
    std::string saveSource_;
};

class InventoryDataCVK : public kestrun::CustomVariableKey<InventoryDataRef> {
public:
    ~InventoryDataCVK() override;
    std::shared_ptr<kestrun::CustomVariable<InventoryDataRef>> CreatePreconfiguredType() const override;

    static void Describe(engine::TypeBuilder<InventoryDataCVK>& t);
};

// The key classes and the variable's value type, for run-time creation.
void RegisterInventoryKeys();

} // namespace game
