#pragma once
// A texture held in memory. Headless runs keep no pixels: a texture is its
// size and format, and what was read into it and applied is recorded.

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/rect.h"

namespace engine {

enum class TextureFormat { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };

class Texture2D final : public Object {
public:
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);
    Texture2D() : Texture2D(2, 2) {}

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    bool mipChain() const { return mipChain_; }

    // Copies a rectangle of the active render target to (destX, destY).
    void ReadPixels(const Rect& source, int destX, int destY);
    void Apply() { ++applyCount_; }

    // What the last read took: its rectangle and target size (0 x 0: the screen).
    const Rect& lastReadRect() const { return lastReadRect_; }
    int lastReadTargetWidth() const { return lastReadTargetWidth_; }
    int lastReadTargetHeight() const { return lastReadTargetHeight_; }
    int readCount() const { return readCount_; }
    int applyCount() const { return applyCount_; }

    static void Describe(TypeBuilder<Texture2D>& t) { t.Base<Object>(); }

private:
    int width_;
    int height_;
    TextureFormat format_;
    bool mipChain_;
    Rect lastReadRect_{};
    int lastReadTargetWidth_ = 0;
    int lastReadTargetHeight_ = 0;
    int readCount_ = 0;
    int applyCount_ = 0;
};

} // namespace engine
