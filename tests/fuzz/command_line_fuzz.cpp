// The command line: the bytes split at each newline into arguments, parsed,
// and a --list-types filter listed against every type of the game.

#include <string>
#include <string_view>
#include <vector>

#include "fuzz_input.h"
#include "game/app/command_line.h"
#include "game/app/game_types.h"
#include "game/app/type_listing.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    game::RegisterAllTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> args;
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        args.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    const game::CommandLineResult parsed = game::ParseCommandLine(args);
    if (parsed.ok() && parsed.options.listTypes) (void)game::ListContentTypes(*parsed.options.listTypes);
    return 0;
}
