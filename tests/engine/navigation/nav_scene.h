#pragma once
// Small static scenes for the navigation tests: a floor, walls and boxes.

#include <vector>

#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"

namespace engine::test {

inline BoxCollider* MakeBox(const char* name, Vector3 position, Vector3 size) {
    SceneObject* o = SceneObject::Create(name);
    o->transform()->SetPosition(position);
    BoxCollider* box = o->AddComponent<BoxCollider>();
    box->size = size;
    return box;
}

// A size x size floor whose top is at y = 0.
inline BoxCollider* MakeFloor(float size = 20.0f) { return MakeBox("Floor", {0, -0.5f, 0}, {size, 1, size}); }

// A closed room of four walls around centre (inside side x side, 2 m high).
inline void MakeClosedBox(Vector3 centre, float side) {
    const float h = side * 0.5f + 0.15f;
    MakeBox("North", centre + Vector3(0, 1, h), {side + 0.6f, 2, 0.3f});
    MakeBox("South", centre + Vector3(0, 1, -h), {side + 0.6f, 2, 0.3f});
    MakeBox("East", centre + Vector3(h, 1, 0), {0.3f, 2, side + 0.6f});
    MakeBox("West", centre + Vector3(-h, 1, 0), {0.3f, 2, side + 0.6f});
}

inline float PathLength(const std::vector<Vector3>& points) {
    float length = 0.0f;
    for (size_t i = 1; i < points.size(); ++i) length += Vector3::Distance(points[i - 1], points[i]);
    return length;
}

// Whether the segment a-b, on the ground, passes through the box's
// footprint grown by margin (sampled every 2 cm).
inline bool CrossesFootprint(Vector3 a, Vector3 b, const BoxCollider& box, float margin) {
    const Vector3 c = box.transform()->position();
    const Vector3 half = box.size * 0.5f + Vector3(margin, 0, margin);
    const int samples = 1 + static_cast<int>(Vector3::Distance(a, b) / 0.02f);
    for (int i = 0; i <= samples; ++i) {
        const Vector3 p = Vector3::Lerp(a, b, static_cast<float>(i) / samples);
        if (p.x > c.x - half.x && p.x < c.x + half.x && p.z > c.z - half.z && p.z < c.z + half.z) return true;
    }
    return false;
}

} // namespace engine::test
