// Graph files: the bytes as a *.graph.json, built on an owner with a graph
// blackboard (every node and task class of the game registered), started,
// stepped, sent an event, paused, resumed and stopped.

#include <string>

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/graph/graph_asset.h"
#include "engine/graph/graph_blackboard.h"
#include "engine/graph/graph_owner.h"
#include "fuzz_input.h"
#include "game/app/game_types.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    game::RegisterAllTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    quiet.Echo(fuzz::ShowLogs());
    engine::ResetEngineState();
    engine::SceneManager::CreateScene("Fuzz");
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::GraphAsset* asset = engine::GraphAsset::Parse(text, "fuzz.graph.json");
    if (asset != nullptr) {
        engine::SceneObject* object = engine::SceneObject::Create("Owner");
        object->AddComponent<engine::GraphBlackboard>();
        auto* owner = object->AddComponent<engine::GraphOwner>();
        owner->SetGraphAsset(asset);
        owner->StartGraph();
        for (int frame = 0; frame < 3; ++frame) engine::Application::Step(0.25f);
        owner->SendEvent("Go");
        owner->PauseGraph();
        engine::Application::Step(0.25f);
        owner->ResumeGraph();
        engine::Application::Step(0.25f);
        owner->StopGraph(true);
    }
    engine::ResetEngineState();
    return 0;
}
