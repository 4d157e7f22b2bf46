#pragma once
// The engine's log: information, warning and error lines with an optional
// context object. Lines go to standard error unless a capture is installed;
// the system's log lines are behaviour, so tests read them back exactly.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
    int contextId; // instance id of the context object, 0 when none
};

class Debug {
public:
    static void Log(std::string_view text, const Object* context = nullptr);
    static void LogWarning(std::string_view text, const Object* context = nullptr);
    static void LogError(std::string_view text, const Object* context = nullptr);
    static void LogException(const std::exception& error, const Object* context = nullptr);
    // Inside a catch (...): logs the exception in flight, "Exception: unknown"
    // for one that is not a standard exception.
    static void LogCurrentException(const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view text, const Object* context);

    // Below this level nothing reaches standard error (captures still see all).
    static void SetConsoleLevel(LogLevel level);
    static void ResetState();
};

// Collects every log line while alive; captures nest, the newest one receives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    std::vector<std::string> Texts(LogLevel level) const;
    std::vector<std::string> Texts() const;
    bool Contains(std::string_view text) const;
    bool ContainsSubstring(std::string_view part) const;
    size_t Count(LogLevel level) const;
    void Clear() { lines_.clear(); }
    // Passes captured lines on to the console as well.
    void Echo(bool on) { echo_ = on; }

private:
    friend class Debug;
    std::vector<LogLine> lines_;
    LogCapture* previous_ = nullptr;
    bool echo_ = false;
};

} // namespace engine
