#pragma once
// A camera: where the view is from, how it projects, what it clears to and
// where it renders. Headless runs draw nothing; Render counts the frames
// asked for, and the projection maths (viewport and screen rays) is exact.
//
// The camera looks along its transform's forward (+Z); the viewport runs
// from (0, 0) bottom left to (1, 1) top right.
//
// What it draws: the objects on the layers of its culling mask. A base
// camera may carry a stack of overlay cameras that draw on top of it, in
// stack order, after its post-processing; so layers an overlay camera takes
// out of the base camera's mask stay untouched by the base's effects.

#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/color.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"
#include "engine/render/render_texture.h"

namespace engine {

enum class CameraRenderType { Base = 0, Overlay = 1 };

class Camera final : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // The first enabled camera tagged "MainCamera" in the loaded scenes.
    static Camera* main();

    float fieldOfView = 60.0f; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f; // half the view's height
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};
    int cullingMask = -1; // a bit per layer; every layer by default
    bool renderPostProcessing = false;
    CameraRenderType renderType = CameraRenderType::Base;

    bool DrawsLayer(int layer) const;

    // Overlay cameras drawn after this one; only a base camera's stack is
    // drawn, and a camera is in it at most once.
    const std::vector<Ref<Camera>>& cameraStack() const { return cameraStack_; }
    bool StackContains(const Camera* camera) const;
    // False (and nothing added) for itself, none or one already there.
    bool AddToStack(Camera* camera);
    bool RemoveFromStack(const Camera* camera);

    // Width over height: the target's, else the screen's, unless set.
    float aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_ = 0.0f; }

    RenderTexture* targetTexture() const { return targetTexture_.get(); }
    void SetTargetTexture(RenderTexture* texture) { targetTexture_ = texture; }

    // A ray from the near plane through a viewport point (z ignored).
    Ray ViewportPointToRay(Vector3 viewportPoint) const;
    // The same through a point in pixels of the target (or the screen).
    Ray ScreenPointToRay(Vector3 screenPoint) const;
    // The inverse: a world point as (viewport x, viewport y, distance along
    // forward). A point in the camera's own plane has no perspective image;
    // its x and y are then infinite or NaN, as the division gives.
    Vector3 WorldToViewportPoint(Vector3 worldPoint) const;
    // The same in pixels of the target (or the screen).
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    // The world point at viewport (x, y) and distance z along forward.
    Vector3 ViewportToWorldPoint(Vector3 viewportPoint) const;
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;

    void Render();
    int renderCount() const { return renderCount_; }
    // The target and background of the last Render.
    RenderTexture* lastRenderTarget() const { return lastRenderTarget_.get(); }
    Color lastRenderBackground() const { return lastRenderBackground_; }

    static void Describe(TypeBuilder<Camera>& t);

private:
    int pixelWidth() const;
    int pixelHeight() const;

    float aspect_ = 0.0f;
    std::vector<Ref<Camera>> cameraStack_;
    Ref<RenderTexture> targetTexture_;
    Ref<RenderTexture> lastRenderTarget_;
    Color lastRenderBackground_{};
    int renderCount_ = 0;
};

} // namespace engine
