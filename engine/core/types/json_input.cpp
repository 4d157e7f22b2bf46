#include "engine/core/types/json_input.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr size_t kPreviewLength = 80;

// The deepest nesting of brackets outside strings; malformed text is left
// for the parser to name.
size_t NestingDepth(std::string_view text) {
    size_t depth = 0;
    size_t deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

template <class Json>
std::string Parse(std::string_view text, Json& out) {
    if (NestingDepth(text) > kMaxJsonNesting)
        return "nested deeper than " + std::to_string(kMaxJsonNesting) + " levels";
    try {
        out = Json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // The library's text starts with its own error code in brackets.
        std::string detail = e.what();
        if (size_t end = detail.find("] "); end != std::string::npos) detail = detail.substr(end + 2);
        return "malformed JSON: " + detail;
    }
    return {};
}

} // namespace

std::string ParseJsonInput(std::string_view text, nlohmann::json& out) { return Parse(text, out); }

std::string ParseJsonInput(std::string_view text, nlohmann::ordered_json& out) { return Parse(text, out); }

std::string JsonPreview(const nlohmann::json& value) {
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() <= kPreviewLength) return text;
    // Cut on a character boundary, never inside a UTF-8 sequence.
    size_t cut = kPreviewLength;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
    return text + "...";
}

} // namespace engine
