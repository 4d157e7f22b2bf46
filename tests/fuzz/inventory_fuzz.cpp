// The player inventory's save entry: the bytes as the entry itself (the
// value form of an inventory, its dictionary's JSON text inside as a
// string), as that inner dictionary text alone, and as the entry of the
// player board's save file read the way the game reads it. Whatever is
// read must hold no negative count, survive the inventory's operations and
// read back the same from what it writes.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/save/save_game_store.h"
#include "engine/serialization/value_form.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/save_files/blackboard_save_file.h"
#include "framework/blackboards/code_built/configurable_blackboard.h"
#include "framework/registration/framework_types.h"
#include "fuzz_input.h"
#include "fuzz_types.h"
#include "game/meta/inventory/data/inventory_data_vbo.h"
#include "game/meta/inventory/data/inventory_read.h"
#include "game/meta/inventory/inventory_types.h"
#include "studio/registration/studio_types.h"

namespace {

constexpr const char* kFile = "Player.save";
constexpr const char* kEntry = "PlayerInventory";

kestrun::BlackboardKey*& Key() {
    static kestrun::BlackboardKey* key = nullptr;
    return key;
}

void Check(bool holds) {
    if (!holds) std::abort();
}

// Counts a read gave are never negative, and the inventory's own form reads back the same.
void Exercise(game::InventoryData& inventory) {
    for (const auto& entry : inventory.Items()) Check(entry.second >= 0);
    const engine::SerializedValue form = engine::SerializeValue(std::make_shared<game::InventoryData>(inventory));
    std::shared_ptr<game::InventoryData> again = game::ReadInventorySaveEntry(form.json, form.objects, kFile, kEntry);
    Check(again != nullptr && again->Items() == inventory.Items());
    const std::vector<std::string> keys = inventory.AvailableItemKeys();
    if (!keys.empty()) {
        inventory.AddItem(keys.front(), 5);
        inventory.RemoveItem(keys.back(), 2147483647);
        inventory.SetItemCount(keys.front(), -1);
    }
    (void)inventory.TotalItemCount();
    inventory.RemoveAll();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::RegisterFuzzTypes();
    kestrun::RegisterFrameworkTypes();
    velmor::RegisterStudioTypes();
    game::RegisterInventoryTypes();
    engine::SaveGameStore::SetFolder(fuzz::ScratchFolder("inventory"));

    auto* key = engine::DataAsset::Create<kestrun::BlackboardKey>();
    key->SetVariableConfigKeyID("Player");
    Key() = key;
    auto* inventoryKey = engine::DataAsset::Create<game::InventoryDataCVK>();
    inventoryKey->SetOwnID(kEntry);
    engine::SceneObject* object = engine::SceneObject::Create("PlayerBoard");
    object->SetActive(false);
    auto* board = object->AddComponent<kestrun::ConfigurableBlackboard>();
    board->SetIsGlobal(true);
    board->SetGlobalAtAwake(true);
    board->SetBlackboardKey(key);
    board->SetOverriderLocation(object->transform());
    auto* vbo = object->AddComponent<game::InventoryDataVBO>();
    vbo->SetKey(inventoryKey);
    vbo->SetValue(std::make_shared<game::InventoryData>());
    object->SetActive(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::LogCapture quiet;
    quiet.Echo(fuzz::ShowLogs());

    if (std::shared_ptr<game::InventoryData> read = game::ReadInventorySaveEntry(text, {}, kFile, kEntry))
        Exercise(*read);

    game::InventoryData inner;
    inner.SetSerializedJson(text);
    inner.Deserialize();
    game::ReportReadProblems(inner, "inner dictionary");
    Exercise(inner);

    engine::SaveGameStore::SaveJson(kEntry, text, kFile);
    engine::SaveGameStore::ClearCache();
    kestrun::BlackboardSaveFile::ReadBlackboardSave(Key());
    std::string written;
    kestrun::BlackboardSaveFile::PrepareBlackboardSave(Key(), written);
    return 0;
}
