/*
 * Photographs a template by cloning it under snapshotPoint_, backing the camera off along its view
 * direction and rendering into a temporary target. TakeSnapshotSprite stages the clone and leaves
 * rendering to TakeSnapshot, which can also be called alone for the scene as it stands. The clone
 * must live until the pixels are read and is destroyed right after. The camera keeps the position
 * and background colour it was given.
 */
#include "framework/foundation/scene/snapshot_taker.h"

#include <algorithm>

#include "engine/core/diagnostics/debug.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"

namespace kestrun {

void SnapshotTaker::TakeSnapshotSprite(const engine::SceneObject& templateObject, engine::Color background,
                                       int width, int height, engine::Sprite*& sprite, engine::Texture2D*& texture) {
    engine::SceneObject* clone = engine::SceneObject::Instantiate(templateObject, snapshotPoint_.get());
    clone->transform()->SetLocalPosition(engine::Vector3::Zero());
    clone->transform()->SetLocalRotation(engine::Quaternion::Identity());

    const engine::Renderer* renderer = clone->GetComponent<engine::Renderer>();
    if (renderer != nullptr && camera_) {
        const engine::Bounds& bounds = renderer->bounds();
        // The largest half-extent sets the distance: extents (1, 2, 0.5) give size 2, so the
        // camera stands 2 * 0.5 + 2 = 3 units before the centre of the bounds. Without a renderer
        // the camera stays where it is and the picture is still taken.
        const float size = std::max({bounds.extents.x, bounds.extents.y, bounds.extents.z});
        // Half the size plus the size again: the object fills the view.
        engine::Transform* view = camera_->transform();
        view->SetPosition(bounds.center - view->forward() * (size * 0.5f + size));
    }
    texture = TakeSnapshot(background, width, height);
    sprite = texture != nullptr
                 ? engine::Sprite::Create(texture,
                                          {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)},
                                          engine::Vector2::Zero())
                 : nullptr;
    engine::Object::DestroyImmediate(clone);
}

engine::Texture2D* SnapshotTaker::TakeSnapshot(engine::Color backgroundColor, int width, int height) {
    if (!camera_) {
        engine::Debug::LogError("SnapshotTaker needs a camera to take a snapshot", this);
        return nullptr;
    }
    engine::Camera& camera = *camera_;
    // Alpha is forced to 0, whatever the caller passed, so that areas nothing is drawn on can stay
    // transparent in the ARGB32 texture.
    camera.backgroundColor = {backgroundColor.r, backgroundColor.g, backgroundColor.b, 0.0f};
    engine::RenderTexture* target = engine::RenderTexture::GetTemporary(width, height, 24);
    if (target == nullptr) return nullptr;
    camera.SetTargetTexture(target);
    camera.Render();
    engine::RenderTexture* previous = engine::RenderTexture::active();
    // ReadPixels reads from the active render texture, so the target is made active first and the
    // previous one is put back afterwards.
    engine::RenderTexture::SetActive(target);
    auto* texture = engine::Object::New<engine::Texture2D>(width, height, engine::TextureFormat::ARGB32, false);
    texture->ReadPixels({0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)}, 0, 0);
    texture->Apply();
    engine::RenderTexture::SetActive(previous);
    // The camera lets go of the target before it is released, since a temporary texture may be
    // handed out again.
    camera.SetTargetTexture(nullptr);
    engine::RenderTexture::ReleaseTemporary(target);
    return texture;
}

} // namespace kestrun
