/*
 * Writes each analytics call as one JSON line at the end of a size-bounded file. Append builds the
 * line, opens the file anew through AppendFile, moves a full file aside and writes; no descriptor
 * or stream is kept between calls. AppendFile has two forms, one on POSIX calls and one on
 * standard streams, with the same members so that Append need not know which it uses. Failures end
 * in LogOnce, whose flag is the only state that changes after construction.
 */
#include "game/services/sdk/analytics_event_sink.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <system_error>

#include "engine/core/diagnostics/debug.h"

#if __has_include(<unistd.h>)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
// Chooses both the AppendFile variant and the gmtime call below, so the two stay in step with the
// headers included here.
#define KESTRUN_HAS_POSIX_APPEND 1
#else
#include <fstream>
#endif

namespace game {

namespace fs = std::filesystem;

namespace {

// The length of the well-formed UTF-8 sequence at text[at], 0 when it is not one.
size_t Utf8Length(std::string_view text, size_t at) {
    // The cast matters: where char is signed, a byte such as 0xC3 would be negative and fail the
    // range tests.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    size_t length = 0;
    // Bounds of the second byte, narrowed for some leads. After E0 and F0 a low second byte would
    // be an overlong form, after ED a high one would be a surrogate, and after F4 a high one would
    // pass U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    // C0 and C1 could only start overlong forms of ASCII, so two-byte leads begin at C2.
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
    else return 0;
    // Checked before any further byte is read, so a sequence cut off at the end of the text is
    // refused without reading past it.
    if (at + length > text.size()) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
    return length;
}

// A JSON string; a byte that is not part of well-formed UTF-8 becomes
// U+FFFD, so the line stays valid JSON whatever the game handed over.
void AppendString(std::string_view text, std::string& out) {
    out += '"';
    // The loop has no step of its own: each branch advances at by what it used up, one byte or a
    // whole sequence.
    for (size_t at = 0; at < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        if (c >= 0x80) {
            const size_t length = Utf8Length(text, at);
            if (length == 0) {
                out += "\\ufffd";
                // Moves on by a single byte, so decoding resumes at the very next one. The bytes
                // C3 41 give U+FFFD and then "A"; the "A" is not swallowed.
                ++at;
            } else {
                out.append(text.substr(at, length));
                at += length;
            }
            continue;
        }
        ++at;
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
}

// Declared ahead because records and values call each other: a record's fields are values, and a
// value may be a record.
void AppendValue(const AnalyticsValue& value, std::string& out);

// Writes the arguments as an object keyed by name, in list order. An empty list gives "{}". Equal
// names are not merged, so callers must keep them distinct.
void AppendArguments(const std::vector<AnalyticsArgument>& arguments, std::string& out) {
    out += '{';
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) out += ',';
        AppendString(arguments[i].name, out);
        out += ':';
        AppendValue(arguments[i].value, out);
    }
    out += '}';
}

void AppendValue(const AnalyticsValue& value, std::string& out) {
    switch (value.kind) {
    case AnalyticsValue::Kind::None: out += "null"; return;
    case AnalyticsValue::Kind::Number: out += std::to_string(value.number); return;
    case AnalyticsValue::Kind::Text: AppendString(value.text, out); return;
    case AnalyticsValue::Kind::Record: AppendArguments(value.record, out); return;
    }
}

std::string UtcNow() {
    using namespace std::chrono;
    const system_clock::time_point now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // The part of the second that strftime cannot print; it is added by hand below.
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
#if defined(KESTRUN_HAS_POSIX_APPEND)
    gmtime_r(&seconds, &utc);
#else
    utc = *std::gmtime(&seconds);
#endif
    // The date and time take 19 characters and the ".250Z" part five more, so the text fits well
    // within 40.
    char text[40];
    const size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(text + length, sizeof text - length, ".%03dZ", static_cast<int>(millis));
    return text;
}

#if defined(KESTRUN_HAS_POSIX_APPEND)

// An open append-only descriptor of a plain file, or an error.
struct AppendFile {
    int fd = -1;
    std::uintmax_t size = 0;
    std::string error;

    explicit AppendFile(const fs::path& path) {
        // O_APPEND puts each write at the current end of the file, even if another process has
        // added to it since. O_NOFOLLOW makes the open fail when the last part of the path is a
        // link, and mode 0600 gives a new file to its owner alone.
        fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0 && errno == ENOENT) {
            // The folder is made only when the first open found something missing. Its error is
            // dropped because the second open fails too in that case and gives the reason to
            // report.
            std::error_code ignored;
            fs::create_directories(path.parent_path(), ignored);
            fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        }
        if (fd < 0) {
            error = errno == ELOOP ? "it is a link" : std::strerror(errno);
            return;
        }
        // Asks the open descriptor rather than the path, so the answer is about the very file that
        // will be written, even if the path is replaced meanwhile.
        struct stat status{};
        if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
            error = "it is not a plain file";
            Close();
            return;
        }
        size = static_cast<std::uintmax_t>(status.st_size);
    }
    ~AppendFile() { Close(); }
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;

    bool Write(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t written = ::write(fd, bytes.data(), bytes.size());
            // A signal arrived before anything was written, so the same bytes are tried again.
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) {
                error = std::strerror(errno);
                return false;
            }
            // A write may take only part of the bytes; the loop goes on with the rest until none
            // is left.
            bytes.remove_prefix(static_cast<size_t>(written));
        }
        return true;
    }
    void Close() {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    bool Ok() const { return fd >= 0; }
};

#else

struct AppendFile {
    std::ofstream stream;
    std::uintmax_t size = 0;
    std::string error;

    explicit AppendFile(const fs::path& path) {
        std::error_code ignored;
        // The checks come before the open, since a stream would follow a link. A path that does
        // not exist passes and is created by the open.
        if (fs::is_symlink(path, ignored) || (fs::exists(path, ignored) && !fs::is_regular_file(path, ignored))) {
            error = "it is not a plain file";
            return;
        }
        fs::create_directories(path.parent_path(), ignored);
        stream.open(path, std::ios::binary | std::ios::app);
        if (!stream) error = "it cannot be opened";
        size = fs::file_size(path, ignored);
    }
    bool Write(std::string_view bytes) {
        stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing here brings a failed write to light before the result is returned, not when the
        // stream is closed.
        stream.flush();
        if (!stream) error = "it cannot be written";
        return static_cast<bool>(stream);
    }
    void Close() { stream.close(); }
    bool Ok() const { return stream.is_open(); }
};

#endif

} // namespace

AnalyticsEventSink::AnalyticsEventSink(const fs::path& folder, std::uintmax_t limitBytes)
    : file_(folder / kAnalyticsEventFileName), previous_(folder / kAnalyticsEventPreviousFileName),
      limit_(limitBytes) {}

// Built from its arguments alone, without reading the clock, so equal inputs give equal lines. The
// name and arguments of the call pass through the same escaping as the rest.
std::string AnalyticsEventSink::Line(std::string_view time, std::string_view sdk, const AnalyticsCall& call) {
    std::string line = "{\"time\":";
    AppendString(time, line);
    line += ",\"sdk\":";
    AppendString(sdk, line);
    line += ",\"event\":";
    AppendString(call.event, line);
    line += ",\"arguments\":";
    AppendArguments(call.arguments, line);
    line += '}';
    return line;
}

void AnalyticsEventSink::Append(std::string_view sdk, const AnalyticsCall& call) {
    const std::string line = Line(UtcNow(), sdk, call) + "\n";
    auto file = std::make_unique<AppendFile>(file_);
    // With a limit of 100, a file of 80 bytes and a line of 30 is moved aside, while one of 70
    // takes the line and ends at exactly 100. An empty file takes the line whatever its length,
    // since moving it would gain nothing.
    if (file->Ok() && file->size > 0 && file->size + line.size() > limit_) {
        // Closed first because some platforms refuse to rename a file that is open.
        file->Close();
        std::error_code error;
        fs::rename(file_, previous_, error);
        if (error) {
            // Appending on would pass the bound the folder was promised.
            LogOnce("Analytics events are not recorded: " + file_.string() + " is full and cannot be moved to " +
                    previous_.string() + " (" + error.message() + ")");
            return;
        }
        // The old name is free after the rename, so this open creates a fresh file.
        file = std::make_unique<AppendFile>(file_);
    }
    // Write is reached only when the open succeeded; either failure leaves its reason in error for
    // the log.
    if (!file->Ok() || !file->Write(line))
        LogOnce("Analytics events are not recorded in " + file_.string() + ": " + file->error);
}

void AnalyticsEventSink::LogOnce(const std::string& message) {
    // One flag covers the rename, open and write failures together: after the first, later ones of
    // any kind stay silent for the life of this sink, though each Append still tries again.
    if (failureLogged_) return;
    failureLogged_ = true;
    engine::Debug::LogError(message);
}

} // namespace game
