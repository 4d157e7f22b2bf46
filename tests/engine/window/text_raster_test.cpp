// The text raster's fallback font: characters DejaVu Sans lacks (Chinese)
// are drawn with the CJK fallback as glyphs of their own; without it they
// are the main font's boxes, all alike.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/window/text_raster.h"

namespace engine {
namespace {

// The alpha of one column range of a bitmap, as a picture to compare.
std::vector<std::uint8_t> Columns(const TextBitmap& b, int from, int to) {
    std::vector<std::uint8_t> alpha;
    for (int y = 0; y < b.height; ++y)
        for (int x = from; x < to && x < b.width; ++x) alpha.push_back(b.rgba[(static_cast<size_t>(y) * b.width + x) * 4 + 3]);
    return alpha;
}

int Ink(const TextBitmap& b) {
    int count = 0;
    for (size_t i = 3; i < b.rgba.size(); i += 4) count += b.rgba[i] > 128;
    return count;
}

TEST(TextRaster, ChineseIsDrawnWithTheFallbackFontAndDiffersFromTheBoxesWithoutIt) {
    TextRaster withFallback;
    TextRaster withoutFallback(std::vector<std::string>{});
    TextBitmap drawn, boxes;
    ASSERT_TRUE(withFallback.Render("金币", 40, drawn));
    ASSERT_TRUE(withoutFallback.Render("金币", 40, boxes));
    ASSERT_FALSE(withFallback.FallbackPath().empty()) << "a CJK font is installed (scripts/deps.sh)";
    EXPECT_TRUE(withoutFallback.FallbackPath().empty());

    // Without the fallback both characters are the same box; with it they differ.
    ASSERT_EQ(boxes.width % 2, 0);
    EXPECT_EQ(Columns(boxes, 0, boxes.width / 2), Columns(boxes, boxes.width / 2, boxes.width));
    EXPECT_NE(Columns(drawn, 0, drawn.width / 2), Columns(drawn, drawn.width / 2, drawn.width));
    EXPECT_NE(drawn.rgba, boxes.rgba);
    EXPECT_GT(Ink(drawn), 100);
}

TEST(TextRaster, MixedTextIsItsRunsSideBySide) {
    TextRaster raster;
    TextBitmap latin, mixed, chinese;
    ASSERT_TRUE(raster.Render("30", 32, latin));
    ASSERT_TRUE(raster.Render("余额不足30元", 32, mixed));
    ASSERT_TRUE(raster.Render("余额不足", 32, chinese));
    EXPECT_GE(mixed.width, latin.width + chinese.width) << "the runs side by side";
    EXPECT_GE(mixed.height, latin.height);
    EXPECT_GE(mixed.height, chinese.height);
}

TEST(TextRaster, MalformedUtf8AndEmptyTextDrawSafely) {
    TextRaster raster;
    TextBitmap out;
    EXPECT_FALSE(raster.Render("", 20, out));
    EXPECT_FALSE(raster.Render("x", 0, out));
    EXPECT_TRUE(raster.Render(std::string("a\xE4\xB8") + "\xFF" + "b", 20, out)) << "cut and stray bytes read as U+FFFD";
    EXPECT_GT(out.width, 0);
}

} // namespace
} // namespace engine
