// Content files: the same bytes read as a scene, a template, a data asset and
// the build order, with every type of the game registered (engine packages,
// framework, studio, game) besides the harness's own, a sibling asset to
// point at, a sibling template to make instances of, and the template copied
// once it has loaded.

#include <string>

#include "engine/content/content_loader.h"
#include "engine/content/resources.h"
#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "fuzz_input.h"
#include "fuzz_types.h"
#include "game/app/game_types.h"

namespace {

std::string& Root() {
    static std::string root;
    return root;
}

constexpr char kSibling[] =
    R"({"type": "FuzzAsset", "name": "rope", "fields": {"value": 3, "next": "fuzz.asset.json"}})";

// A template for instances to name; it holds an instance of the input read as a template.
constexpr char kPart[] = R"({"root": {"id": 1, "name": "Part",
    "components": [{"id": 2, "type": "FuzzComponent", "fields": {"partner": {"ref": 2}, "follow": {"ref": 3}}}],
    "children": [{"id": 3, "name": "Inner"}, {"template": "fuzz", "name": "Again"}]}})";

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::RegisterFuzzTypes();
    game::RegisterAllTypes();
    Root() = fuzz::ScratchFolder("content");
    fuzz::WriteInputFile(Root() + "/rope.asset.json", reinterpret_cast<const std::uint8_t*>(kSibling),
                         sizeof kSibling - 1);
    fuzz::WriteInputFile(Root() + "/part.template.json", reinterpret_cast<const std::uint8_t*>(kPart),
                         sizeof kPart - 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& root = Root();
    for (const char* name : {"/fuzz.scene.json", "/fuzz.template.json", "/fuzz.asset.json", "/build.json"})
        fuzz::WriteInputFile(root + name, data, size);

    engine::LogCapture quiet;
    quiet.Echo(fuzz::ShowLogs());
    engine::ResetEngineState();
    engine::Resources::Initialize(root);
    engine::Scene* scene = engine::SceneManager::CreateScene("Fuzz");
    engine::LoadSceneFile(root, "fuzz.scene.json", *scene);
    if (engine::SceneObject* made = engine::Resources::LoadTemplate("fuzz.template.json"))
        engine::SceneObject::Instantiate(*made);
    engine::Resources::LoadAsset("fuzz.asset.json");
    engine::Resources::LoadAsset("rope.asset.json");
    engine::ResetEngineState();
    return 0;
}
