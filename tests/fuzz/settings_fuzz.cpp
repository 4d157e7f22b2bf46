// Settings and locale files: the bytes as "physics_settings.json" (read into
// the physics world) and as a locale file (loaded, then looked up with plural
// and argument keys).

#include <filesystem>
#include <string>

#include "engine/content/resources.h"
#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/physics/physics.h"
#include "fuzz_input.h"
#include "fuzz_types.h"
#include "studio/localisation/i18n.h"

namespace {

// Each input is written to two files under one scratch root, then read back through the physics
// settings and the localisation lookup. The root is picked once at initialisation and shared
// through a function-local static; each run resets engine and localisation state before loading
// and again at the end.
std::string& Root() {
    static std::string root;
    return root;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Root() = fuzz::ScratchFolder("settings");
    std::filesystem::create_directories(Root() + "/Locales");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& root = Root();
    fuzz::WriteInputFile(root + "/physics_settings.json", data, size);
    fuzz::WriteInputFile(root + "/Locales/fz.json", data, size);

    engine::LogCapture quiet;
    quiet.Echo(fuzz::ShowLogs());
    engine::ResetEngineState();
    engine::Resources::Initialize(root);
    engine::Physics::LoadSettings("physics_settings.json");

    velmor::I18n::ResetState();
    // The locale name "fz" matches Locales/fz.json, written above under the root that Resources
    // was just given.
    velmor::I18n::Configure("", "fz", false, {"fz"});
    const velmor::I18n& i18n = velmor::I18n::Instance();
    // Each key is looked up with no, one and two arguments, so "{1}" has a matching argument, "x",
    // only in the third call.
    for (const char* key : {"Play", "{0} stars", "{0} of {1}", "{1}"}) {
        (void)i18n.__(key);
        (void)i18n.__(key, {velmor::FormatArgument(0)});
        (void)i18n.__(key, {velmor::FormatArgument(2), velmor::FormatArgument(std::string("x"))});
    }
    velmor::I18n::ResetState();
    engine::ResetEngineState();
    return 0;
}
