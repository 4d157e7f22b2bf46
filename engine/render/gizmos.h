#pragma once
// Debug drawing for the editor's scene view. Nothing is drawn headless:
// in the editor each call is recorded (in world space, through the current
// drawing matrix, with the current colour) so tools and tests can read it
// back; at run time the calls do nothing.
//
//   Gizmos::SetColor(Color::Red());
//   Gizmos::DrawLine(a, b);          // Gizmos::lines().back() is a to b, red

#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"

namespace engine {

class Gizmos final {
public:
    struct Line {
        Vector3 from;
        Vector3 to;
        Color color;
    };
    // A sphere keeps the matrix it was drawn in: a scaled or skewed matrix
    // makes it an ellipsoid, which a centre and radius cannot say.
    struct Sphere {
        Vector3 center;
        float radius = 0.0f;
        Color color;
        Matrix4x4 matrix;
    };

    Gizmos() = delete;

    static Color color();
    static void SetColor(Color color);
    // Local drawing space; the identity draws in world space.
    static const Matrix4x4& matrix();
    static void SetMatrix(const Matrix4x4& matrix);

    static void DrawLine(Vector3 from, Vector3 to);
    static void DrawWireSphere(Vector3 center, float radius);
    // The twelve edges of the box, as lines.
    static void DrawWireCube(Vector3 center, Vector3 size);

    // What the editor was asked to draw since the last Clear.
    static const std::vector<Line>& lines();
    static const std::vector<Sphere>& spheres();
    // Forgets the recorded shapes; the colour and matrix stay.
    static void Clear();

private:
    static bool Recording();
};

} // namespace engine
