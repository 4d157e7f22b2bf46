/*
 * Collects what a camera sees into plain arrays. BuildFrame clears the output, rejects a size it
 * can't use, then fills the base view, the post-processing values, the overlay views and last the
 * UI. AddView runs the same collectors for the base camera and for an overlay, and each collector
 * drops components on layers that camera doesn't draw. The UI is gathered once per frame, whatever
 * the camera. ProjectToPixels later reuses the stored matrices to place world points on the
 * picture.
 */
#include "engine/window/frame.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene/transform.h"
#include "engine/math/matrix4x4.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/post_process_volume.h"
#include "engine/render/scene_walk.h"
#include "engine/rope/rope_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_geometry.h"

namespace engine {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

Mat4 ToMat4(const Matrix4x4& m) {
    Mat4 out{};
    for (int i = 0; i < 16; ++i) out[i] = m[i];
    return out;
}

// World to camera space: right, up and forward of the camera as rows, so
// camera space keeps the engine's left-handed axes (+Z ahead).
Mat4 ViewMatrix(const Transform& t) {
    const Quaternion q = t.rotation();
    const Vector3 r = q * Vector3{1, 0, 0};
    const Vector3 u = q * Vector3{0, 1, 0};
    const Vector3 f = q * Vector3{0, 0, 1};
    const Vector3 p = t.position();
    // Listed column by column. The last column is minus the camera position measured along each
    // axis: an unrotated camera at z = -10 gets +10 there, which puts the world origin at depth
    // 10.
    return {r.x, u.x, f.x, 0, r.y, u.y, f.y, 0, r.z, u.z, f.z, 0,
            -Vector3::Dot(r, p), -Vector3::Dot(u, p), -Vector3::Dot(f, p), 1};
}

// Camera space (+Z ahead) to clip space, depth -1 at the near plane and +1
// at the far one.
Mat4 ProjectionMatrix(const Camera& camera, float aspect) {
    const float n = camera.nearClipPlane;
    const float f = camera.farClipPlane;
    Mat4 m{};
    if (camera.orthographic) {
        // orthographicSize is half the visible height. w stays 1, so depth is linear: with n = 1
        // and f = 3, m[10] is 1 and m[14] is -2, which takes 1 to -1 and 3 to +1.
        const float h = camera.orthographicSize;
        m[0] = 1.0f / (h * aspect);
        m[5] = 1.0f / h;
        m[10] = 2.0f / (f - n);
        m[14] = -(f + n) / (f - n);
        m[15] = 1.0f;
        return m;
    }
    // The field of view is vertical and in degrees; the width follows from the aspect.
    const float cot = 1.0f / std::tan(camera.fieldOfView * 0.5f * kDegToRad);
    m[0] = cot / aspect;
    m[5] = cot;
    m[10] = (f + n) / (f - n);
    // Copies the camera-space depth into w, so the later divide shrinks distant things. With n = 1
    // and f = 3, m[10] is 2 and m[14] is -3: depth 1 gives -1 / 1 = -1, depth 3 gives 3 / 3 = +1.
    m[11] = 1.0f;
    m[14] = -2.0f * f * n / (f - n);
    return m;
}

Vector4 Multiply(const Mat4& m, Vector4 v) {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w, m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
            m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w, m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
}

bool Draws(const Camera& camera, const Component& c) { return camera.DrawsLayer(c.sceneObject()->layer()); }

// A filled surface as two pieces along its local x (the meshes span -0.5 ..
// 0.5): the filled share in its colour from the low end, the rest dimmed.
void AddFilledSolid(const MeshRenderer& r, FrameSolid solid, float share, FrameView& out) {
    const Matrix4x4 world = r.transform()->localToWorldMatrix();
    const Color full = solid.color;
    if (share > 0.0f) {
        // The piece is placed in local space before the world matrix applies, so the split follows
        // the object's rotation and scale. A share of 0.25 is centred at -0.375 and covers -0.5 to
        // -0.25; the rest is centred at 0.125 and covers -0.25 to 0.5. A share of 0 or 1 yields a
        // single piece, so no zero-width solid is emitted.
        solid.model = ToMat4(world * Matrix4x4::TRS({-0.5f + 0.5f * share, 0, 0}, Quaternion::Identity(), {share, 1, 1}));
        out.solids.push_back(solid);
    }
    if (share < 1.0f) {
        const float rest = 1.0f - share;
        solid.model = ToMat4(world * Matrix4x4::TRS({0.5f - 0.5f * rest, 0, 0}, Quaternion::Identity(), {rest, 1, 1}));
        solid.color = {full.r * 0.25f, full.g * 0.25f, full.b * 0.25f, full.a};
        out.solids.push_back(solid);
    }
}

void AddSolids(const Camera& camera, FrameView& out) {
    ForEachActiveComponent<MeshRenderer>([&](MeshRenderer& r) {
        if (!Draws(camera, r)) return;
        FrameSolid solid;
        // A mesh name that isn't a known primitive leaves the renderer out of the frame.
        if (!ParsePrimitiveMesh(r.mesh, solid.mesh)) return;
        solid.color = r.color();
        float share = 0.0f;
        if (r.TryGetFill(share)) {
            AddFilledSolid(r, solid, share, out);
            return;
        }
        solid.model = ToMat4(r.transform()->localToWorldMatrix());
        out.solids.push_back(solid);
    });
}

void AddTubes(const Camera& camera, FrameView& out) {
    // Shared by all the ropes of this call to reuse their storage, hence the clearing before each
    // Polyline.
    std::vector<Vector3> points;
    std::vector<int> starts;
    ForEachActiveComponent<RopeExtrudedRenderer>([&](RopeExtrudedRenderer& r) {
        if (!Draws(camera, r)) return;
        points.clear();
        starts.clear();
        r.Polyline(points, &starts);
        // Points without start indices count as one unbroken piece.
        if (starts.empty() && !points.empty()) starts.push_back(0);
        for (size_t i = 0; i < starts.size(); ++i) {
            const size_t begin = static_cast<size_t>(starts[i]);
            // A piece runs up to the next start, the last one to the end of the points: 7 points
            // with starts 0 and 4 give points 0 to 3 and 4 to 6.
            const size_t end = i + 1 < starts.size() ? static_cast<size_t>(starts[i + 1]) : points.size();
            // A tube needs at least two points, and a piece may not reach past the array.
            if (end <= begin + 1 || end > points.size()) continue;
            FrameTube tube;
            tube.points.assign(points.begin() + static_cast<std::ptrdiff_t>(begin),
                               points.begin() + static_cast<std::ptrdiff_t>(end));
            tube.radius = r.thickness();
            tube.color = r.color;
            out.tubes.push_back(std::move(tube));
        }
    });
}

void AddLines(const Camera& camera, FrameView& out) {
    ForEachActiveComponent<LineRenderer>([&](LineRenderer& r) {
        if (!Draws(camera, r)) return;
        FrameLine line;
        for (int i = 0; i < r.positionCount(); ++i) line.points.push_back(r.GetPosition(i));
        // Fewer than two points make no segment. The GL renderer also divides by the point count
        // minus one when it blends the colours.
        if (line.points.size() < 2) return;
        line.startColor = r.startColor;
        line.endColor = r.endColor;
        out.lines.push_back(std::move(line));
    });
}

void AddParticles(const Camera& camera, FrameView& out) {
    ForEachActiveComponent<ParticleSystem>([&](ParticleSystem& p) {
        if (!p.IsAlive() || !Draws(camera, p)) return;
        // A live system is shown as one white point at its transform, not as its separate
        // particles.
        out.points.push_back({p.transform()->position(), 0.15f, Color::White()});
    });
}

void AddUi(Frame& out) {
    std::vector<Canvas*> canvases;
    ForEachActiveComponent<Canvas>([&canvases](Canvas& c) {
        // Nested canvases draw with their root.
        const Transform* parent = c.transform()->parent();
        if (parent == nullptr || parent->sceneObject()->GetComponentInParent<Canvas>() == nullptr)
            canvases.push_back(&c);
    });
    // Stable, so canvases with equal sortingOrder keep the order in which the walk found them.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* canvas : canvases) {
        for (Graphic* g : canvas->sceneObject()->GetComponentsInChildren<Graphic>()) {
            auto* rect = dynamic_cast<RectTransform*>(g->transform());
            Rect screen;
            // A graphic needs a RectTransform and a screen rectangle to be placed at all.
            if (!g->enabled() || rect == nullptr || !UiGeometry::ScreenRect(*rect, screen)) continue;
            FrameUi item{screen.x, screen.y, screen.width, screen.height, g->color};
            if (auto* image = dynamic_cast<Image*>(g)) {
                if (image->type == Image::Type::Filled) {
                    // x and y stay put, so the image fills from the left or from the bottom: a
                    // vertical fill of 0.25 on a height of 200 leaves the lowest 50 pixels. Fill
                    // methods other than Vertical cut the width.
                    if (image->fillMethod == Image::FillMethod::Vertical) item.height *= image->fillAmount();
                    else item.width *= image->fillAmount();
                }
            } else if (auto* text = dynamic_cast<TextLabel*>(g)) {
                if (text->text.empty()) continue;
                item.isText = true;
                item.text = text->text;
                // Brings the font size to screen pixels with the root canvas's scale: 36 at a
                // scale of 0.5 becomes 18.
                item.fontSize = text->fontSize * canvas->scaleFactor();
            } else {
                // Graphics that are neither an image nor a text add nothing to the frame.
                continue;
            }
            out.ui.push_back(std::move(item));
        }
    }
}

void AddView(const Camera& camera, float aspect, FrameView& out) {
    out.view = ViewMatrix(*camera.transform());
    out.projection = ProjectionMatrix(camera, aspect);
    AddSolids(camera, out);
    AddTubes(camera, out);
    AddLines(camera, out);
    AddParticles(camera, out);
}

void AddOverlays(const Camera& base, float aspect, Frame& out) {
    // A camera of another render type has its stack ignored, so stacks don't nest.
    if (base.renderType != CameraRenderType::Base) return;
    for (const Ref<Camera>& entry : base.cameraStack()) {
        const Camera* overlay = entry.get();
        // An authored stack may name the base itself: it is drawn once.
        if (overlay == nullptr || overlay == &base || !overlay->isActiveAndEnabled() || overlay->transform() == nullptr)
            continue;
        FrameView view;
        // Overlays share the base camera's picture, so they take its aspect too.
        AddView(*overlay, aspect, view);
        out.overlays.push_back(std::move(view));
    }
}

} // namespace

bool ParsePrimitiveMesh(const std::string& name, PrimitiveMesh& out) {
    static constexpr std::pair<const char*, PrimitiveMesh> kNames[] = {
        {"cube", PrimitiveMesh::Cube},         {"sphere", PrimitiveMesh::Sphere}, {"capsule", PrimitiveMesh::Capsule},
        {"cylinder", PrimitiveMesh::Cylinder}, {"plane", PrimitiveMesh::Plane},   {"quad", PrimitiveMesh::Quad}};
    for (const auto& [text, mesh] : kNames) {
        // The match is exact and case-sensitive; on failure out keeps its old value.
        if (name == text) {
            out = mesh;
            return true;
        }
    }
    return false;
}

bool BuildFrame(const Camera& camera, int width, int height, Frame& out) {
    // Cleared before the checks, so a failed call can't leave the previous frame's content behind.
    out = Frame{};
    if (width < 1 || height < 1 || camera.transform() == nullptr) return false;
    out.width = width;
    out.height = height;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    out.background = camera.backgroundColor;
    out.ambient = RenderSettings::ambientLight;
    // Without a main light the defaults of Frame stay in place.
    if (Light* light = Light::main()) {
        out.lightDirection = light->transform()->rotation() * Vector3{0, 0, 1};
        const float k = light->intensity;
        // Intensity is folded into the colour, so channels may exceed 1.
        out.lightColor = {light->color.r * k, light->color.g * k, light->color.b * k, 1.0f};
    }
    // Frame derives from FrameView, so the base camera's objects land in the frame itself.
    AddView(camera, aspect, out);
    const PostProcessResult post = PostProcessVolume::Evaluate(camera);
    out.postTint = post.tint;
    out.chromaticAberration = post.chromaticAberration;
    AddOverlays(camera, aspect, out);
    AddUi(out);
    return true;
}

Vector3 ProjectToPixels(const Frame& frame, Vector3 world) { return ProjectToPixels(frame, frame, world); }

Vector3 ProjectToPixels(const Frame& frame, const FrameView& view, Vector3 world) {
    const Vector4 eye = Multiply(view.view, {world.x, world.y, world.z, 1.0f});
    const Vector4 clip = Multiply(view.projection, eye);
    // Under perspective w is the depth, so this is a point level with the camera, which has no
    // place on the picture.
    if (clip.w == 0.0f) return {NAN, NAN, eye.z};
    // Maps -1..1 to 0..width: a centred point in a 1280 wide frame gets 640. A point behind the
    // camera still gets finite x and y under perspective, so callers must check z.
    const float x = (clip.x / clip.w * 0.5f + 0.5f) * static_cast<float>(frame.width);
    const float y = (clip.y / clip.w * 0.5f + 0.5f) * static_cast<float>(frame.height);
    return {x, y, eye.z};
}

} // namespace engine
