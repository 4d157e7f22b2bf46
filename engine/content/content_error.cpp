/*
 * Builds and logs the one-line text of a content error; LogContentError formats through
 * FormatContentError, and callers join the field path beforehand with JoinFieldPath.
 */
#include "engine/content/content_error.h"

#include <algorithm>
#include <cctype>

#include "engine/core/diagnostics/debug.h"

namespace engine {
namespace {

bool IsIndex(const std::string& part) {
    // The unsigned char parameter matters: isdigit is undefined for negative char values, which
    // UTF-8 bytes can be.
    return !part.empty() && std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isdigit(c); });
}

} // namespace

std::string JoinFieldPath(const std::vector<std::string>& path) {
    std::string out;
    for (const std::string& part : path) {
        if (part.empty()) continue;
        if (IsIndex(part)) {
            out += "[" + part + "]";
        } else if (part.front() == '[' || part.front() == '(') {
            out += part;
        } else {
            // Only a name takes a dot, and not at the start: "objects", "3", "speed" gives
            // objects[3].speed.
            if (!out.empty()) out += ".";
            out += part;
        }
    }
    return out;
}

std::string FormatContentError(std::string_view file, std::string_view fieldPath, std::string_view message) {
    std::string text = "Content error in " + std::string(file);
    if (!fieldPath.empty()) text += " at " + std::string(fieldPath);
    return text + ": " + std::string(message);
}

void LogContentError(std::string_view file, std::string_view fieldPath, std::string_view message) {
    Debug::LogError(FormatContentError(file, fieldPath, message));
}

} // namespace engine
