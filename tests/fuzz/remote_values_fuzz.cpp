// Remote value files: the bytes as the desktop's file of remote values,
// read from disk, installed, and asked for by every value type (the ones a
// file answers and one it does not) under the remote settings' names and
// the seeds' own, through both providers; then the names nothing asked
// for are reported.

#include <string>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/application.h"
#include "engine/math/vector3.h"
#include "fuzz_input.h"
#include "fuzz_types.h"
#include "game/services/remote/providers/remote_data_providers.h"
#include "game/services/remote/values/remote_value_file.h"

namespace {

std::string& Path() {
    static std::string path;
    return path;
}

constexpr const char* kNames[] = {"bannersDisabled", "interstitialTimer", "interstitialStartLevel",
                                  "rvInterstitialTimer", "interstitialStartTimer", "LevelVariation", "", "name"};

template <class Provider>
void AskEverything(Provider& provider) {
    for (const char* name : kNames) {
        (void)provider.template GetRemoteData<bool>(name, true);
        (void)provider.template GetRemoteData<int>(name, 7);
        (void)provider.template GetRemoteData<float>(name, 0.5f);
        (void)provider.template GetRemoteData<double>(name, 0.25);
        (void)provider.template GetRemoteData<std::string>(name, "kept");
        (void)provider.template GetRemoteData<engine::Vector3>(name, engine::Vector3::Zero());
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::RegisterFuzzTypes();
    Path() = fuzz::ScratchFolder("remote_values") + "/remote.json";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteInputFile(Path(), data, size);
    engine::LogCapture quiet;
    quiet.Echo(fuzz::ShowLogs());
    engine::ResetEngineState();
    game::RemoteValues::Install(game::RemoteValueFile::Read(Path(), true));
    game::DirectMaxRemoteDataProvider direct;
    game::VornSuiteRemoteDataProvider suite;
    AskEverything(direct);
    AskEverything(suite);
    game::RemoteValues::Current()->ReportNamesNotAsked();
    engine::ResetEngineState();
    return 0;
}
