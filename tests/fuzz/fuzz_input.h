#pragma once
// What every harness shares: the libFuzzer entry points, and writing one
// input as the file a reader opens.

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

// Writes the bytes whole; a harness that cannot write its file stops the run.
void WriteInputFile(const std::string& path, const std::uint8_t* data, std::size_t size);

// A harness keeps the readers' log lines to itself unless KESTRUN_FUZZ_LOG
// is set, which shows why an input was refused.
bool ShowLogs();

} // namespace fuzz
