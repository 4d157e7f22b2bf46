// The meta game's inventory.
//   BM_InventoryAddWithDisplays/N: an add to the coins, watched by N count
//                                  texts: the inventory's events, the front's
//                                  per-item table and each text's update.
//   BM_InventoryDisplaysFloor/N:   the floor: the same N text updates called
//                                  one after the other.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "engine/core/core_types.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/scene_object.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_types.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/code_built/configurable_blackboard.h"
#include "framework/registration/framework_types.h"
#include "game/meta/inventory/data/inventory_data_vbo.h"
#include "game/meta/inventory/fronts/default_player_inventory.h"
#include "game/meta/inventory/fronts/default_player_item_count_text_display.h"
#include "game/meta/inventory/inventory_types.h"
#include "studio/registration/studio_types.h"

namespace {

using game::DefaultPlayerItemCountTextDisplay;

// The player board, its front and the coin item, as the main scene holds them.
struct Player {
    game::ItemKeyProvider* coin = nullptr;
    // Not an owner: the shared_ptr it comes from is local to World's lambda, so the inventory
    // lives on only through what was handed to the vbo.
    game::InventoryData* inventory = nullptr;
};

// Builds the world on the first call and returns the same one afterwards, so the coin count
// carries over from one benchmark run to the next. Types are registered ahead of the assets and
// components that need them.
Player& World() {
    static Player player = [] {
        engine::RegisterCoreTypes();
        engine::RegisterUiTypes();
        kestrun::RegisterFrameworkTypes();
        velmor::RegisterStudioTypes();
        game::RegisterInventoryTypes();
        auto* boardKey = engine::DataAsset::Create<kestrun::BlackboardKey>();
        boardKey->SetVariableConfigKeyID("Player");
        auto* inventoryKey = engine::DataAsset::Create<game::InventoryDataCVK>();
        inventoryKey->SetOwnID("PlayerInventory");
        engine::SceneObject* object = engine::SceneObject::Create("PlayerBoard");
        // Kept inactive until the key, the global flags and the inventory value are in place, so
        // activation finds a fully configured board.
        object->SetActive(false);
        auto* board = object->AddComponent<kestrun::ConfigurableBlackboard>();
        board->SetIsGlobal(true);
        board->SetGlobalAtAwake(true);
        board->SetBlackboardKey(boardKey);
        board->SetOverriderLocation(object->transform());
        auto inventory = std::make_shared<game::InventoryData>();
        auto* vbo = object->AddComponent<game::InventoryDataVBO>();
        vbo->SetKey(inventoryKey);
        vbo->SetValue(inventory);
        object->SetActive(true);

        engine::SceneObject* fronts = engine::SceneObject::Create("Fronts");
        fronts->SetActive(false);
        auto* front = fronts->AddComponent<game::DefaultPlayerInventory>();
        // The front gets no pointer to the board: it names the inventory by the two key assets
        // given to the vbo and the board above, so the keys have to match on both sides.
        front->inventoryData.Key = inventoryKey;
        front->inventoryData.BlackboardKey = boardKey;
        front->inventoryData.Options = kestrun::VariableFieldOptions::Global;
        fronts->SetActive(true);

        auto* coin = engine::DataAsset::Create<game::ItemKeyProvider>();
        kestrun::KeywordInfo keyword;
        keyword.Key = engine::DataAsset::Create<kestrun::GenericKey>();
        keyword.Key->SetID("Currency");
        keyword.StringValue = "Coin";
        // Playing is off just while the keywords are set, then switched to true whatever it was
        // before.
        engine::Application::SetPlaying(false);
        coin->SetKeywords({keyword});
        engine::Application::SetPlaying(true);
        inventory->SetItemCount(coin->KeyText(), 1000);
        return Player{coin, inventory.get()};
    }();
    return player;
}

// N coin texts, made once per N and kept.
const std::vector<DefaultPlayerItemCountTextDisplay*>& Displays(int count) {
    // Keyed by N. Inserting into a std::map does not move its other values, so references returned
    // earlier stay valid. N must be at least 1, because both benchmarks read the front element.
    // Texts made for one N stay alive beside those of another: sizes 10 and 100 would leave 110
    // texts on the same coin.
    static std::map<int, std::vector<DefaultPlayerItemCountTextDisplay*>> made;
    std::vector<DefaultPlayerItemCountTextDisplay*>& displays = made[count];
    if (displays.empty()) {
        Player& player = World();
        for (int i = 0; i < count; ++i) {
            engine::SceneObject* object = engine::SceneObject::Create("CoinText");
            auto* display = object->AddComponent<DefaultPlayerItemCountTextDisplay>();
            // The key and the label are assigned before the prepare call below, which starts the
            // display.
            display->key = player.coin;
            display->text = object->AddComponent<engine::TextLabel>();
            // Shown and watching the coins from here on, as at the application's prepare.
            display->OnApplicationPrepare(false);
            displays.push_back(display);
        }
    }
    return displays;
}

void BM_InventoryAddWithDisplays(benchmark::State& state) {
    const auto& displays = Displays(static_cast<int>(state.range(0)));
    Player& player = World();
    const std::string& coin = player.coin->KeyText();
    int sign = 1;
    const long allocations = bench::AllocationCount();
    for (auto _ : state) {
        player.inventory->AddItem(coin, sign);
        // Alternating +1 and -1 keeps the count level however long the loop runs: 1,000, 1,001,
        // 1,000. Each call starts at +1 again, so a run with an odd number of iterations leaves
        // one more coin for the next.
        sign = -sign;
    }
    // Compares with the current count rather than a fixed number, since that count depends on
    // earlier runs. It samples the first text only.
    if (displays.front()->text->text != std::to_string(player.inventory->GetItemCount(coin)))
        state.SkipWithError("the texts did not follow the coins");
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_InventoryAddWithDisplays)->Arg(100);

// Refreshes the same display objects the add benchmark uses, with the inventory left unchanged. In
// both benchmarks one iteration covers all N texts, so their times can be compared directly.
void BM_InventoryDisplaysFloor(benchmark::State& state) {
    const auto& displays = Displays(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (DefaultPlayerItemCountTextDisplay* display : displays) display->Refresh();
    }
    benchmark::DoNotOptimize(displays.front()->text->text);
}
BENCHMARK(BM_InventoryDisplaysFloor)->Arg(100);

} // namespace
