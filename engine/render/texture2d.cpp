/*
 * Stands in for pixel reads by recording the source rectangle and the size of the target active at
 * the call.
 */
#include "engine/render/texture2d.h"

#include "engine/render/render_texture.h"

namespace engine {

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : width_(width), height_(height), format_(format), mipChain_(mipChain) {}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    (void)destX;
    (void)destY;
    // Looked up at each read, so the target must be made active before ReadPixels is called.
    const RenderTexture* target = RenderTexture::active();
    lastReadRect_ = source;
    lastReadTargetWidth_ = target != nullptr ? target->width() : 0;
    lastReadTargetHeight_ = target != nullptr ? target->height() : 0;
    ++readCount_;
}

} // namespace engine
