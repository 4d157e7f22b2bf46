/*
 * Turns a UTF-8 string into one bitmap by way of SDL_ttf. Render gets the fonts for the size from
 * a cache, cuts the text into runs that each use one font, draws every run to its own surface and
 * copies the surfaces side by side on a common baseline. Fonts are opened on first use of a size
 * and stay open until the TextRaster is destroyed. The fallback file that first opens is
 * remembered and used for later sizes.
 */
#include "engine/window/text_raster.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/core/diagnostics/debug.h"

namespace engine {

namespace {

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// One stretch of text drawn with one font.
struct Run {
    TTF_Font* font = nullptr;
    std::string text;
};

// The code point at text[at], advancing at; malformed bytes read as U+FFFD.
Uint32 NextCodePoint(const std::string& text, size_t& at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // The lead byte's high bits tell the sequence length. 0 marks a byte that cannot start a
    // character, such as a stray continuation byte.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || at + static_cast<size_t>(length) > text.size()) {
        // Malformed input moves on by a single byte, so the caller's loop makes progress and can
        // pick up again at the next valid character.
        ++at;
        return 0xFFFD;
    }
    // The mask keeps the lead's payload bits, and each further byte adds six. For C3 A9, C3 & 1F
    // is 3, and 3 << 6 | 29 gives E9.
    Uint32 point = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(at + static_cast<size_t>(i));
        if ((next & 0xC0) != 0x80) {
            ++at;
            return 0xFFFD;
        }
        point = (point << 6) | (next & 0x3F);
    }
    at += static_cast<size_t>(length);
    return point;
}

// Runs of the text by the font that has each character: the main font
// unless only the fallback has it.
std::vector<Run> SplitRuns(const std::string& text, TTF_Font* main, TTF_Font* fallback) {
    std::vector<Run> runs;
    for (size_t at = 0; at < text.size();) {
        const size_t begin = at;
        const Uint32 point = NextCodePoint(text, at);
        TTF_Font* font = main;
        // A character that neither font has stays with the main font, which draws its box. With no
        // fallback the whole text becomes one run.
        if (fallback != nullptr && !TTF_GlyphIsProvided32(main, point) && TTF_GlyphIsProvided32(fallback, point))
            font = fallback;
        if (runs.empty() || runs.back().font != font) runs.push_back({font, {}});
        // The original bytes are copied, not the decoded code point, so the runs joined together
        // give the text back unchanged.
        runs.back().text.append(text, begin, at - begin);
    }
    return runs;
}

SDL_Surface* RenderRun(const Run& run) {
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(run.font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) return nullptr;
    // SDL_ttf draws blended text as ARGB8888. On a little-endian machine ABGR8888 lies in memory
    // as R, G, B, A, the order that TextBitmap holds. The caller frees the result, which is null
    // if either step fails.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(rendered);
    return surface;
}

} // namespace

std::vector<std::string> DefaultTextFallbacks() {
    return {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
            "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"};
}

TextRaster::TextRaster(std::vector<std::string> fallbacks) : fallbacks_(std::move(fallbacks)) {
    // A library that is already running is used as it is. If the start fails, ready_ stays false
    // and Render returns false for every text.
    ready_ = TTF_WasInit() != 0 || TTF_Init() == 0;
    if (!ready_) Debug::LogError(std::string("Text: cannot start the font library: ") + TTF_GetError());
}

TextRaster::~TextRaster() {
    for (auto& [size, fonts] : fonts_) {
        // A size whose font did not open is cached with null pointers, hence the checks.
        if (fonts.main != nullptr) TTF_CloseFont(static_cast<TTF_Font*>(fonts.main));
        if (fonts.fallback != nullptr) TTF_CloseFont(static_cast<TTF_Font*>(fonts.fallback));
    }
}

void* TextRaster::OpenFallback(int pixelSize) {
    // Once a file has opened, other sizes use that same file without searching the list again.
    if (!fallbackPath_.empty()) return TTF_OpenFont(fallbackPath_.c_str(), pixelSize);
    for (const std::string& path : fallbacks_) {
        if (TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize)) {
            fallbackPath_ = path;
            return font;
        }
    }
    // An empty list is a choice to have no fallback, so it brings no warning.
    if (!fallbacks_.empty() && !fallbackMissingLogged_)
        Debug::LogWarning("Text: no fallback font could be opened (install fonts-wqy-microhei); characters that "
                          "DejaVu Sans lacks draw as boxes");
    fallbackMissingLogged_ = true;
    return nullptr;
}

const TextRaster::Fonts& TextRaster::FontsOf(int pixelSize) {
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    Fonts fonts;
    fonts.main = TTF_OpenFont(kFontPath, pixelSize);
    if (fonts.main == nullptr && fonts_.empty()) Debug::LogError(std::string("Text: cannot open the font ") + kFontPath);
    if (fonts.main != nullptr) fonts.fallback = OpenFallback(pixelSize);
    // A failed open is cached too, so the file is not tried again for that size at each text.
    // References into a std::map stay valid when other sizes are added later.
    return fonts_.emplace(pixelSize, fonts).first->second;
}

bool TextRaster::Render(const std::string& text, int pixelSize, TextBitmap& out) {
    if (!ready_ || text.empty() || pixelSize < 1) return false;
    // Sizes above 512 share the font of 512, so a request for 600 comes out smaller than asked.
    const Fonts& fonts = FontsOf(std::min(pixelSize, 512));
    auto* main = static_cast<TTF_Font*>(fonts.main);
    if (main == nullptr) return false;
    const std::vector<Run> runs = SplitRuns(text, main, static_cast<TTF_Font*>(fonts.fallback));
    // The runs side by side on one baseline.
    int ascent = 0, descent = 0;
    for (const Run& run : runs) {
        ascent = std::max(ascent, TTF_FontAscent(run.font));
        // SDL_ttf gives the descent as a negative number. With fonts of 34/-9 and 36/-8, ascent is
        // 36, descent 9 and the height 45, and runs of the first font start at row 2.
        descent = std::max(descent, -TTF_FontDescent(run.font));
    }
    std::vector<std::pair<SDL_Surface*, int>> surfaces; // with their top row
    int width = 0, height = ascent + descent;
    for (const Run& run : runs) {
        SDL_Surface* surface = RenderRun(run);
        // A run that cannot be drawn is left out, and the others close up around it.
        if (surface == nullptr) continue;
        const int top = ascent - TTF_FontAscent(run.font);
        surfaces.emplace_back(surface, top);
        width += surface->w;
        height = std::max(height, top + surface->h);
    }
    // Nothing has been written to out up to here, so a false return leaves the caller's bitmap as
    // it was.
    if (surfaces.empty() || width == 0 || height == 0) {
        for (auto& [surface, top] : surfaces) SDL_FreeSurface(surface);
        return false;
    }
    out.width = width;
    out.height = height;
    // White everywhere, as the font library draws: only the alpha tells the glyphs.
    out.rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 255);
    for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 0;
    int left = 0;
    for (auto& [surface, top] : surfaces) {
        SDL_LockSurface(surface);
        // Copied row by row, because a surface's pitch may be wider than its pixels. Runs never
        // overlap, so a plain copy does and no blending is needed.
        for (int y = 0; y < surface->h && top + y < height; ++y)
            std::memcpy(out.rgba.data() + (static_cast<size_t>(top + y) * static_cast<size_t>(width) + static_cast<size_t>(left)) * 4,
                        static_cast<const std::uint8_t*>(surface->pixels) + static_cast<size_t>(y) * static_cast<size_t>(surface->pitch),
                        static_cast<size_t>(surface->w) * 4);
        SDL_UnlockSurface(surface);
        left += surface->w;
        SDL_FreeSurface(surface);
    }
    return true;
}

} // namespace engine
