#include "engine/window/text_raster.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstring>

#include "engine/core/diagnostics/debug.h"

namespace engine {

namespace {
constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

TextRaster::TextRaster() {
    ready_ = TTF_WasInit() != 0 || TTF_Init() == 0;
    if (!ready_) Debug::LogError(std::string("Text: cannot start the font library: ") + TTF_GetError());
}

TextRaster::~TextRaster() {
    for (auto& [size, font] : fonts_)
        if (font != nullptr) TTF_CloseFont(static_cast<TTF_Font*>(font));
}

void* TextRaster::Font(int pixelSize) {
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(kFontPath, pixelSize);
    if (font == nullptr && fonts_.empty()) Debug::LogError(std::string("Text: cannot open the font ") + kFontPath);
    fonts_[pixelSize] = font;
    return font;
}

bool TextRaster::Render(const std::string& text, int pixelSize, TextBitmap& out) {
    if (!ready_ || text.empty() || pixelSize < 1) return false;
    auto* font = static_cast<TTF_Font*>(Font(pixelSize > 512 ? 512 : pixelSize));
    if (font == nullptr) return false;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) return false;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(rendered);
    if (surface == nullptr) return false;
    out.width = surface->w;
    out.height = surface->h;
    out.rgba.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
    SDL_LockSurface(surface);
    for (int y = 0; y < out.height; ++y)
        std::memcpy(out.rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(out.width) * 4,
                    static_cast<const std::uint8_t*>(surface->pixels) + static_cast<size_t>(y) * static_cast<size_t>(surface->pitch),
                    static_cast<size_t>(out.width) * 4);
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return true;
}

} // namespace engine
