#pragma once
// Text to pixels with TrueType fonts of the system, for the renderer's text
// quads: DejaVu Sans (Debian's fonts-dejavu-core) draws what it has, and a
// fallback font draws the characters it lacks (Chinese: WenQuanYi Micro Hei
// from fonts-wqy-microhei, else Zen Hei or Noto Sans CJK when installed).
//
//   engine::TextRaster raster;                       // the default fonts
//   engine::TextBitmap b;
//   if (raster.Render("金币不足！", 36, b)) upload(b.rgba, b.width, b.height);
//
//   engine::TextRaster plain({});                    // no fallback: boxes
//
// A missing main font is logged once and every text then draws as nothing; a
// missing fallback is logged once and the main font draws its boxes.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

struct TextBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // white glyphs, coverage in alpha; top row first
};

// The fallback fonts tried in order; the first that opens is used.
std::vector<std::string> DefaultTextFallbacks();

class TextRaster {
public:
    TextRaster() : TextRaster(DefaultTextFallbacks()) {}
    explicit TextRaster(std::vector<std::string> fallbacks);
    ~TextRaster();
    TextRaster(const TextRaster&) = delete;
    TextRaster& operator=(const TextRaster&) = delete;

    bool Render(const std::string& text, int pixelSize, TextBitmap& out);
    // The fallback font in use; empty when none opened (yet).
    const std::string& FallbackPath() const { return fallbackPath_; }

private:
    struct Fonts {
        void* main = nullptr;
        void* fallback = nullptr;
    };
    const Fonts& FontsOf(int pixelSize);
    void* OpenFallback(int pixelSize);

    std::map<int, Fonts> fonts_;
    std::vector<std::string> fallbacks_;
    std::string fallbackPath_;
    bool fallbackMissingLogged_ = false;
    bool ready_ = false;
};

} // namespace engine
