// The replay driver: feeds every file named on the command line (or found in
// a named folder, in sorted order) to the harness once, as libFuzzer would.
// A crash or sanitizer report ends the run with a failure; else it passes.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/loop/application.h"
#include "fuzz_input.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> InputsUnder(const fs::path& place) {
    std::vector<fs::path> inputs;
    std::error_code error;
    if (!fs::is_directory(place, error)) {
        if (fs::exists(place, error)) inputs.push_back(place);
        return inputs;
    }
    for (const auto& entry : fs::recursive_directory_iterator(place, error))
        if (entry.is_regular_file(error)) inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

} // namespace

int main(int argc, char** argv) {
    LLVMFuzzerInitialize(&argc, &argv);
    size_t replayed = 0;
    for (int i = 1; i < argc; ++i) {
        for (const fs::path& input : InputsUnder(argv[i])) {
            std::ifstream in(input, std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            ++replayed;
        }
    }
    // What the harness set up goes, as at the end of a game.
    engine::ResetEngineState();
    std::printf("replayed %zu inputs\n", replayed);
    return replayed > 0 ? 0 : 1;
}
