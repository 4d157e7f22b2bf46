#pragma once
// The game's command line, read without side effects so tests can call it.
// Usage: rope_game [--frames N] [--level N] [--content DIR] [--headless] [--screenshot FILE]
//                  [--save-dir DIR] [--reset-progress] [--ads ANSWER] [--remote FILE]
//                  [--list-types [FILTER]] [--help]

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct CommandLine {
    int frames = 300;
    // A window runs until it is closed unless a count was given.
    bool framesGiven = false;
    // 1-based position in the level list of the first level played; without
    // --level the saved progress says where the run starts.
    int level = 1;
    bool levelGiven = false;
    bool headless = false;
    // Written as a PNG of the last frame.
    std::optional<std::string> screenshot;
    std::string content = "content";
    // Where the progress is kept; empty: the user's data folder.
    std::string saveDir;
    // The saved progress is removed before the run starts.
    bool resetProgress = false;
    // How the simulated ads answer: "reward", "fail" (fail to display) or "not-ready".
    std::string ads = "reward";
    // The remote-configuration values; empty: "remote.json" of the content root, if it is there.
    std::string remote;
    bool help = false;
    // Set by --list-types; empty lists every type.
    std::optional<std::string> listTypes;
};

struct CommandLineResult {
    CommandLine options;
    // Empty when the arguments were read; otherwise why not (a usage error).
    std::string error;
    bool ok() const { return error.empty(); }
};

inline constexpr int kUsageExitCode = 2;

std::string_view Usage();

// args excludes the program name.
CommandLineResult ParseCommandLine(const std::vector<std::string_view>& args);

} // namespace game
