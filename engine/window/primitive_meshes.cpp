/*
 * Builds shapes as flat float lists in which three consecutive vertices make a triangle and no
 * vertex is shared. Flat faces go through Quad, and round shapes are a profile of points that
 * Revolve turns about Y. Both end in Vertex, the one place that fixes the order of the six floats.
 * The functions only append, so several pieces can go into one list.
 */
#include "engine/window/primitive_meshes.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

void Vertex(std::vector<float>& out, Vector3 p, Vector3 n) {
    out.insert(out.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
}

// Splits the face along its a-c diagonal, so the corners must be given in order around the edge.
// It adds 6 vertices, or 36 floats, all with the one normal n.
void Quad(std::vector<float>& out, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 n) {
    Vertex(out, a, n), Vertex(out, b, n), Vertex(out, c, n);
    Vertex(out, a, n), Vertex(out, c, n), Vertex(out, d, n);
}

void Cube(std::vector<float>& out) {
    const float h = 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (float s : {-1.0f, 1.0f}) {
            // n points out of the face, while u and v span it. For axis 0 and s = 1 they are +X,
            // +Y and +Z, so the corners lie at x = 0.5 with y and z at plus or minus 0.5. Six
            // faces give 36 vertices.
            Vector3 n{}, u{}, v{};
            (axis == 0 ? n.x : axis == 1 ? n.y : n.z) = s;
            (axis == 0 ? u.y : axis == 1 ? u.z : u.x) = 1.0f;
            v = Vector3::Cross(n, u) * s * s;
            const Vector3 c = n * h;
            Quad(out, c - u * h - v * h, c + u * h - v * h, c + u * h + v * h, c - u * h + v * h, n);
        }
    }
}

// A surface of revolution about Y: profile points (radius, height) with
// their normals' (radial, vertical) parts.
void Revolve(std::vector<float>& out, const std::vector<std::array<float, 4>>& profile, int sides) {
    for (int i = 0; i < sides; ++i) {
        const float a0 = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 = 2.0f * kPi * static_cast<float>(i + 1) / static_cast<float>(sides);
        // Each pair of neighbouring profile points makes one band. Writing the test as k + 1 <
        // size keeps an empty profile from wrapping the unsigned size. Two points at the same
        // place give a band of zero area, which costs triangles but shows nothing.
        for (size_t k = 0; k + 1 < profile.size(); ++k) {
            auto at = [](const std::array<float, 4>& p, float a) {
                // Angle 0 points along +Z and a quarter turn along +X. The normal turns with its
                // point, so shading is smooth around the axis.
                return std::pair{Vector3{p[0] * std::sin(a), p[1], p[0] * std::cos(a)},
                                 Vector3{p[2] * std::sin(a), p[3], p[2] * std::cos(a)}};
            };
            const auto [p00, n00] = at(profile[k], a0);
            const auto [p01, n01] = at(profile[k], a1);
            const auto [p10, n10] = at(profile[k + 1], a0);
            const auto [p11, n11] = at(profile[k + 1], a1);
            Vertex(out, p00, n00), Vertex(out, p11, n11), Vertex(out, p01, n01);
            Vertex(out, p00, n00), Vertex(out, p10, n10), Vertex(out, p11, n11);
        }
    }
}

// Profile of a hemisphere cap of radius r centred at height y0, from its
// equator toward the pole at y0 + sign * r.
void Cap(std::vector<std::array<float, 4>>& profile, float r, float y0, float sign, bool fromEquator) {
    const int rings = 8;
    for (int k = 0; k <= rings; ++k) {
        // Both directions give the same 9 points. With fromEquator false they start at the pole
        // instead, so a lower cap can be followed by an upper one in a single bottom-to-top
        // profile.
        const int j = fromEquator ? k : rings - k;
        const float t = 0.5f * kPi * static_cast<float>(j) / static_cast<float>(rings);
        // The normal is the unit direction from the cap's centre. For r = 0.5, y0 = -0.5, sign =
        // -1 and j = 8, the point is at radius 0 and height -1, with its normal straight down.
        profile.push_back({r * std::cos(t), y0 + sign * r * std::sin(t), std::cos(t), sign * std::sin(t)});
    }
}

} // namespace

std::vector<float> PrimitiveTriangles(PrimitiveMesh mesh) {
    std::vector<float> out;
    switch (mesh) {
    case PrimitiveMesh::Cube:
        Cube(out);
        break;
    case PrimitiveMesh::Sphere: {
        std::vector<std::array<float, 4>> profile;
        Cap(profile, 0.5f, 0.0f, -1.0f, false); // bottom pole up to the equator
        Cap(profile, 0.5f, 0.0f, 1.0f, true);
        Revolve(out, profile, 24);
        break;
    }
    case PrimitiveMesh::Capsule: {
        std::vector<std::array<float, 4>> profile;
        // The two equators lie at -0.5 and 0.5, so the band Revolve makes between the caps is the
        // straight side. In the sphere the same band has no height.
        Cap(profile, 0.5f, -0.5f, -1.0f, false);
        Cap(profile, 0.5f, 0.5f, 1.0f, true);
        Revolve(out, profile, 24);
        break;
    }
    case PrimitiveMesh::Cylinder:
        // The rim points appear twice, once with the end's vertical normal and once with the
        // side's radial one. Sharing one normal there would shade the sharp edge as if it were
        // round.
        Revolve(out, {{0, -1, 0, -1}, {0.5f, -1, 0, -1}, {0.5f, -1, 1, 0}, {0.5f, 1, 1, 0}, {0.5f, 1, 0, 1}, {0, 1, 0, 1}},
                24);
        break;
    case PrimitiveMesh::Plane:
        Quad(out, {-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}, {0, 1, 0});
        break;
    case PrimitiveMesh::Quad:
        Quad(out, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {0, 0, -1});
        break;
    }
    return out;
}

void AppendTube(const std::vector<Vector3>& points, float radius, std::vector<float>& out) {
    constexpr int kSides = 8;
    // Each segment is a separate open cylinder of 48 vertices, with no caps and no joining piece
    // at a bend. Fewer than two points add nothing.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector3 a = points[i];
        const Vector3 b = points[i + 1];
        const Vector3 axis = (b - a).Normalized();
        // Repeated points give no direction to build a ring around.
        if (axis == Vector3::Zero()) continue;
        // Any direction across the segment; ropes in a level mostly lie in
        // the drawing plane, so Z is rarely along them.
        Vector3 side = Vector3::Cross(axis, std::fabs(axis.z) < 0.9f ? Vector3{0, 0, 1} : Vector3{1, 0, 0}).Normalized();
        // Already of unit length, because axis and side are unit vectors at right angles. Together
        // with side it spans the ring's plane, so n0 and n1 need no normalizing.
        const Vector3 other = Vector3::Cross(axis, side);
        for (int s = 0; s < kSides; ++s) {
            const float t0 = 2.0f * kPi * static_cast<float>(s) / kSides;
            const float t1 = 2.0f * kPi * static_cast<float>(s + 1) / kSides;
            const Vector3 n0 = side * std::cos(t0) + other * std::sin(t0);
            const Vector3 n1 = side * std::cos(t1) + other * std::sin(t1);
            Vertex(out, a + n0 * radius, n0), Vertex(out, b + n0 * radius, n0), Vertex(out, b + n1 * radius, n1);
            Vertex(out, a + n0 * radius, n0), Vertex(out, b + n1 * radius, n1), Vertex(out, a + n1 * radius, n1);
        }
    }
}

} // namespace engine
