/*
 * Hands out temporary textures, counts those still out and holds the active one, in state shared
 * by the whole process. GetTemporary and SetActive both install the reset hook first, so it is in
 * place before they change that state.
 */
#include "engine/render/render_texture.h"

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"

namespace engine {

namespace {

Ref<RenderTexture> activeTexture;
int temporaries = 0;

void HookReset() {
    // Never cleared again, so the hook is added once however many resets run.
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    AddResetHook(&RenderTexture::ResetState);
}

} // namespace

RenderTexture::RenderTexture(int width, int height, int depthBuffer)
    : width_(width), height_(height), depth_(depthBuffer) {}

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depthBuffer) {
    HookReset();
    // A refused size returns null before the count goes up.
    if (width < 1 || height < 1) {
        Debug::LogError("RenderTexture.GetTemporary: a texture needs a size of at least 1 x 1");
        return nullptr;
    }
    RenderTexture* texture = Object::New<RenderTexture>(width, height, depthBuffer);
    texture->SetName("TempBuffer " + std::to_string(width) + "x" + std::to_string(height));
    texture->temporary_ = true;
    ++temporaries;
    return texture;
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    // The flag is on while a texture is out, so one that GetTemporary did not mark is left alone
    // and the count stays right.
    if (texture == nullptr || !texture->temporary_) return;
    texture->temporary_ = false;
    --temporaries;
    Object::DestroyImmediate(texture);
}

int RenderTexture::temporaryCount() { return temporaries; }

RenderTexture* RenderTexture::active() { return activeTexture.get(); }

void RenderTexture::SetActive(RenderTexture* texture) {
    HookReset();
    activeTexture = texture;
}

void RenderTexture::ResetState() {
    activeTexture = nullptr;
    temporaries = 0;
}

} // namespace engine
