#pragma once
// The desktop's record of every analytics event a session sent: one JSON
// line per event, appended to "analytics.jsonl" in the save folder, so a
// designer can read what a play session reported.
//
//   {"time":"2024-05-01T12:00:03.250Z","sdk":"VornAnalytics","event":"LevelStart",
//    "arguments":{"level":1,"attempt":1,"score":null}}
//
// Only what the game hands the SDKs is written: no user or device id, no
// path. Each line goes to the file in one append of the whole line; the
// file is opened for appending only, never truncated, and a link or
// anything but a plain file in its place is refused (logged once), so no
// other file of the save folder is ever touched. The file is bounded: when
// a line would take it past the limit (4 MiB unless told), it is renamed
// to "analytics.1.jsonl", replacing the one before, and a new file begins;
// at most twice the limit stays on disk. A write that fails is logged once
// and the event is dropped; the game goes on.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "game/services/sdk/analytics_calls.h"

namespace game {

inline constexpr const char* kAnalyticsEventFileName = "analytics.jsonl";
inline constexpr const char* kAnalyticsEventPreviousFileName = "analytics.1.jsonl";

class AnalyticsEventSink {
public:
    static constexpr std::uintmax_t kDefaultLimitBytes = 4u * 1024u * 1024u;

    // The file "analytics.jsonl" in folder.
    explicit AnalyticsEventSink(const std::filesystem::path& folder, std::uintmax_t limitBytes = kDefaultLimitBytes);

    void Append(std::string_view sdk, const AnalyticsCall& call);

    const std::filesystem::path& File() const { return file_; }

    // The line written for a call at time (ISO 8601, UTC), without its newline.
    static std::string Line(std::string_view time, std::string_view sdk, const AnalyticsCall& call);

private:
    void LogOnce(const std::string& message);

    std::filesystem::path file_;
    std::filesystem::path previous_;
    std::uintmax_t limit_;
    bool failureLogged_ = false;
};

} // namespace game
