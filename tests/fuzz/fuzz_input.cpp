/*
 * Puts fuzz input on disk, aborting when a write fails, and reads the logging switch from the
 * environment.
 */
#include "fuzz_input.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

void WriteInputFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    const bool written = file != nullptr && std::fwrite(data, 1, size, file) == size;
    // Buffered bytes may fail only on closing, so this result counts too.
    if (file != nullptr && std::fclose(file) != 0) std::abort();
    if (!written) {
        std::fprintf(stderr, "fuzz: could not write %s\n", path.c_str());
        std::abort();
    }
}

bool ShowLogs() {
    static const bool show = std::getenv("KESTRUN_FUZZ_LOG") != nullptr;
    return show;
}

} // namespace fuzz
