/*
 * Sends each log line to the newest live LogCapture, to standard error, or to both. The logging
 * calls all end in Write, which stores the line in the capture that g_capture points to and goes
 * on to the console only when there is no capture or it echoes. Captures are stacked through
 * previous_, so they must be destroyed in the reverse order of their creation.
 */
#include "engine/core/diagnostics/debug.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/scene/content_origin.h"
#include "engine/core/objects/object.h"

namespace engine {
namespace {

// The newest live capture, not owned; null when none is installed.
LogCapture* g_capture = nullptr;
LogLevel g_consoleLevel = LogLevel::Info;

const char* LevelLabel(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "Warning: ";
    case LogLevel::Error: return "Error: ";
    }
    return "";
}

void ToConsole(LogLevel level, std::string_view text, const Object* context) {
    // Relies on LogLevel being declared from least to most severe: at Warning, Info lines are
    // dropped while Warning and Error lines are printed.
    if (level < g_consoleLevel) return;
    if (context != nullptr) {
        // A string_view need not end in a null character, so its length is passed as the
        // precision.
        std::fprintf(stderr, "%s%.*s [%s]\n", LevelLabel(level), static_cast<int>(text.size()), text.data(),
                     context->ToString().c_str());
    } else {
        std::fprintf(stderr, "%s%.*s\n", LevelLabel(level), static_cast<int>(text.size()), text.data());
    }
}

} // namespace

void Debug::Write(LogLevel level, std::string_view text, const Object* context) {
    if (g_capture != nullptr) {
        // Keeps a copy of the text and the context's id instead of its pointer, so the line can
        // still be read once the object is gone.
        g_capture->lines_.push_back({level, std::string(text), context ? context->GetInstanceID() : 0});
        // Echoing leads to the console, not to the capture beneath this one.
        if (!g_capture->echo_) return;
    }
    ToConsole(level, text, context);
}

void Debug::Log(std::string_view text, const Object* context) { Write(LogLevel::Info, text, context); }
void Debug::LogWarning(std::string_view text, const Object* context) { Write(LogLevel::Warning, text, context); }
void Debug::LogError(std::string_view text, const Object* context) { Write(LogLevel::Error, text, context); }

void Debug::LogException(const std::exception& error, const Object* context) {
    // An object made from content names its file, so that the author finds it.
    const std::string origin = ContentOriginOf(context);
    // An error "bad key" from an object of a.json reads "Exception: bad key (in a.json)"; an empty
    // origin drops the brackets.
    Write(LogLevel::Error, std::string("Exception: ") + error.what() + (origin.empty() ? "" : " (in " + origin + ")"), context);
}

void Debug::LogCurrentException(const Object* context) {
    try {
        // Rethrows the exception being handled to recover its type; with none in flight, a bare
        // throw ends the program.
        throw;
    } catch (const std::exception& error) {
        LogException(error, context);
    } catch (...) {
        const std::string origin = ContentOriginOf(context);
        Write(LogLevel::Error, "Exception: unknown" + (origin.empty() ? std::string() : " (in " + origin + ")"), context);
    }
}

void Debug::SetConsoleLevel(LogLevel level) { g_consoleLevel = level; }

// Leaves g_capture alone: a live capture goes on receiving lines across a reset.
void Debug::ResetState() { g_consoleLevel = LogLevel::Info; }

LogCapture::LogCapture() : previous_(g_capture) { g_capture = this; }

LogCapture::~LogCapture() { g_capture = previous_; }

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::vector<std::string> out;
    for (const LogLine& line : lines_)
        if (line.level == level) out.push_back(line.text);
    return out;
}

std::vector<std::string> LogCapture::Texts() const {
    std::vector<std::string> out;
    out.reserve(lines_.size());
    for (const LogLine& line : lines_) out.push_back(line.text);
    return out;
}

bool LogCapture::Contains(std::string_view text) const {
    // Compares the whole stored text, which lacks the "Warning: " and "Error: " labels that only
    // the console adds.
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == text; });
}

bool LogCapture::ContainsSubstring(std::string_view part) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.text.find(part) != std::string::npos; });
}

size_t LogCapture::Count(LogLevel level) const {
    return static_cast<size_t>(
        std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.level == level; }));
}

} // namespace engine
