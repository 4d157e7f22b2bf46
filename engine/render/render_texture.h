#pragma once
// A texture a camera renders into. Headless runs draw no pixels: a render
// texture is its size and depth, and the temporaries and the active target
// are kept as the engine would keep them, so code that renders can be
// checked at data level.

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"

namespace engine {

class RenderTexture final : public Object {
public:
    RenderTexture(int width, int height, int depthBuffer);
    RenderTexture() : RenderTexture(256, 256, 24) {}

    int width() const { return width_; }
    int height() const { return height_; }
    int depth() const { return depth_; }

    // A texture from the engine's pool; release it when done.
    static RenderTexture* GetTemporary(int width, int height, int depthBuffer = 0);
    static void ReleaseTemporary(RenderTexture* texture);
    // Temporaries handed out and not yet released.
    static int temporaryCount();

    // The target pixels are read from (null: the screen).
    static RenderTexture* active();
    static void SetActive(RenderTexture* texture);

    static void ResetState();
    static void Describe(TypeBuilder<RenderTexture>& t) { t.Base<Object>(); }

private:
    int width_;
    int height_;
    int depth_;
    bool temporary_ = false;
};

} // namespace engine
