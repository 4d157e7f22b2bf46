#include "engine/render/mesh_cut.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace engine {

namespace {

// Vertices this close to the plane lie in it: they go to both halves, and a
// triangle touching the plane only there is not split.
constexpr float kOnPlane = 1e-5f;

int SideOf(float distance) { return distance > kOnPlane ? 1 : (distance < -kOnPlane ? -1 : 0); }

// One half under construction: the input's vertices it uses, and the points
// where the plane crosses an edge, each added once.
class HalfBuilder {
public:
    explicit HalfBuilder(const MeshGeometry& input) : input_(input) {}

    int Original(int index) {
        auto [it, added] = originals_.try_emplace(index, static_cast<int>(out.vertices.size()));
        if (added) out.vertices.push_back(input_.vertices[static_cast<size_t>(index)]);
        return it->second;
    }
    int EdgePoint(int a, int b, Vector3 point) {
        auto [it, added] = edges_.try_emplace(std::minmax(a, b), static_cast<int>(out.vertices.size()));
        if (added) out.vertices.push_back(point);
        return it->second;
    }
    void Triangle(int a, int b, int c) {
        if (a == b || b == c || a == c) return;
        out.triangles.insert(out.triangles.end(), {a, b, c});
    }
    // A convex polygon in order, as a fan.
    void Fan(const std::vector<int>& polygon) {
        for (size_t i = 1; i + 1 < polygon.size(); ++i) Triangle(polygon[0], polygon[i], polygon[i + 1]);
    }

    MeshGeometry out;

private:
    const MeshGeometry& input_;
    std::map<int, int> originals_;
    std::map<std::pair<int, int>, int> edges_;
};

struct PlanePoint {
    float u = 0.0f, v = 0.0f;
    Vector3 world;
};

float Turn(const PlanePoint& o, const PlanePoint& a, const PlanePoint& b) {
    return (a.u - o.u) * (b.v - o.v) - (a.v - o.v) * (b.u - o.u);
}

// The convex hull of the cut points, counter-clockwise in the plane's (u, v),
// where cross(u, v) is the plane's normal.
std::vector<Vector3> CapOutline(const std::vector<Vector3>& points, const Plane& plane) {
    const Vector3 n = plane.normal;
    const Vector3 helper = std::abs(n.x) < 0.9f ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
    const Vector3 u = Vector3::Normalize(Vector3::Cross(helper, n));
    const Vector3 v = Vector3::Cross(n, u);
    std::vector<PlanePoint> flat;
    flat.reserve(points.size());
    for (Vector3 p : points) flat.push_back({Vector3::Dot(p, u), Vector3::Dot(p, v), p});
    std::sort(flat.begin(), flat.end(),
              [](const PlanePoint& a, const PlanePoint& b) { return a.u < b.u || (a.u == b.u && a.v < b.v); });
    if (flat.size() < 3) return {};
    // Monotone chain; points closer than the on-plane tolerance merge.
    std::vector<PlanePoint> hull(flat.size() * 2);
    size_t k = 0;
    auto keep = [&](const PlanePoint& p, size_t floor) {
        while (k >= floor + 2 && Turn(hull[k - 2], hull[k - 1], p) <= kOnPlane * kOnPlane) --k;
        hull[k++] = p;
    };
    for (const PlanePoint& p : flat) keep(p, 0);
    const size_t lower = k - 1;
    for (size_t i = flat.size() - 1; i-- > 0;) keep(flat[i], lower);
    hull.resize(k > 0 ? k - 1 : 0);
    std::vector<Vector3> outline;
    for (const PlanePoint& p : hull) outline.push_back(p.world);
    return outline.size() >= 3 ? outline : std::vector<Vector3>{};
}

void AddCap(MeshGeometry& half, std::vector<Vector3> outline, bool reversed) {
    if (reversed) std::reverse(outline.begin(), outline.end());
    const int first = static_cast<int>(half.vertices.size());
    half.vertices.insert(half.vertices.end(), outline.begin(), outline.end());
    for (int i = 1; i + 1 < static_cast<int>(outline.size()); ++i)
        half.triangles.insert(half.triangles.end(), {first, first + i, first + i + 1});
}

Vector3 TriangleCross(const MeshGeometry& mesh, int a, int b, int c) {
    const Vector3 pa = mesh.vertices[static_cast<size_t>(a)];
    return Vector3::Cross(mesh.vertices[static_cast<size_t>(b)] - pa, mesh.vertices[static_cast<size_t>(c)] - pa);
}

} // namespace

MeshCut CutMesh(const MeshGeometry& mesh, const Plane& plane) {
    HalfBuilder negative(mesh), positive(mesh);
    std::vector<float> distance(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) distance[i] = plane.GetDistanceToPoint(mesh.vertices[i]);
    // +1 when the faces' cross products point outward.
    const float winding = SignedVolume(mesh) >= 0.0f ? 1.0f : -1.0f;
    std::vector<Vector3> cutPoints;
    const int count = static_cast<int>(mesh.vertices.size());

    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const int corner[3] = {mesh.triangles[t], mesh.triangles[t + 1], mesh.triangles[t + 2]};
        if (std::any_of(corner, corner + 3, [&](int i) { return i < 0 || i >= count; })) continue;
        int side[3];
        bool anyPositive = false, anyNegative = false;
        for (int i = 0; i < 3; ++i) {
            side[i] = SideOf(distance[static_cast<size_t>(corner[i])]);
            anyPositive |= side[i] > 0;
            anyNegative |= side[i] < 0;
            if (side[i] == 0) cutPoints.push_back(mesh.vertices[static_cast<size_t>(corner[i])]);
        }
        if (!anyPositive && !anyNegative) {
            // In the plane: it bounds the half its outside faces away from.
            const float facing = Vector3::Dot(TriangleCross(mesh, corner[0], corner[1], corner[2]), plane.normal);
            HalfBuilder& owner = facing * winding > 0.0f ? negative : positive;
            owner.Triangle(owner.Original(corner[0]), owner.Original(corner[1]), owner.Original(corner[2]));
            continue;
        }
        if (!anyNegative || !anyPositive) {
            HalfBuilder& owner = anyPositive ? positive : negative;
            owner.Triangle(owner.Original(corner[0]), owner.Original(corner[1]), owner.Original(corner[2]));
            continue;
        }
        // Crossed: clip against each side, keeping the corner order.
        std::vector<int> below, above;
        for (int i = 0; i < 3; ++i) {
            const int p = corner[i], q = corner[(i + 1) % 3];
            const int sp = side[i], sq = side[(i + 1) % 3];
            if (sp <= 0) below.push_back(negative.Original(p));
            if (sp >= 0) above.push_back(positive.Original(p));
            if (sp * sq < 0) {
                const float dp = distance[static_cast<size_t>(p)], dq = distance[static_cast<size_t>(q)];
                const Vector3 point = Vector3::Lerp(mesh.vertices[static_cast<size_t>(p)],
                                                    mesh.vertices[static_cast<size_t>(q)], dp / (dp - dq));
                below.push_back(negative.EdgePoint(p, q, point));
                above.push_back(positive.EdgePoint(p, q, point));
                cutPoints.push_back(point);
            }
        }
        negative.Fan(below);
        positive.Fan(above);
    }

    MeshCut cut{std::move(negative.out), std::move(positive.out)};
    if (!cut.sliced()) return cut;
    const std::vector<Vector3> outline = CapOutline(cutPoints, plane);
    if (outline.empty()) return cut;
    // The outline turns counter-clockwise about the normal: the negative
    // half's cap faces along the normal, the positive half's against it.
    AddCap(cut.negative, outline, winding < 0.0f);
    AddCap(cut.positive, outline, winding > 0.0f);
    return cut;
}

MeshGeometry BoxGeometry(Vector3 center, Vector3 size) {
    MeshGeometry box;
    const Vector3 h = size * 0.5f;
    for (int i = 0; i < 8; ++i)
        box.vertices.push_back(center + Vector3{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z});
    // Corner i has x from bit 0, y from bit 1, z from bit 2; each face a quad
    // turning counter-clockwise seen from outside.
    const int faces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    for (const auto& f : faces) box.triangles.insert(box.triangles.end(), {f[0], f[1], f[2], f[0], f[2], f[3]});
    return box;
}

namespace {

template <class Each>
void ForEachTriangle(const MeshGeometry& mesh, Each each) {
    const int count = static_cast<int>(mesh.vertices.size());
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const int a = mesh.triangles[t], b = mesh.triangles[t + 1], c = mesh.triangles[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        each(mesh.vertices[static_cast<size_t>(a)], mesh.vertices[static_cast<size_t>(b)],
             mesh.vertices[static_cast<size_t>(c)]);
    }
}

} // namespace

float SignedVolume(const MeshGeometry& mesh) {
    float volume = 0.0f;
    ForEachTriangle(mesh, [&](Vector3 a, Vector3 b, Vector3 c) { volume += Vector3::Dot(a, Vector3::Cross(b, c)); });
    return volume / 6.0f;
}

Vector3 CentreOfVolume(const MeshGeometry& mesh) {
    // Tetrahedra from a point of the mesh, so the sums stay near the mesh.
    const Vector3 origin = mesh.vertices.empty() ? Vector3::Zero() : mesh.vertices.front();
    float volume = 0.0f;
    Vector3 weighted = Vector3::Zero();
    ForEachTriangle(mesh, [&](Vector3 a, Vector3 b, Vector3 c) {
        const float v = Vector3::Dot(a - origin, Vector3::Cross(b - origin, c - origin));
        volume += v;
        weighted = weighted + (a + b + c - origin * 3.0f) * v;
    });
    if (std::abs(volume) > 1e-12f) return origin + weighted / (volume * 4.0f);
    Vector3 mean = Vector3::Zero();
    for (Vector3 p : mesh.vertices) mean = mean + p;
    return mesh.vertices.empty() ? mean : mean / static_cast<float>(mesh.vertices.size());
}

} // namespace engine
