#pragma once
// Text to pixels with a TrueType font of the system (DejaVu Sans from
// Debian's fonts-dejavu-core), for the renderer's text quads.
//
//   engine::TextRaster raster;
//   engine::TextBitmap b;
//   if (raster.Render("75", 36, b)) upload(b.rgba, b.width, b.height);
//
// A missing font is logged once and every text then draws as nothing.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct TextBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // white glyphs, coverage in alpha; top row first
};

class TextRaster {
public:
    TextRaster();
    ~TextRaster();
    TextRaster(const TextRaster&) = delete;
    TextRaster& operator=(const TextRaster&) = delete;

    bool Render(const std::string& text, int pixelSize, TextBitmap& out);

private:
    void* Font(int pixelSize);
    std::map<int, void*> fonts_;
    bool ready_ = false;
};

} // namespace engine
