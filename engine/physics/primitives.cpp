/*
 * Builds ready-made scene objects from a kind. CreatePrimitive first looks up the name and mesh
 * through KindOf, then picks a collider in a switch of its own. The round and box kinds use
 * collider components, while the two flat kinds get a two-triangle mesh from AddSquare.
 */
#include "engine/physics/primitives.h"

#include <vector>

#include "engine/core/types/type_registry.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"

namespace engine {
namespace {

struct Kind {
    const char* name;
    const char* mesh;
};

Kind KindOf(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Sphere: return {"Sphere", "sphere"};
    case PrimitiveType::Capsule: return {"Capsule", "capsule"};
    case PrimitiveType::Cylinder: return {"Cylinder", "cylinder"};
    case PrimitiveType::Plane: return {"Plane", "plane"};
    case PrimitiveType::Quad: return {"Quad", "quad"};
    case PrimitiveType::Cube: break;
    }
    // The cube case breaks out to here, so a number outside the enum, say 9 from stored content,
    // also yields the cube's name and mesh.
    return {"Cube", "cube"};
}

// A flat square of edge size in the plane through the origin normal to y
// (a plane) or to z (a quad), facing +y or -z.
void AddSquare(SceneObject& o, float size, bool upright) {
    const float h = size * 0.5f;
    std::vector<Vector3> v = upright ? std::vector<Vector3>{{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}}
                                     : std::vector<Vector3>{{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}};
    // Both corner lists share these indices: (v2 - v0) x (v1 - v0) comes out along -z upright and
    // +y flat. Swapping two indices would turn a triangle round.
    o.AddComponent<MeshCollider>()->SetMesh(std::move(v), {0, 2, 1, 0, 3, 2});
}

} // namespace

SceneObject* CreatePrimitive(PrimitiveType type) {
    const Kind kind = KindOf(type);
    SceneObject* o = SceneObject::Create(kind.name);
    o->AddComponent<MeshRenderer>()->mesh = kind.mesh;
    switch (type) {
    case PrimitiveType::Sphere: o->AddComponent<SphereCollider>()->radius = 0.5f; break;
    case PrimitiveType::Capsule:
    case PrimitiveType::Cylinder: o->AddComponent<CapsuleCollider>(); break;
    case PrimitiveType::Plane: AddSquare(*o, 10.0f, false); break;
    case PrimitiveType::Quad: AddSquare(*o, 1.0f, true); break;
    case PrimitiveType::Cube: o->AddComponent<BoxCollider>(); break;
    }
    return o;
}

void RegisterPrimitiveTypes() {
    // The numbers repeat the enum's by hand and must stay equal to them.
    RegisterEnum<PrimitiveType>(
        {{"Sphere", 0}, {"Capsule", 1}, {"Cylinder", 2}, {"Cube", 3}, {"Plane", 4}, {"Quad", 5}}, "PrimitiveType");
}

} // namespace engine
