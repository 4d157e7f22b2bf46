/*
 * Turns the static colliders of scenes into one NavMeshGeometry. CollectStaticGeometry walks the
 * loaded scenes, CollectFrom filters the colliders under each root object, and AddColliderGeometry
 * picks a conversion by shape type. Boxes go in directly, balls and capsules become eight-sided
 * solids, and meshes are copied triangle by triangle. The results are placed in world space and
 * appended to the one geometry object passed down by reference.
 */
#include "engine/navigation/scene_geometry.h"

#include <cmath>
#include <vector>

#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_shape.h"

namespace engine {

namespace {

constexpr int kRoundSides = 8;

// Builds a closed hull of four rings and two poles around the shape's axis: 34 vertices and 64
// triangles. A ball comes here too, with a halfSegment of zero, so its two middle rings coincide
// and the band between them has no area.
void AddRound(const Transform& transform, const ScaledShape& shape, NavMeshGeometry& geometry) {
    const Vector3 origin = transform.position();
    const Quaternion rotation = transform.rotation();
    Vector3 axis = Vector3::Zero();
    axis[shape.axis] = 1.0f;
    Vector3 side = Vector3::Zero();
    side[(shape.axis + 1) % 3] = 1.0f;
    const Vector3 other = Vector3::Cross(axis, side);
    // Widens the octagon so that its flat sides, not its corners, touch the true circle; otherwise
    // each ring would cut inside it. With eight sides the factor is about 1.082, so a radius of
    // 0.5 becomes 0.541.
    const float grow = 1.0f / std::cos(Mathf::PI / kRoundSides);
    const float r = shape.radius * grow;
    const float h = shape.halfSegment;
    const float capRing = std::sqrt(0.5f);
    struct Ring {
        float offset;
        float radius;
    };
    // The outer rings sit halfway round each cap, at 45 degrees, where the offset from the cap
    // centre and the ring radius are both about 0.707 r.
    const Ring rings[] = {{-h - r * capRing, r * capRing}, {-h, r}, {h, r}, {h + r * capRing, r * capRing}};
    std::vector<Vector3> vertices;
    auto place = [&](Vector3 local) { vertices.push_back(origin + rotation * (shape.center + local)); };
    for (const Ring& ring : rings)
        for (int k = 0; k < kRoundSides; ++k) {
            const float angle = 2.0f * Mathf::PI * static_cast<float>(k) / kRoundSides;
            place(axis * ring.offset + (side * std::cos(angle) + other * std::sin(angle)) * ring.radius);
        }
    const int bottom = static_cast<int>(vertices.size());
    place(axis * (-h - r));
    const int top = static_cast<int>(vertices.size());
    place(axis * (h + r));
    std::vector<int> triangles;
    const int ringCount = static_cast<int>(std::size(rings));
    for (int ring = 0; ring + 1 < ringCount; ++ring)
        for (int k = 0; k < kRoundSides; ++k) {
            const int a = ring * kRoundSides + k;
            const int b = ring * kRoundSides + (k + 1) % kRoundSides;
            // Vertex k of the next ring lies kRoundSides further on, so each quad splits into two
            // triangles; at k = 7 the modulo brings b back to the ring's first vertex.
            triangles.insert(triangles.end(), {a, b, b + kRoundSides, a, b + kRoundSides, a + kRoundSides});
        }
    for (int k = 0; k < kRoundSides; ++k) {
        const int next = (k + 1) % kRoundSides;
        triangles.insert(triangles.end(), {bottom, next, k});
        const int last = (ringCount - 1) * kRoundSides;
        triangles.insert(triangles.end(), {top, last + k, last + next});
    }
    NavMeshGeometry::FaceOutward(vertices, triangles);
    geometry.Add(vertices, triangles, true);
}

void AddMesh(const Transform& transform, const ColliderShape& shape, NavMeshGeometry& geometry) {
    if (shape.vertices == nullptr || shape.triangles == nullptr) return;
    std::vector<Vector3> vertices;
    vertices.reserve(shape.vertices->size());
    for (const Vector3& v : *shape.vertices) vertices.push_back(transform.TransformPoint(v));
    // Indices were checked when the mesh was set; keep only whole triangles.
    std::vector<int> triangles;
    const int count = static_cast<int>(vertices.size());
    for (size_t i = 0; i + 2 < shape.triangles->size(); i += 3) {
        const int a = (*shape.triangles)[i], b = (*shape.triangles)[i + 1], c = (*shape.triangles)[i + 2];
        // A skipped triangle leaves the vertices in place, so the indices of the others still
        // hold.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        triangles.insert(triangles.end(), {a, b, c});
    }
    geometry.Add(vertices, triangles, false);
}

// attachedRigidbody passes over disabled bodies, so a collider whose only body is disabled counts
// as static.
bool IsStatic(const Collider& collider) {
    return collider.isActiveAndEnabled() && !collider.isTrigger && collider.attachedRigidbody() == nullptr;
}

void CollectFrom(const Scene& scene, int layerMask, const Bounds* limit, NavMeshGeometry& geometry) {
    std::vector<Collider*> colliders;
    for (SceneObject* root : scene.GetRootGameObjects()) {
        if (root == nullptr) continue;
        colliders.clear();
        root->GetComponentsInChildren(colliders);
        for (const Collider* collider : colliders) {
            if (!IsStatic(*collider)) continue;
            if ((layerMask & (1 << collider->sceneObject()->layer())) == 0) continue;
            // The limit only selects: a collider whose box meets it is added whole, including what
            // lies beyond the limit.
            if (limit != nullptr && !limit->Intersects(collider->bounds())) continue;
            AddColliderGeometry(*collider, geometry);
        }
    }
}

} // namespace

void AddColliderGeometry(const Collider& collider, NavMeshGeometry& geometry) {
    const Transform& transform = *collider.transform();
    const ColliderShape shape = collider.shape();
    switch (shape.type) {
    case ColliderShapeType::Box: {
        const ScaledShape box = ScaleShape(shape, transform.lossyScale());
        geometry.AddBox(transform.position() + transform.rotation() * box.center, transform.rotation(), box.halfExtents);
        break;
    }
    case ColliderShapeType::Sphere:
    case ColliderShapeType::Capsule: AddRound(transform, ScaleShape(shape, transform.lossyScale()), geometry); break;
    case ColliderShapeType::Mesh: AddMesh(transform, shape, geometry); break;
    case ColliderShapeType::None: break;
    }
}

NavMeshGeometry CollectStaticGeometry(int layerMask, const Bounds* limit) {
    NavMeshGeometry geometry;
    const Scene* persistent = SceneManager::PersistentScene();
    bool persistentSeen = false;
    for (int i = 0; i < SceneManager::sceneCount(); ++i) {
        const Scene* scene = SceneManager::GetSceneAt(i);
        if (scene == nullptr || !scene->isLoaded()) continue;
        // Remembers whether the list already held the persistent scene, so that it is not
        // collected a second time below.
        persistentSeen = persistentSeen || scene == persistent;
        CollectFrom(*scene, layerMask, limit, geometry);
    }
    if (persistent != nullptr && !persistentSeen) CollectFrom(*persistent, layerMask, limit, geometry);
    return geometry;
}

} // namespace engine
