/*
 * Turns the argument list into a CommandLine in one pass from left to right, with no printing and
 * no file access. ReadCount and IsOption judge the text that follows an option, and
 * ParseCommandLine stops at the first argument it can't accept. It then returns the options read
 * so far together with a message, so a caller must check ok() before using them.
 */
#include "game/app/command_line.h"

#include <charconv>

#include "game/services/ads/desktop/desktop_ad_mediation_sdk.h"

namespace game {
namespace {

// A whole non-negative decimal count; "abc", "-1", "3x" and overflow are refused.
bool ReadCount(std::string_view text, int& out) {
    if (text.empty()) return false;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is not a digit without reporting an error, so
    // "3x" is caught only by comparing end with the end of the text. "-1" parses as a number and
    // falls to the sign test. out is written after all the tests, so a refused text leaves the
    // caller's default in place.
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return false;
    out = value;
    return true;
}

// A bare "--" counts as an option too, but a single dash does not: "--screenshot -h" takes "-h" as
// the file name.
bool IsOption(std::string_view arg) { return arg.size() > 1 && arg.substr(0, 2) == "--"; }

} // namespace

// The parser does not read this text. The defaults it names (300 frames, "content", reward) repeat
// the initial values in CommandLine, so a changed default or option has to be changed here as
// well.
std::string_view Usage() {
    return "usage: rope_game [--frames N] [--level N] [--content DIR] [--headless] [--screenshot FILE]\n"
           "                 [--save-dir DIR] [--reset-progress] [--ads ANSWER] [--remote FILE]\n"
           "                 [--list-types [FILTER]] [--help]\n"
           "  --frames N            frames to run (a whole number, 0 or more; headless 300 by default,\n"
           "                        a window until it is closed)\n"
           "  --level N             start at level N of the level list (1 is the first) instead of\n"
           "                        the saved progress\n"
           "  --content DIR         content root (\"content\" by default)\n"
           "  --headless            run without a window, with the scripted player\n"
           "  --screenshot FILE     write the last frame as a PNG (drawn off screen when headless)\n"
           "  --save-dir DIR        keep the progress in DIR (by default $XDG_DATA_HOME/rope_game,\n"
           "                        else ~/.local/share/rope_game)\n"
           "  --reset-progress      remove the saved progress and start a new game\n"
           "  --ads ANSWER          how the simulated ads answer: reward (the default), fail (fail to\n"
           "                        display) or not-ready (no ad is ready, the offers stay hidden)\n"
           "  --remote FILE         the remote-configuration values, a JSON object of remote names and\n"
           "                        values (\"remote.json\" of the content root by default)\n"
           "  --list-types [FILTER] print the registered types (content name, kind, base, authored\n"
           "                        fields), only those whose name contains FILTER, and exit\n"
           "  --help                print this and exit\n";
}

CommandLineResult ParseCommandLine(const std::vector<std::string_view>& args) {
    CommandLineResult result;
    CommandLine& options = result.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Guards each look at args[i + 1] below. Branches that take a value step i past it, so the
        // loop doesn't read the value again as an argument; a repeated option overwrites the
        // earlier value.
        const bool hasValue = i + 1 < args.size();
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so "--help --bogus" still ends in an error rather than
            // the help.
            options.help = true;
        } else if (arg == "--frames") {
            if (!hasValue) return {options, "--frames needs a count"};
            // The index moves inside the condition, so args[i] in the message is already the
            // refused value, not the option's name.
            if (!ReadCount(args[++i], options.frames))
                return {options, "--frames needs a whole number of 0 or more, not '" + std::string(args[i]) + "'"};
            options.framesGiven = true;
        } else if (arg == "--level") {
            if (!hasValue) return {options, "--level needs a level number"};
            // ReadCount lets 0 through, which is right for frames; levels count from 1, so 0 is
            // refused here.
            if (!ReadCount(args[++i], options.level) || options.level == 0)
                return {options, "--level needs a level number of 1 or more, not '" + std::string(args[i]) + "'"};
            options.levelGiven = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--screenshot") {
            if (!hasValue || IsOption(args[i + 1])) return {options, "--screenshot needs a file"};
            options.screenshot = std::string(args[++i]);
        } else if (arg == "--content") {
            if (!hasValue || IsOption(args[i + 1])) return {options, "--content needs a folder"};
            options.content = std::string(args[++i]);
        } else if (arg == "--save-dir") {
            // An empty folder is refused because an empty saveDir means the user's data folder:
            // without the test, --save-dir "" would quietly use that one.
            if (!hasValue || IsOption(args[i + 1]) || args[i + 1].empty()) return {options, "--save-dir needs a folder"};
            options.saveDir = std::string(args[++i]);
        } else if (arg == "--reset-progress") {
            options.resetProgress = true;
        } else if (arg == "--ads") {
            DesktopAdAnswer answer;
            // The parsed answer is dropped and only the text is kept; the check makes sure that
            // the same parse succeeds when the ads are configured at start-up.
            if (!hasValue || !ParseDesktopAdAnswer(std::string(args[i + 1]), answer))
                return {options, "--ads needs reward, fail or not-ready"};
            options.ads = std::string(args[++i]);
        } else if (arg == "--remote") {
            // As with --save-dir, an empty value would be taken for the default, the content
            // root's "remote.json".
            if (!hasValue || IsOption(args[i + 1]) || args[i + 1].empty()) return {options, "--remote needs a file"};
            options.remote = std::string(args[++i]);
        } else if (arg == "--list-types") {
            // Set before looking for a filter, since having a value at all is what asks for the
            // listing. In "--list-types --headless" the filter stays empty and --headless is read
            // on the next turn.
            options.listTypes = std::string();
            if (hasValue && !IsOption(args[i + 1])) options.listTypes = std::string(args[++i]);
        } else {
            // Stray values land here too, such as the "5" in "--headless 5".
            return {options, "unknown argument '" + std::string(arg) + "'"};
        }
    }
    return result;
}

} // namespace game
