// Parsing JSON from outside: the nesting bound, failures of the JSON library
// as error texts, and short previews for log lines.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/types/json_input.h"

namespace {

using engine::JsonPreview;
using engine::kMaxJsonNesting;
using engine::ParseJsonInput;

std::string Nested(size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); }

TEST(JsonInputTest, TextIsRefusedWithAReasonAndTheTargetKept) {
    struct Case {
        std::string text;
        std::string why; // empty: it parses
    };
    const Case cases[] = {
        {Nested(kMaxJsonNesting), ""},
        {Nested(kMaxJsonNesting + 1), "nested deeper than 256 levels"},
        {std::string(100000, '['), "nested deeper than 256 levels"},
        {R"({"text": ")" + std::string(1000, '[') + R"("})", ""}, // brackets inside a string do not nest
        {R"({"quote": "\"[[", "x": 1})", ""},
        {R"({"x": 1e400})", "malformed JSON: number overflow parsing '1e400'"},
        {R"({"x": )", "malformed JSON: parse error at line 1, column 7: syntax error while parsing value - "
                      "unexpected end of input; expected '[', '{', or a literal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        nlohmann::json plain = "kept";
        nlohmann::ordered_json ordered = "kept";
        EXPECT_EQ(ParseJsonInput(c.text, plain), c.why);
        EXPECT_EQ(ParseJsonInput(c.text, ordered), c.why);
        if (!c.why.empty()) {
            EXPECT_EQ(plain, "kept");
            EXPECT_EQ(ordered, "kept");
        }
    }
}

TEST(JsonInputTest, PreviewsAreShortAndWholeCharacters) {
    EXPECT_EQ(JsonPreview(nlohmann::json{{"ref", 3}}), R"({"ref":3})");
    const std::string cut = JsonPreview(nlohmann::json(std::string(500, 'a')));
    EXPECT_EQ(cut, "\"" + std::string(79, 'a') + "...");
    // A two-byte character across the cut is left out whole.
    const std::string accented = "a" + std::string(100, 'x').replace(77, 2, "\xC3\xA9");
    EXPECT_EQ(JsonPreview(nlohmann::json(accented)), "\"a" + std::string(77, 'x') + "...");
}

} // namespace
