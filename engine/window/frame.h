#pragma once
// One frame of what the render data holds, seen through a camera: plain
// arrays a drawing back end walks, built without any graphics library.
//
//   engine::Frame frame;
//   if (engine::BuildFrame(*engine::Camera::main(), 1280, 720, frame)) backend.Draw(frame);
//
// Building is kept apart from drawing so that what a window shows is
// testable headless, and so the drawing side holds no state the simulation
// could read.

#include <array>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace engine {

class Camera;

enum class PrimitiveMesh { Cube, Sphere, Capsule, Cylinder, Plane, Quad };

// Column-major 4x4, the order a shader reads.
using Mat4 = std::array<float, 16>;

// A renderer whose material names a fill property comes as two solids
// along its local x: the filled share in its colour, the rest dimmed.
struct FrameSolid {
    PrimitiveMesh mesh = PrimitiveMesh::Cube;
    Mat4 model{};
    Color color{};
};

// A tube along a polyline (a rope, or one piece of a torn rope).
struct FrameTube {
    std::vector<Vector3> points;
    float radius = 0.05f;
    Color color{};
};

struct FrameLine {
    std::vector<Vector3> points;
    Color startColor{};
    Color endColor{};
};

struct FramePoint {
    Vector3 position{};
    float size = 0.1f;
    Color color{};
};

// A UI element in screen pixels, origin bottom left: a filled rectangle
// (an image; a filled image only its filled share), or a text centred in
// its rectangle.
struct FrameUi {
    float x = 0, y = 0, width = 0, height = 0;
    Color color{};
    bool isText = false;
    std::string text;
    float fontSize = 36.0f;
};

// What one camera draws of the world: the objects on its culling mask's
// layers, seen through its view and projection.
struct FrameView {
    Mat4 view{};
    Mat4 projection{};
    std::vector<FrameSolid> solids;
    std::vector<FrameTube> tubes;
    std::vector<FrameLine> lines;
    std::vector<FramePoint> points;
};

// The base camera's view, then its post-processing over the whole picture
// (the tint multiplies every pixel), then the overlay cameras of its stack
// on top with their own depth, then the canvases.
struct Frame : FrameView {
    int width = 0;
    int height = 0;
    Color background{};
    Vector3 lightDirection{0.0f, -1.0f, 0.0f}; // the way the light travels
    Color lightColor{};
    Color ambient{};
    Color postTint = Color::White();
    float chromaticAberration = 0.0f; // carried for back ends that can draw it
    std::vector<FrameView> overlays;
    // In drawing order: canvases by sorting order, then hierarchy order.
    std::vector<FrameUi> ui;
};

// Fills out from the loaded scenes. False (out cleared) for a size below
// one pixel. The camera's stack adds the overlays that are enabled.
bool BuildFrame(const Camera& camera, int width, int height, Frame& out);

// The mesh named by a renderer ("cube", "sphere", ...); false for a name it
// does not know.
bool ParsePrimitiveMesh(const std::string& name, PrimitiveMesh& out);

// Where a world point lands in pixels (origin bottom left) under the
// frame's camera (or one of its overlays); z is the depth along forward.
Vector3 ProjectToPixels(const Frame& frame, Vector3 world);
Vector3 ProjectToPixels(const Frame& frame, const FrameView& view, Vector3 world);

} // namespace engine
