/*
 * Answers where a collider is and which of its points lies nearest to a position, and sizes shapes
 * under an object's scale. bounds and ClosestPoint take the local shape from shape(), measure it
 * with the object's scale, work in the object's rotated but unscaled frame and carry the result
 * back to the world by rotation and position. Neither keeps its result, so each call reflects the
 * fields and transform of that moment. Enabling a collider adds it to the PhysicsWorld and
 * disabling removes it.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace engine {
namespace {

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float MaxOf(Vector3 v) { return std::max(v.x, std::max(v.y, v.z)); }
bool Exact(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// A shape measured in the object's rotated (unscaled) frame, its scale applied.
struct Scaled {
    ColliderShape shape;
    Vector3 center;
    Vector3 half;           // box
    float radius = 0.0f;    // sphere, capsule
    float halfSegment = 0.0f; // capsule: half the distance between the cap centres
    Vector3 axis;           // capsule
};

// Uses the same size rules as ScaleShape, so a change to one needs the same change in the other.
// The centre takes the signed scale and the sizes the absolute one: with a scale of -2, a centre
// of 1 and a size of 1 along x, the centre moves to -2 and the half size is 1.
Scaled Measure(const ColliderShape& s, Vector3 scale) {
    Scaled m;
    m.shape = s;
    Vector3 a = Abs(scale);
    m.center = Vector3::Scale(s.center, scale);
    m.half = Vector3::Scale(Abs(s.size), a) * 0.5f;
    if (s.type == ColliderShapeType::Sphere) m.radius = std::fabs(s.radius) * MaxOf(a);
    if (s.type == ColliderShapeType::Capsule) {
        int axis = std::clamp(s.direction, 0, 2);
        float across = axis == 0 ? std::max(a.y, a.z) : axis == 1 ? std::max(a.x, a.z) : std::max(a.x, a.y);
        m.radius = std::fabs(s.radius) * across;
        // A height shorter than the diameter gives zero, which makes the capsule a ball. At scale
        // 1, height 2 and radius 0.5 leave 0.5; height 0.5 would leave -0.25 and is clamped.
        m.halfSegment = std::max(std::fabs(s.height) * a[axis] * 0.5f - m.radius, 0.0f);
        m.axis = {};
        m.axis[axis] = 1.0f;
    }
    return m;
}

Vector3 ClosestOnSegment(Vector3 p, Vector3 a, Vector3 b) {
    Vector3 ab = b - a;
    float len2 = ab.SqrMagnitude();
    // A capsule shrunk to a ball has a segment of zero length; t is then 0 and the division is
    // avoided.
    float t = len2 > 0.0f ? std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return a + ab * t;
}

// The nearest point of triangle abc to p (by regions of the triangle).
Vector3 ClosestOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c) {
    Vector3 ab = b - a, ac = c - a, ap = p - a;
    float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    Vector3 bp = p - b;
    float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    // vc, and vb and va below, are the unscaled barycentric weights of c, b and a; one that is not
    // positive puts p on or beyond the opposite edge.
    float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    Vector3 cp = p - c;
    float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // No corner or edge claimed p, so it projects into the face; dividing by the sum makes the
    // weights add up to 1.
    float denom = 1.0f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

// Searches the surface only, so a point inside a closed mesh still moves to a triangle. Without a
// usable triangle p comes back unchanged.
Vector3 ClosestOnMesh(Vector3 p, const ColliderShape& s, Vector3 scale) {
    const auto& v = *s.vertices;
    const auto& t = *s.triangles;
    Vector3 best = p;
    float bestDistance = std::numeric_limits<float>::infinity();
    int n = static_cast<int>(v.size());
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        if (t[i] < 0 || t[i + 1] < 0 || t[i + 2] < 0 || t[i] >= n || t[i + 1] >= n || t[i + 2] >= n) continue;
        Vector3 q = ClosestOnTriangle(p, Vector3::Scale(v[t[i]], scale), Vector3::Scale(v[t[i + 1]], scale),
                                      Vector3::Scale(v[t[i + 2]], scale));
        float d = (q - p).SqrMagnitude();
        if (d < bestDistance) bestDistance = d, best = q;
    }
    return best;
}

// In the rotated frame: the nearest point, p itself when inside.
Vector3 LocalClosest(const Scaled& m, Vector3 p, Vector3 scale) {
    switch (m.shape.type) {
    case ColliderShapeType::Box: return Vector3::Min(Vector3::Max(p, m.center - m.half), m.center + m.half);
    case ColliderShapeType::Sphere: {
        Vector3 d = p - m.center;
        // Normalizing happens only beyond the radius, where d cannot be zero.
        return d.Magnitude() <= m.radius ? p : m.center + Vector3::Normalize(d) * m.radius;
    }
    case ColliderShapeType::Capsule: {
        Vector3 core = ClosestOnSegment(p, m.center - m.axis * m.halfSegment, m.center + m.axis * m.halfSegment);
        Vector3 d = p - core;
        return d.Magnitude() <= m.radius ? p : core + Vector3::Normalize(d) * m.radius;
    }
    case ColliderShapeType::Mesh:
        return m.shape.vertices != nullptr && m.shape.triangles != nullptr ? ClosestOnMesh(p, m.shape, scale) : p;
    case ColliderShapeType::None: return p;
    }
    return p;
}

// Half size of the box around the shape, in the rotated frame.
void LocalBox(const Scaled& m, Vector3 scale, Vector3& center, Vector3& half) {
    center = m.center;
    switch (m.shape.type) {
    case ColliderShapeType::Box: half = m.half; return;
    case ColliderShapeType::Sphere: half = Vector3::One() * m.radius; return;
    case ColliderShapeType::Capsule: half = Vector3::One() * m.radius + m.axis * m.halfSegment; return;
    case ColliderShapeType::Mesh: {
        if (m.shape.vertices == nullptr || m.shape.vertices->empty()) break;
        Vector3 lo = Vector3::Scale((*m.shape.vertices)[0], scale), hi = lo;
        for (Vector3 v : *m.shape.vertices) {
            // Scales before comparing, because a negative scale swaps the smallest and largest
            // values on its axis.
            lo = Vector3::Min(lo, Vector3::Scale(v, scale));
            hi = Vector3::Max(hi, Vector3::Scale(v, scale));
        }
        center = (lo + hi) * 0.5f;
        half = (hi - lo) * 0.5f;
        return;
    }
    case ColliderShapeType::None: break;
    }
    half = Vector3::Zero();
}

} // namespace

Rigidbody* Collider::attachedRigidbody() const {
    // Begins at the collider's own object, so its body wins over a parent's; a disabled body is
    // passed over and the climb goes on.
    for (const Transform* t = transform(); t != nullptr; t = t->parent())
        if (Rigidbody* body = t->sceneObject()->GetComponent<Rigidbody>(); body != nullptr && body->isActiveAndEnabled())
            return body;
    return nullptr;
}

Bounds Collider::bounds() const {
    const Transform* t = transform();
    Vector3 scale = t->lossyScale();
    Scaled m = Measure(shape(), scale);
    Vector3 center, half;
    LocalBox(m, scale, center, half);
    Quaternion q = t->rotation();
    Vector3 x = q * Vector3::Right(), y = q * Vector3::Up(), z = q * Vector3::Forward();
    // Sums how far each turned axis reaches along the world axes. Half sizes (2, 1, 1) turned 90
    // degrees about z become (1, 2, 1).
    Vector3 extents = Abs(x) * half.x + Abs(y) * half.y + Abs(z) * half.z;
    Bounds b;
    b.center = t->position() + q * center;
    b.extents = extents;
    return b;
}

Vector3 Collider::ClosestPoint(Vector3 position) const {
    const Transform* t = transform();
    Vector3 scale = t->lossyScale();
    Quaternion q = t->rotation();
    // Undoes position and rotation but not scale, which Measure puts into the shape instead.
    Vector3 local = Quaternion::Inverse(q) * (position - t->position());
    Vector3 closest = LocalClosest(Measure(shape(), scale), local, scale);
    // An untouched point returns as the caller's own value, free of the rounding that a trip
    // through the rotation could add.
    return Exact(closest, local) ? position : t->position() + q * closest;
}

void Collider::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Collider::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Remove(*this);
}


ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.type = ColliderShapeType::Box;
    s.center = center;
    s.size = size;
    return s;
}

ColliderShape SphereCollider::shape() const {
    ColliderShape s;
    s.type = ColliderShapeType::Sphere;
    s.center = center;
    s.radius = radius;
    return s;
}

ColliderShape CapsuleCollider::shape() const {
    ColliderShape s;
    s.type = ColliderShapeType::Capsule;
    s.center = center;
    s.radius = radius;
    s.height = height;
    s.direction = direction;
    return s;
}

ColliderShape MeshCollider::shape() const {
    ColliderShape s;
    s.type = ColliderShapeType::Mesh;
    // The shape points at this collider's own lists, so it must not outlive the collider, and
    // SetMesh changes what it shows.
    s.vertices = &vertices_;
    s.triangles = &triangles_;
    s.meshVersion = version_;
    return s;
}

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    // Checked before anything is assigned: a refused mesh leaves the old lists and the version as
    // they were. Two empty lists pass.
    bool valid = triangles.size() % 3 == 0 && std::all_of(triangles.begin(), triangles.end(), [&](int i) {
                     return i >= 0 && static_cast<size_t>(i) < vertices.size();
                 });
    if (!valid) {
        Debug::LogError("MeshCollider.SetMesh: triangle indices must come in threes and name vertices", this);
        return;
    }
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    ++version_;
}

// Mesh and None get only their type and scaled centre here; a mesh's vertices are scaled where
// they are read.
ScaledShape ScaleShape(const ColliderShape& shape, Vector3 scale) {
    ScaledShape out;
    out.type = shape.type;
    out.center = Vector3::Scale(shape.center, scale);
    Vector3 a{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    switch (shape.type) {
    case ColliderShapeType::Box:
        out.halfExtents = Vector3::Scale(Vector3{std::fabs(shape.size.x), std::fabs(shape.size.y), std::fabs(shape.size.z)}, a) * 0.5f;
        break;
    case ColliderShapeType::Sphere: out.radius = std::fabs(shape.radius) * std::max(a.x, std::max(a.y, a.z)); break;
    case ColliderShapeType::Capsule: {
        out.axis = std::clamp(shape.direction, 0, 2);
        float along = a[out.axis];
        float across = out.axis == 0 ? std::max(a.y, a.z) : out.axis == 1 ? std::max(a.x, a.z) : std::max(a.x, a.y);
        out.radius = std::fabs(shape.radius) * across;
        // Raising the height to the diameter keeps halfSegment from going negative: radius 1 and
        // height 1 give height 2 and a half segment of 0.
        float height = std::max(std::fabs(shape.height) * along, 2.0f * out.radius);
        out.halfSegment = 0.5f * height - out.radius;
        break;
    }
    default: break;
    }
    return out;
}

} // namespace engine
